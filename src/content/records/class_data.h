#pragma once

#include "content/records/trait_holder.h"
#include "engine/core/event.h"
#include "interaction/audio/sfx_events.h"
#include "persistence/online/achievement_id.h"

namespace engine {
class Loader;
}

namespace ostrel {

class ClassList;
class SkillData;

/// A hero class, or one step of a class's chain of upgrades.
class ClassData : public HelmetHairOffsetDataHolder {
public:
    static void Describe(engine::Schema<ClassData>& schema);
    static std::shared_ptr<const ClassData> Resolve(engine::Loader& loader, std::string_view path);

    /// The game cannot go on without classes, so a failed load is fatal and calls nobody.
    static void LoadClassList(const engine::Event<>& callback);

    /// Null until the list has loaded.
    static const ClassList* classList();

    /// Takes a list in place of loading one; null forgets the list.
    static void SetClassList(std::shared_ptr<const ClassList> list);

    /// The class of that asset name or English name, upgraded `lvl` times.
    static std::shared_ptr<const ClassData> GetClassData(std::string_view className, int lvl);

    /// Stops at the end of the chain.
    static std::shared_ptr<const ClassData> Upgraded(std::shared_ptr<const ClassData> from, int steps);

    /// Lets the upgrade and the card set find their way back to this class. Loading does this.
    void Link() const;

    const ClassData& BaseClass() const;
    std::string SpriteName() const;

    /// For rules that single out a class. Translations are never compared.
    bool IsNamed(std::string_view lowerCaseEnglish) const;

    QorvString className;

    /// Shown as stars, rounded up.
    float tier = 0.0f;
    int health = 0;
    std::shared_ptr<const SkillData> battleCards;
    std::shared_ptr<const ClassData> upgrade;
    SFXEventBard bard = SFXEventBard::None;
    bool hideAllHairWithClassHelmet = false;
    AchievementID winAchievementID{};

    /// The class whose upgrade this is.
    mutable engine::Ref<const ClassData> parent;
};

/// Every class that can be hired.
class ClassList : public engine::Record {
public:
    static void Describe(engine::Schema<ClassList>& schema);

    std::shared_ptr<const ClassData> GetClass(std::string_view assetName) const;

    /// Logs how many bark lines each class has, and returns the count of the last.
    int TotalLines() const;

    std::vector<std::shared_ptr<const ClassData>> classes;
};

} // namespace ostrel
