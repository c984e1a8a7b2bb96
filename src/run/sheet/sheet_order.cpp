/*
 * Pure functions that decide the order and the split of what the sheet shows.
 */
#include "run/sheet/sheet_order.h"

#include <algorithm>

namespace ostrel {

std::array<int, 2> HeartsPerRow(int health, int twoRowsFrom) {
    health = std::max(health, 0);
    // The odd heart goes to the first row: 11 health with a limit of 10 gives {6, 5}.
    const int second = health < twoRowsFrom ? 0 : health / 2;
    return {health - second, second};
}

std::vector<Trait> OrderTraits(std::vector<Trait> shown, const std::vector<Trait>& held) {
    std::erase_if(shown, [&](Trait trait) { return std::ranges::count(held, trait) == 0; });
    for (const Trait trait : held) {
        // Checks the growing list, so a trait held twice is added once.
        if (std::ranges::count(shown, trait) == 0) {
            shown.push_back(trait);
        }
    }
    return shown;
}

std::vector<SkillSet> GetSortedSkills(const std::vector<SkillSet>& shown, std::vector<SkillSet> held) {
    constexpr int HighestListed = 10;

    std::erase_if(held, [](const SkillSet& set) { return set.levels < 0 || set.levels > HighestListed; });
    std::ranges::stable_sort(held, {}, [&](const SkillSet& set) {
        // A skill not shown before gets the position `shown.size()`, behind its equals, and the
        // stable sort keeps new ones in held order.
        return std::pair(-set.levels, std::ranges::find(shown, set.skill, &SkillSet::skill) - shown.begin());
    });
    return held;
}

bool NeedsScrollBar(int skills, int traits, bool twoHeartRows) {
    constexpr int SkillsInView = 4;
    return skills > SkillsInView || traits > (twoHeartRows ? 4 : 6);
}

} // namespace ostrel
