#pragma once

#include "content/skill.h"

#include <memory>
#include <vector>

namespace ostrel {

class BattleCard;
class SkillData;
class SkillList;

/// Finds the record of a skill on the hero's or the monster's side, and hands out copies of its cards.
/// A side that has not loaded yet has no skills.
class SkillsManager {
public:
    using Cards = std::vector<std::shared_ptr<BattleCard>>;

    /// As a `range`: every card, whatever the offset.
    static constexpr int AllCards = -1;

    SkillsManager() = delete;

    /// Returns at once and tells nobody when the lists have come.
    static void LoadSkills();

    // These take a list in place of loading one. The first record of a skill counts.
    static void SetHeroSkills(std::shared_ptr<const SkillList> list);
    static void SetMonsterSkills(std::shared_ptr<const SkillList> list);

    static const SkillData* getHeroSkill(Skill skill);
    static const SkillData* getMonsterSkill(Skill skill);

    /// The hero's record where both sides know the skill.
    static const SkillData* getSkill(Skill skill);

    // Clones of the cards from index `offset` up to but not including index `range`.
    static Cards getHeroSkillCards(Skill skill, int range, int offset = 0);
    static Cards getMonsterSkillCards(Skill skill, int range, int offset = 0);

    /// The highest level that the skill can reach on that side.
    static int SkillRange(Skill skill, bool hero);
};

} // namespace ostrel
