#pragma once

#include <vector>

namespace ostrel {

/// One opening of the compendium's monster chapters.
struct MonsterSpread {
    static constexpr int Slots = 12;

    /// A region's first spread gives its left page to the title.
    static constexpr int SlotsCutForTitle = 6;

    bool operator==(const MonsterSpread&) const = default;

    /// A place in the book's list of regions.
    int region = 0;

    /// The monster that slot 0 stands for: below 0 where the title takes the first slots.
    int firstMonster = 0;

    bool HasTitle() const { return firstMonster < 0; }
};

/// All the spreads, for regions with these numbers of monsters.
std::vector<MonsterSpread> MonsterSpreads(const std::vector<int>& monsterCounts);

/// Each skill has a page, after an empty first one if that is wanted.
int SkillSpreadCount(int skills, bool emptyFirstPage);

} // namespace ostrel
