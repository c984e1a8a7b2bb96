/*
 * Works out how many spreads the monster chapters and the skills take up.
 */
#include "home/records/encyclopedia_pages.h"

#include <iterator>

namespace ostrel {

std::vector<MonsterSpread> MonsterSpreads(const std::vector<int>& monsterCounts) {
    std::vector<MonsterSpread> spreads;
    for (int region = 0; region < std::ssize(monsterCounts); ++region) {
        // Starting at -6, a region of 6 takes one spread, 7 take two, and an empty region still
        // gets its title.
        for (int first = -MonsterSpread::SlotsCutForTitle; first < monsterCounts[region];
             first += MonsterSpread::Slots) {
            spreads.push_back({region, first});
        }
    }
    return spreads;
}

int SkillSpreadCount(int skills, bool emptyFirstPage) {
    // Adding 1 rounds up: 4 skills and an empty page make 5 pages, so 3 spreads.
    return (skills + (emptyFirstPage ? 1 : 0) + 1) / 2;
}

} // namespace ostrel
