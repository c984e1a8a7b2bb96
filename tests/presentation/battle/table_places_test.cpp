/*
 * Checks pure placement arithmetic against worked numbers: how many hearts are drawn, where cards
 * lie in a hand or deck, and where tokens sit in a lane that wraps.
 */
#include "presentation/battle/table_places.h"

#include "presentation/battle/battle_icon_lane.h"
#include "support/stage.h"

namespace ostrel {
namespace {

using engine::Vec3;

TEST(TablePlaces, HealthAboveTwentyIsWrittenInTens) {
    // Drawn and overflow add up to the health, and the overflow is a multiple of ten. Above
    // twenty, 11 to 20 hearts stay drawn: 30 gives 20 and 10, but 31 gives 11 and 20.
    for (const auto [hp, drawn, overflow] : std::vector<std::array<int, 3>>{
             {0, 0, 0}, {20, 20, 0}, {21, 11, 10}, {30, 20, 10}, {31, 11, 20}, {45, 15, 30}}) {
        EXPECT_EQ(CountHearts(hp).drawn, drawn) << hp;
        EXPECT_EQ(CountHearts(hp).overflow, overflow) << hp;
    }
}

TEST(TablePlaces, CardsLieInRowsFansAndStacks) {
    struct Case {
        CardPose pose;
        float x;
        float y;
        float scale;
        float tilt = 0.0f;
    };

    // A shown row fits a step of 308 per card: the first of four lies at -1.5 * 308 = -462. Six
    // cards would need 1848, so they shrink to 1800. Seven split into six and one, thirteen into
    // seven and six.
    for (const Case& wanted : std::vector<Case>{
             {ShownHandPose(0, 4), -462.0f, 0.0f, 1.0f},
             {ShownHandPose(4, 5), 616.0f, 0.0f, 1.0f},
             {ShownHandPose(5, 6), 750.0f, 0.0f, 1800.0f / 1848.0f},
             {ShownHandPose(0, 7), -513.33f, 100.0f, 2.0f / 3.0f},
             {ShownHandPose(6, 7), 0.0f, -172.0f, 2.0f / 3.0f},
             {ShownHandPose(7, 13), -440.0f, -133.14f, 4.0f / 7.0f},
             {MinimisedHandPose(0, 2), -50.82f, -10.0f, 0.5f, -4.0f},
             {MinimisedHandPose(1, 2), 50.82f, 0.0f, 0.5f},
             {MinimisedHandPose(10, 11), 195.0f, -9.0f, 0.5f, 18.0f},
             {PresentedPose(0, 3, 368.0f, false), 368.0f, 0.0f, 1.2f},
         }) {
        EXPECT_NEAR(wanted.pose.position.x, wanted.x, 0.01f);
        EXPECT_NEAR(wanted.pose.position.y, wanted.y, 0.01f);
        EXPECT_FLOAT_EQ(wanted.pose.scale, wanted.scale);
        EXPECT_FLOAT_EQ(wanted.pose.rotation.z, wanted.tilt);
    }

    EXPECT_EQ(DeckPosition(3, true), Vec3(-15, 15, 3));
}

TEST(BattleIconLane, WrapsItsRowAndGivesTheOldestTokenTheFirstPlace) {
    Stage stage;
    auto* lane = stage.Build<BattleIconLane>(
        R"({"BattleIconLane": {"dir": -1, "perRow": 4}, "children": [{}, {}, {}]})");

    // Place 5 with four to a row is row 1, column 1, and dir -1 turns its step of 30 leftwards.
    EXPECT_EQ(lane->GetIndexPosition(5), Vec3(-30, -30, 0));
    EXPECT_EQ(lane->GetIndexPosition(-1), Vec3(30, 0, 0));

    // The last child takes place 0 and the first child place 2, at -60.
    lane->Sort(0.0f, false, 0.0f);
    EXPECT_EQ(lane->Self().Child(0)->LocalPosition(), Vec3(-60, 0, 0));
    EXPECT_EQ(lane->Self().Child(2)->LocalPosition(), Vec3(0));
}

} // namespace
} // namespace ostrel
