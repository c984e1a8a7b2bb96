/*
 * Pins down the arithmetic behind the graveyard, scrolling, compendium and journal with small
 * worked inputs.
 */
#include "home/records/encyclopedia_pages.h"
#include "home/records/graveyard.h"
#include "home/records/journal.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(Graves, GoIntoTheFirstColumnWithRoom) {
    // The fifth grave returns to column 0 although earlier ones reached column 2; the sixth finds
    // column 0 full and joins column 1.
    EXPECT_EQ(PlanGraves({0, 0, 2, 3, 0, 0, 1}),
              (std::vector<GravePlot>{
                  {0, 1, 0}, {0, 1, 1}, {1, 2, 0}, {2, 3, -1}, {0, 1, 2}, {1, 1, 3}, {3, 2, 1}}));
    EXPECT_EQ(PlanGraves(std::vector(11, 0)).back(), (GravePlot{3, 1, 0}));
}

TEST(RecordRooms, ScrollOvershootsAndGlidesToRest) {
    EXPECT_FLOAT_EQ(OvershootingScroll(0.75f), 0.85f);
    EXPECT_EQ(OvershootingScroll(1.0f), 1.0f);

    std::optional<float> target = 1.0f;
    // A tenth of the gap of 0.5 is covered. Within 0.005 the position stays put and the target is
    // cleared.
    EXPECT_FLOAT_EQ(GlideScroll(0.5f, target), 0.55f);
    EXPECT_EQ(GlideScroll(0.995f, target), 0.995f);
    EXPECT_FALSE(target);
}

TEST(Compendium, GivesEachRegionATitleAndAsManySpreadsAsItNeeds) {
    // A spread holds twelve places and the title uses six, hence the start at -6: 19 monsters need
    // starts at -6, 6 and 18.
    EXPECT_EQ(MonsterSpreads({12, 6, 19}),
              (std::vector<MonsterSpread>{{0, -6}, {0, 6}, {1, -6}, {2, -6}, {2, 6}, {2, 18}}));
    EXPECT_EQ(SkillSpreadCount(3, true), 2);
    EXPECT_EQ(SkillSpreadCount(4, true), 3);
    EXPECT_EQ(SkillSpreadCount(4, false), 2);
}

TEST(Journal, TextGrowsWithTheSetting) {
    EXPECT_EQ(Journal::FontSize(0), 46.0f);
    EXPECT_EQ(Journal::FontSize(1), 76.0f);
}

} // namespace
} // namespace ostrel
