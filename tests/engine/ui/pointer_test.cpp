/*
 * Checks which node the pointer picks and which events that node then hears. Listening components
 * write their node's name and the event to one shared string, and each test compares that string
 * with the full expected sequence, so an extra event fails as surely as a missing one. Picking is
 * also queried directly, without sending input. The last test covers the stage's own driver, which
 * must find a spot it can press or explain why there is none.
 */
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/ui/button.h"
#include "engine/ui/picking.h"
#include "engine/ui/ui_input.h"
#include "screen.h"

namespace engine {
namespace {

// Shared by all listeners, because they are created from JSON and cannot be handed a place to
// write to. The fixture clears it before each test.
std::string heard;

class PointerEar : public Component, public HoverListener, public PressListener {
    void OnMouseEnter() override { Hear("mouse"); }
    void OnPointerEnter(const PointerEvent&) override { Hear("enter"); }
    void OnPointerExit(const PointerEvent&) override { Hear("exit"); }
    void OnPointerDown(const PointerEvent&) override { Hear("down"); }
    void OnPointerUp(const PointerEvent&) override { Hear("up"); }
    void OnPointerClick(const PointerEvent&) override { Hear("click"); }

    void Hear(std::string_view what) { heard += fmt::format("{}.{} ", Self().Name(), what); }
};

// Makes the component known by its type name, so that the JSON below can ask for it.
const Registration<PointerEar> registration;

// Empties the record as well, so each call returns just what happened since the last one.
std::string Heard() {
    return std::exchange(heard, {});
}

class Pointer : public testing::Test {
protected:
    Pointer() { heard.clear(); }

    std::string NameAt(Vec2 fromCentre) {
        const Node* node = PickMap().At(ScreenCentre + fromCentre);
        return node != nullptr ? node->Name() : "";
    }

    // Performs a real tap, with all its events. An empty result means that the tap went through.
    std::string WhyNot(const Target& target) {
        try {
            stage.Tap(target);
        } catch (const Error& error) {
            return error.what();
        }
        return "";
    }

    Stage stage;
};

constexpr const char* TwoCards = R"(
    {"name": "a", "size": 200, "PointerEar": {}, "Image": {}, "children": [{"name": "art", "size": 50, "Image": {}}]},
    {"name": "b", "size": 200, "position": [300, 0], "PointerEar": {}, "Image": {}})";

TEST_F(Pointer, AFingerHoversOnlyWhileDownAndAMouseStays) {
    BuildScreen(stage, TwoCards);

    stage.Tap("art");
    // The art has no listener of its own, so the events go to the card that holds it.
    EXPECT_EQ(Heard(), "a.enter a.down a.up a.click a.exit ");
    // The flag outlasts the finger until the next step, so code that runs in the frame of the
    // release still sees that the tap was on the UI.
    EXPECT_TRUE(UiInput::Current().IsPointerOverUi());
    stage.Step();
    EXPECT_FALSE(UiInput::Current().IsPointerOverUi());

    stage.Click("art");
    stage.Hover(ScreenCentre + Vec2(80, 0));
    EXPECT_EQ(Heard(), "a.enter a.down a.up a.click ");

    stage.Find("b").SetLocalPosition(Vec2{});
    // The mouse has not moved. The hover changes because the card beneath it did, so picking has
    // to be repeated on every step.
    stage.Step();
    EXPECT_EQ(Heard(), "a.exit b.enter ");
}

TEST_F(Pointer, TheReleaseGoesToThePressedNodeAndIsNoClickElsewhere) {
    BuildScreen(stage, TwoCards);

    stage.Drag("a", "b");
    // The pressed card hears the release although the pointer is over the other one, which gets
    // neither the release nor a click.
    EXPECT_EQ(Heard(), "a.enter a.down a.exit b.enter a.up b.exit ");
}

TEST_F(Pointer, ASecondFingerDoesNothing) {
    BuildScreen(stage, TwoCards);

    stage.Press("a");
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        stage.GetHost().Send(TouchChanged{phase, stage.Aim("b"), 1});
        stage.Step();
    }
    stage.Release();
    EXPECT_EQ(Heard(), "a.enter a.down a.up a.click a.exit ");
}

TEST_F(Pointer, SurvivesThePressedNodeBeingDestroyed) {
    BuildScreen(stage, TwoCards);

    stage.Press("a");
    stage.Find("a").Destroy();
    stage.MoveTo("b");
    stage.Release();
    // The destroyed card hears nothing more, and the release over the other card does not count as
    // a click there.
    EXPECT_EQ(Heard(), "a.enter a.down b.enter b.exit ");
}

TEST_F(Pointer, PickingRespectsOrderMasksGroupsAndPose) {
    BuildScreen(stage, R"(
        {"name": "early", "size": 100, "Image": {}, "Canvas": {"sortingOrder": 5}},
        {"name": "late", "size": 100, "Image": {}, "CanvasGroup": {}},
        {"name": "decor", "size": 100, "Image": {"raycastTarget": false}},
        {"size": 100, "position": [300, 0], "Mask": {}, "children": [{"name": "long", "size": [100, 400], "Image": {}}]},
        {"name": "diamond", "size": 100, "position": [-300, 0], "rotation": 45, "Image": {}},
        {"name": "shrunk", "size": 2000, "scale": 0, "Image": {}})");

    // The mask reaches 50 units up and down, so its child is hit at 40 but not at 60, although the
    // child itself reaches 200.
    EXPECT_EQ(NameAt({300, 40}), "long");
    EXPECT_EQ(NameAt({300, 60}), "");
    // Turned by 45 degrees, the square's corner is about 70.7 from its centre, so 65 straight up
    // is inside. The point 45 across and 45 up would lie in the unturned square but is outside
    // this one.
    EXPECT_EQ(NameAt({-300, 65}), "diamond");
    EXPECT_EQ(NameAt({-255, 45}), "");

    // The node listed last has a scale of zero and the decor ignores the pointer, so neither is
    // picked. The sorting order of 5 has no effect until the override is switched on.
    EXPECT_EQ(NameAt({}), "late");
    stage.Find<Canvas>("early").SetOverrideSorting(true);
    EXPECT_EQ(NameAt({}), "early");
    stage.Find<Canvas>("early").SetOverrideSorting(false);
    stage.Find<CanvasGroup>("late").SetBlocksRaycasts(false);
    EXPECT_EQ(NameAt({}), "early");
}

TEST_F(Pointer, CollidersAreHitByDepthAndLieBeneathTheUi) {
    stage.Build(R"({"children": [
        {"name": "cell", "BoxCollider": {"size": 2}, "PointerEar": {}},
        {"name": "ground", "position": [0, 0, 1], "BoxCollider": {"size": 8}},
        {"name": "ghost", "layer": "Ignore Raycast", "BoxCollider": {}}]})");
    BuildScreen(stage, R"({"name": "panel", "size": 50, "position": [80, 0], "Image": {}})");

    EXPECT_EQ(NameAt({200, 0}), "ground");
    stage.Click(ScreenCentre);
    // The cell and the ground overlap here, and the cell wins although it is listed first.
    // Colliders hear the mouse event as well, which the UI cards above do not.
    EXPECT_EQ(Heard(), "cell.mouse cell.enter cell.down cell.up cell.click ");
    EXPECT_FALSE(UiInput::Current().IsPointerOverUi());

    stage.Hover("panel");
    EXPECT_EQ(Heard(), "cell.exit ");
    EXPECT_TRUE(UiInput::Current().IsPointerOverUi());
    // The collider can still be asked for beneath the panel, although the panel takes the pointer.
    EXPECT_EQ(PickMap().ColliderAt(stage.Aim("panel")), &stage.Find("cell"));
}

TEST_F(Pointer, TheDriverFindsAnUncoveredPartOrSaysWhatIsInTheWay) {
    BuildScreen(stage, R"(
        {"name": "peeking", "size": 200, "Image": {}, "PointerEar": {}},
        {"name": "buried", "size": 100, "Image": {}},
        {"name": "lid", "size": [150, 300], "Image": {}},
        {"name": "away", "size": 100, "position": [2000, 0], "Image": {}},
        {"name": "off", "active": false, "size": 100, "Image": {}})");

    // The lid covers the middle 150 of the 200 units, so the driver has to aim at one of the
    // strips of 25 beside it. The buried node is 100 wide and has no such strip.
    stage.Tap("peeking");
    EXPECT_NE(Heard().find("peeking.click"), std::string::npos);

    EXPECT_NE(WhyNot("buried").find("covered by /lid"), std::string::npos) << WhyNot("buried");
    EXPECT_NE(WhyNot("away").find("off screen"), std::string::npos);
    EXPECT_NE(WhyNot(stage.Find("off")).find("hidden"), std::string::npos);
}

} // namespace
} // namespace engine
