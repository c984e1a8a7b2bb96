/*
 * Checks two pure rules of the home screen: how the gold counter approaches its target, and which
 * wall piece at which angle suits the rooms around.
 */
#include "home/screens/ostrel_state_manager.h"
#include "home/screens/ostrel_walls.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(GoldCounter, ClosesATwentiethOfTheGapAndSettlesExactly) {
    std::vector<int> shown{StepGold(0, 1000)};
    // Ends only because a step is never zero: a twentieth of the gap is rounded up, so from 50 the
    // gap of 950 gives 47.5, a step of 48, and 98.
    while (shown.back() != 1000) {
        shown.push_back(StepGold(shown.back(), 1000));
    }

    EXPECT_EQ(std::vector(shown.begin(), shown.begin() + 5), (std::vector{50, 98, 144, 187, 228}));
    EXPECT_EQ(shown.size(), 88u);
    // Falling follows the same rule, and a gap of 1 closes in one step.
    EXPECT_EQ(StepGold(1000, 0), 950);
    EXPECT_EQ(StepGold(1, 0), 0);
}

TEST(OstrelWalls, TurnToFaceTheRoomsAround) {
    struct Case {
        std::string_view rooms;
        bool entrance;
        WallPiece wall;
    };
    // Window pieces are reused by turning them anticlockwise: the north-east piece at 90 serves
    // north and west. Entrance pieces stay at 0, so north-west and north-east each have their own.
    const std::vector<Case> cases{
        {"N", true, {"wallentrance", 0}},        {"E", false, {"wallwindow", 270}},
        {"S", false, {"wallwindow", 180}},       {"W", false, {"wallwindow", 90}},
        {"NS", false, {"wallwindow_ns", 0}},     {"EW", false, {"wallwindow_ns", 90}},
        {"NW", true, {"wallentrance_nw", 0}},    {"NE", true, {"wallentrance_ne", 0}},
        {"NE", false, {"wallwindow_ne", 0}},     {"NW", false, {"wallwindow_ne", 90}},
        {"SW", false, {"wallwindow_ne", 180}},   {"ES", false, {"wallwindow_ne", 270}},
        {"NEW", true, {"wallentrance_new", 0}},  {"NES", false, {"wallwindow_new", 270}},
        {"NSW", false, {"wallwindow_new", 90}},  {"ESW", false, {"wallwindow_new", 180}},
        {"NESW", false, {"wallwindow_nesw", 0}},
    };

    for (const auto& [rooms, entrance, wall] : cases) {
        const auto has = [&](char side) { return rooms.find(side) != std::string_view::npos; };
        // The sides go in as north, east, south, west; the order of letters in a case does not
        // matter.
        EXPECT_EQ(WallFor({has('N'), has('E'), has('S'), has('W')}, entrance), wall) << rooms;
    }
}

} // namespace
} // namespace ostrel
