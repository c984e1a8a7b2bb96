/*
 * Checks the order of hearts, traits and skills on the sheet.
 */
#include "run/sheet/sheet_order.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using enum Skill;

TEST(SheetOrder, HeartsSplitIntoTwoRowsFromTen) {
    EXPECT_EQ(HeartsPerRow(9, 10), (std::array{9, 0}));
    EXPECT_EQ(HeartsPerRow(10, 10), (std::array{5, 5}));
    // The odd heart goes to the upper row.
    EXPECT_EQ(HeartsPerRow(11, 10), (std::array{6, 5}));
}

TEST(SheetOrder, WhatIsShownKeepsItsPlaceAmongEquals) {
    // Wise and Wild keep their old order, Fury is gone, and the newcomer Agile goes last.
    EXPECT_EQ(OrderTraits({Trait::Wise, Trait::Fury, Trait::Wild}, {Trait::Agile, Trait::Wild, Trait::Wise}),
              (std::vector{Trait::Wise, Trait::Wild, Trait::Agile}));

    const std::vector<SkillSet> first = GetSortedSkills({}, {{Fire, 3}, {Holy, 1}, {Blade, 3}, {Swift, 11}});
    EXPECT_EQ(first, (std::vector<SkillSet>{{Fire, 3}, {Blade, 3}, {Holy, 1}}));
    // All three count 3, so Blade and Holy, already shown, precede Crush.
    EXPECT_EQ(GetSortedSkills(first, {{Crush, 3}, {Holy, 3}, {Blade, 3}}),
              (std::vector<SkillSet>{{Blade, 3}, {Holy, 3}, {Crush, 3}}));
}

} // namespace
} // namespace ostrel
