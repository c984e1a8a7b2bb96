/*
 * Checks the pure functions that decide a deal and the scrolling of the map, with no game running.
 * Card kinds come from fixed rules for the first places and from a weighted draw after them, so
 * the first are checked case by case and the second by counting.
 */
#include "run/deal.h"

#include "engine/core/random.h"
#include "run/board/edge_scroll.h"

#include <gtest/gtest.h>

#include <map>

namespace ostrel {
namespace {

using enum CardType;

TEST(Deal, TheFirstPlacesFollowFixedRules) {
    const struct {
        DealRules rules;
        int place;
        bool hasMonster;
        CardType expected;
    } cases[] = {
        {{}, 0, false, TILE},
        {{}, 1, true, MONSTER},
        {{}, 4, false, MONSTER},
        {{.twoRooms = true}, 1, false, TILE},
        {{.twoRooms = true}, 2, true, MONSTER},
        {{.pirateMap = true}, 0, false, TILE},
        {{.pirateMap = true}, 1, false, MAP},
        {{.twoRooms = true, .pirateMap = true}, 1, false, MAP},
        {{.turn = 1, .pirateMap = true}, 1, false, MONSTER},
        {{.turn = 1, .twoRooms = true, .pirateMap = true}, 1, false, TILE},
    };

    for (const auto& c : cases) {
        // Draws are random, so one match could be luck; twenty in a row show that the rule is
        // fixed.
        for (int draw = 0; draw < 20; ++draw) {
            ASSERT_EQ(DrawCardType(c.rules, c.place, c.hasMonster), c.expected) << "case " << &c - cases;
        }
    }
}

TEST(Deal, TheRestAreThreeRoomsAndThreeMonstersToOneTreasure) {
    // A fixed seed makes the counts repeatable. Weights of 3, 3 and 1 split 7000 draws into 3000,
    // 3000 and 1000.
    engine::Rng().Seed(1);
    std::map<CardType, int> counts;
    for (int draw = 0; draw < 7000; ++draw) {
        ++counts[DrawCardType({}, 2, true)];
    }

    EXPECT_NEAR(counts[TILE], 3000, 150);
    EXPECT_NEAR(counts[MONSTER], 3000, 150);
    EXPECT_NEAR(counts[TREASURE], 1000, 150);
}

TEST(Deal, TheFirstTurnAndEachFirstMonsterMatchTheHerosLevel) {
    EXPECT_EQ(DrawRange({.turn = 0}, MONSTER, true), 0);
    EXPECT_EQ(DrawRange({.turn = 0}, TREASURE, true), 0);
    EXPECT_EQ(DrawRange({.turn = 1}, MONSTER, false), 0);
    EXPECT_EQ(DrawRange({.turn = 1}, MONSTER, true), 1);
    EXPECT_EQ(DrawRange({.turn = 1}, TREASURE, false), 1);
}

TEST(Deal, CardsOverlapFromTheEighth) {
    // Seven cards at 300 take 2100, and the larger hands share that width: 2100 / 8 gives 262 and
    // 2100 / 9 gives 233, fractions dropped.
    for (const auto& [count, spacing] : {std::pair{0, 300}, {7, 300}, {8, 262}, {9, 233}}) {
        EXPECT_EQ(HandSpacing(count), spacing);
    }
    EXPECT_EQ(DealOffset(0, 4, 2.0f), -3.0f);
}

TEST(EdgeScroll, TheMapSlidesAwayFromThePointer) {
    // The margin is 800 * 0.07 = 56 on three sides. The low y side adds 600 * 0.085 = 51, which
    // makes 107 and leaves a height of 600 - 107 - 56 = 437.
    const engine::Rect limit = DragLimitRect({800, 600}, 0.07f, 0.085f);
    EXPECT_LT(glm::distance(limit.min, {56, 107}), 0.01f);
    EXPECT_LT(glm::distance(limit.Size(), {688, 437}), 0.01f);

    EXPECT_EQ(EdgeScrollDirection(limit, {10, 300}), engine::Vec2(1, 0));
    EXPECT_EQ(EdgeScrollDirection(limit, {790, 590}), engine::Vec2(-1, -1));
    EXPECT_EQ(EdgeScrollDirection(limit, {400, 50}), engine::Vec2(0, 1));
}

} // namespace
} // namespace ostrel
