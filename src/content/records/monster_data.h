#pragma once

#include "content/card_face.h"
#include "content/records/trait_holder.h"
#include "interaction/audio/sfx_events.h"

#include <optional>

namespace engine {
class Loader;
}

namespace ostrel {

/// A kind of monster.
class MonsterData : public SkillSetHolder, public ISkillCard {
public:
    /// A family that objectives can ask for.
    enum class MonsterClass { None, Snowman, Brain, Monk, Undead };

    static constexpr int LonerHearts = -2;
    static constexpr int NightOwlHearts = -1;

    static void Describe(engine::Schema<MonsterData>& schema);
    static std::shared_ptr<const MonsterData> Resolve(engine::Loader& loader, std::string_view path);

    /// The hearts that these traits add or take away wherever their holder stands.
    static int TraitHearts(const std::vector<Trait>& traits);

    int GetLevel() const override { return dread; }
    std::string GetName() const override { return monsterName.Text(); }
    std::string GetDescription() const override { return description.Text(); }
    const std::vector<SkillSet>& GetSkills() const override { return skills; }
    const std::vector<Trait>& GetTraits() const override { return traits; }

    std::string getSpriteName() const;
    std::optional<std::string> GetSpriteNameColour() const;
    std::optional<std::string> GetSpriteNameWhite() const;

    std::string spriteOverride;
    QorvString monsterName;

    /// Only needed where adding "s" is wrong.
    QorvString monsterNamePlural;
    QorvString description;

    /// Keeps the description off its card, where the details need the room.
    bool noCardflavour = false;
    int health = 0;

    /// The monster's level, from 0 to 5.
    int dread = 0;
    int tier = 0;
    bool randomPool = true;
    MonsterClass monsterClass = MonsterClass::None;
    SFXEventMonsters sound = SFXEventMonsters::None;
    SFXEventVoices bossSound = SFXEventVoices::None;
};

/// A monster in a list. Draws ignore the rate; an objective takes its first target's as the number to beat.
struct MonsterRate {
    static void Describe(engine::Schema<MonsterRate>& schema);

    float rate = 1.0f;
    std::shared_ptr<const MonsterData> monster;
};

using MonsterRateList = std::vector<MonsterRate>;

} // namespace ostrel
