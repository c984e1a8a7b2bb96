/*
 * Runs tweens on a node of a Stage and checks where it stands partway, at the end and after a
 * stop. Tests start tweens through the node, let stage time pass and read the node back. A shared
 * counter shows whether a completion was called.
 */
#include "engine/animation/tween.h"

#include "support/stage.h"

namespace engine {
namespace {

class TweenTest : public testing::Test {
protected:
    Stage stage;
    Ref<Node> node = stage.Build("{}");
    int completions = 0;
    Event<> count = [this] { ++completions; };
};

TEST_F(TweenTest, WaitsOutItsDelayAndArrivesExactlyOnce) {
    // With bySpeed, 120 is units per second, so 60 units take 0.5 seconds after the delay of 0.5.
    // At 0.75 the node is halfway, at 1.0 it arrives.
    node->Tween().Move({60, 0, 0}, 120.0f,
                       {.delay = 0.5f, .ease = Ease::Linear, .bySpeed = true, .onComplete = count});
    stage.RunFor(0.75f);
    EXPECT_NEAR(node->LocalPosition().x, 30.0f, 0.01f);

    stage.RunFor(0.25f);
    EXPECT_EQ(completions, 1);
    stage.RunFor(1.0f);
    EXPECT_EQ(node->LocalPosition(), Vec3(60, 0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ANewOneReplacesOnlyItsOwnKind) {
    node->Tween().Move({100, 0, 0}, 1.0f, {.onComplete = count});
    node->Tween().Scale(2.0f, 1.0f);
    stage.Step();
    // A duration of zero lands at once. It also ends the first Move, whose completion then never
    // comes, while Scale runs on.
    node->Tween().Move({0, 5, 0}, 0.0f);
    EXPECT_EQ(node->LocalPosition(), Vec3(0, 5, 0));

    node->SetLocalPosition(Vec2(1, 1));
    stage.RunFor(2.0f);
    EXPECT_EQ(node->LocalPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(node->LocalScale(), Vec3(2));
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TurnsTheShortWayAndCurvesThroughItsPoints) {
    node->SetLocalRotation(350.0f);
    node->Tween().Rotate({0, 0, 10}, 1.0f, {.ease = Ease::Linear});
    node->Tween().MoveAlong({{0, 0, 0}, {10, 40, 0}, {100, 0, 0}}, 1.0f, {.ease = Ease::Linear});
    stage.RunFor(0.5f);

    // From 350 to 10 the short way is 20 degrees, through 0 at half time. The middle point is
    // reached then too, though the points are not evenly spaced.
    EXPECT_NEAR(DeltaAngle(0.0f, node->LocalRotation().z), 0.0f, 0.01f);
    EXPECT_NEAR(node->LocalPosition().y, 40.0f, 0.01f);
}

TEST_F(TweenTest, PunchesAndShakesNeverDrift) {
    // Each round starts the effects again before they finish. Were the displaced scale taken as
    // the new rest, the node would creep away.
    for (int again = 0; again < 5; ++again) {
        node->Tween().PunchScale(Vec3(1), 1.0f);
        node->Tween().ShakePosition(Vec3(10), 1.0f);
        stage.Step(3);
        EXPECT_NE(node->LocalScale(), Vec3(1));
    }

    node->Tween().Stop();
    EXPECT_EQ(node->LocalScale(), Vec3(1));
    EXPECT_EQ(node->LocalPosition(), Vec3(0));
}

TEST_F(TweenTest, GoesOnInItsNewParentAndEndsWithItsNode) {
    node->Tween().Move({10, 0, 0}, 0.5f);
    stage.Step();
    node->SetParent(stage.Build(R"({"position":[500,0]})"));
    stage.RunFor(0.5f);
    EXPECT_EQ(node->WorldPosition(), Vec3(510, 0, 0));

    node->Tween().Scale(0.0f, 0.5f, {.onComplete = count});
    node->Destroy();
    stage.RunFor(1.0f);
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace engine
