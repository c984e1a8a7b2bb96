#pragma once

#include "battle/trait.h"
#include "content/records/skill_set.h"

#include <memory>
#include <vector>

namespace ostrel {

class Hero;
class Ostrel;
class TreasureData;

/// The level that each card of an offer is drawn from, which also says how many there are.
std::vector<int> LootLevels(int level, const Hero& hero, bool fight, int baseCount);

/// One unworn item for each level, none of them twice. A level with nothing left to give is left out.
std::vector<std::shared_ptr<const TreasureData>> DrawLoot(const std::vector<int>& levels, const Hero& hero,
                                                          const Ostrel& home);

/// What a hero gains, or loses, with an item.
struct RewardSet {
    bool operator==(const RewardSet&) const = default;

    int health = 0;
    std::vector<Trait> traits;

    /// Each stands for the `levels` cards that follow the skill's first `offset`.
    std::vector<SkillSet> skills;
};

struct LootDiff {
    RewardSet gained;
    RewardSet lost;

    /// A copy of the hero with the item on; null when taking it would only pay gold.
    std::shared_ptr<Hero> wearer;
};

bool CanWear(const TreasureData& item);
LootDiff parseDiff(const Hero& hero, const std::shared_ptr<const TreasureData>& item);

} // namespace ostrel
