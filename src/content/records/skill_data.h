#pragma once

#include "content/locale/qorv_string.h"
#include "content/skill.h"
#include "engine/core/record.h"

#include <array>
#include <memory>
#include <vector>

namespace ostrel {

class BattleCard;
class ClassData;

/// One skill's cards on one side of the table, or a class's own cards.
class SkillData : public engine::Record {
public:
    using Skill = ostrel::Skill;

    /// Cards of a Class set carry the class's name in place of a skill and a level.
    enum class Type { None, Hero, Monster, Class };

    /// The skills whose highest level reached the Ostrel remembers.
    static constexpr std::array heroSkills{Skill::None,   Skill::Fire,     Skill::Arcane, Skill::Holy,
                                           Skill::Armour, Skill::Blade,    Skill::Crush,  Skill::Swift,
                                           Skill::Growth, Skill::Stupidity};

    static constexpr std::array monsterSkills{
        Skill::None,         Skill::Feral,       Skill::Spooky,        Skill::Irritable,
        Skill::Flame,        Skill::Stupidity,   Skill::Armed,         Skill::Nature,
        Skill::Death,        Skill::Rage,        Skill::Demonic,       Skill::Sorcery,
        Skill::Ghoulish,     Skill::Venom,       Skill::Burly,         Skill::Gunnery,
        Skill::Aquatic,      Skill::Pickpocket,  Skill::Electrical,    Skill::Frost,
        Skill::Smarts,       Skill::Alpine,      Skill::Snowman,       Skill::Monk,
        Skill::Profitable,   Skill::Respectable, Skill::Objectionable, Skill::Commendable,
        Skill::Dishonorable, Skill::Formidable,  Skill::Knowledgeable, Skill::Adorable,
        Skill::Debug};

    static void Describe(engine::Schema<SkillData>& schema);

    /// Tells each card which skill it belongs to and where in it. Loading does this.
    void StampCards();

    Skill skillGroup = Skill::None;

    /// Unless it is None, the cards show this skill's emblem.
    Skill skillImageOverride = Skill::None;
    Type type = Type::None;
    QorvString skillTitle;
    QorvString description;
    int fontSize = 22;
    bool hideNumber = false;

    /// In level order. Decks hold clones of them.
    std::vector<std::shared_ptr<BattleCard>> cards;

    /// The first class to load with this as its own card set.
    mutable engine::Ref<const ClassData> classData;
};

class SkillList : public engine::Record {
public:
    static void Describe(engine::Schema<SkillList>& schema);

    std::vector<std::shared_ptr<const SkillData>> skills;
};

} // namespace ostrel
