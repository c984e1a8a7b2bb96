#pragma once

#include "battle/trait.h"
#include "content/records/skill_set.h"

#include <array>
#include <vector>

namespace ostrel {

/// How many hearts each of the two rows holds.
std::array<int, 2> HeartsPerRow(int health, int twoRowsFrom);

/// Those already shown keep their order, and new ones follow.
std::vector<Trait> OrderTraits(std::vector<Trait> shown, const std::vector<Trait>& held);

/// The highest level first; among equals, in the order shown so far, with new ones last.
std::vector<SkillSet> GetSortedSkills(const std::vector<SkillSet>& shown, std::vector<SkillSet> held);

bool NeedsScrollBar(int skills, int traits, bool twoHeartRows);

} // namespace ostrel
