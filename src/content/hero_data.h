#pragma once

#include "content/card_face.h"
#include "content/expression.h"
#include "content/gender.h"
#include "content/locale/locale.h"
#include "content/region.h"
#include "interaction/audio/sfx_events.h"

#include <array>
#include <memory>
#include <optional>

namespace engine {
template <class T>
class Schema;
}

namespace ostrel {

class ClassData;

/// The saved record of one hired hero, living or dead.
class HeroData : public ICard {
public:
    using Gender = ostrel::Gender;

    /// The highest hair style, so there is one more of them than this.
    static constexpr int HAIR_TYPES = 43;
    static constexpr int FACIAL_HAIR_TYPES = 13;
    static constexpr int HAIR_COLOURS = 3;
    static constexpr int BODY_COLOURS = 3;
    static constexpr int MISC_TYPES = 17;

    /// The facial hair that comes in the hero's hair colour. The rest is drawn in colour 0.
    static constexpr std::array FACIAL_HAIR_COLOR{2, 3, 4, 5, 9, 10, 11, 12};
    static constexpr std::array FACIAL_HAIR_TOP_LAYER{2, 3, 10, 11, 12};
    static constexpr std::array ACCESSORIES_TOP_LAYER{3, 4, 5};

    /// Far more than any hero earns or fells, and far enough inside the integer's range that a quest's
    /// share cannot overflow it.
    static constexpr int MostGold = 999'999'999;
    static constexpr int MostKills = 999'999'999;

    /// Reading fails for a hero whose class is unknown, so that no save ever erases the class's name.
    static void Describe(engine::Schema<HeroData>& schema);

    int GetLevel() const override { return 0; }
    std::string GetName() const override { return heroName; }
    std::string GetDescription() const override { return {}; }

    /// The class as hired, with the upgrades that the current Ostrel grants it at this moment.
    std::shared_ptr<const ClassData> classData() const;
    void SetClass(std::shared_ptr<const ClassData> hiredAs);

    /// The hero's key in saves. It stays the same when the class is upgraded.
    std::string IdName() const;

    /// Rolls a new look and a name in the current language.
    void Randomise();

    /// The class's traits, then the scars.
    std::vector<Trait> GetTraits() const;
    SFXEventVoices GetSFXEventFromExpression(Expression expression) const;
    void Kill() { dead = true; }

    void AddRun(const std::optional<std::string>& run);
    std::string RunsString() const;
    Region getLastRegion() const;

    /// How many adventures the hero finished before the last quest.
    int NumTrophies() const;

    bool CanAddScar() const;

    /// The scar gained, or None.
    Trait RollForScar();

    std::string heroName = "wendrake";

    /// The name is shown in this language's font.
    LOCALE nameLocale = LOCALE::EN;

    /// The id of every quest entered, in order.
    std::vector<std::string> runs;
    int gold = 0;
    int kills = 0;
    bool dead = false;
    std::optional<std::string> killedBy;
    std::vector<Trait> scars;

    /// The asset name of the graveyard's item that the hero took along.
    std::optional<std::string> graveloot;
    std::optional<std::string> obitId;
    int hair = 0;
    int hairColour = 0;
    int bodyColour = 0;

    // For these two, 0 is none.
    int facialHair = 0;
    int misc = 0;
    Gender voice = Gender::Male;
    Gender gender = Gender::Either;
    bool breasts = false;
    bool eyelashes = false;

    /// The asset name of the class as hired.
    std::optional<std::string> className;

private:
    void RelinkClass();
    void KeepWithinReach();
    Trait RollCommonScar();
    Trait RollRareScar();

    std::shared_ptr<const ClassData> _classData;
};

} // namespace ostrel
