/*
 * Drives buttons, toggles, sliders and scroll views through a simulated pointer and through code,
 * and compares what both do. Each test builds its controls from JSON on an overlay canvas, where
 * one unit is one pixel, so that pointer positions can be worked out from the sizes in the JSON.
 * Listeners collect the reported changes in order. This shows missing reports as well as
 * superfluous ones.
 */
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "screen.h"
#include "support/pixels.h"

namespace engine {
namespace {

TEST(Button, ClicksOnlyWhileItAndItsGroupAreInteractable) {
    Stage stage;
    BuildScreen(stage, R"json({"name": "group", "CanvasGroup": {}, "children": [
        {"id": "lamp", "active": false},
        {"name": "go", "size": 200, "Image": {}, "Button": {"onClick": "$lamp:SetActive(true)"}}]})json");
    auto& button = stage.Find<Button>("go");

    // The button and its group are switched off in turn, never both at once, so each must block
    // the press without the other's help.
    button.SetInteractable(false);
    stage.Tap(button);
    button.SetInteractable(true);
    stage.Find<CanvasGroup>("group").SetInteractable(false);
    stage.Click(button);
    EXPECT_FALSE(stage.Find("lamp").IsActive());
    EXPECT_FALSE(button.IsSelected());

    stage.Find<CanvasGroup>("group").SetInteractable(true);
    stage.Tap(button);
    EXPECT_TRUE(stage.Find("lamp").IsActive());
    EXPECT_TRUE(button.IsSelected());

    stage.Tap(Vec2(5, 5));
    EXPECT_FALSE(button.IsSelected());
}

TEST(Button, LooksPressedOnlyWhileHeldEvenWhenHiddenMeanwhile) {
    Stage stage;
    BuildScreen(stage, R"({"name": "go", "size": 200, "Image": {"color": "#ffff00"},
        "Button": {"tinted": "$self", "pressedTint": "#00ffff"}})");

    stage.Press("go");
    stage.RunFor(0.3f);
    // The tint multiplies the image colour: yellow (1, 1, 0) times cyan (0, 1, 1) leaves green.
    EXPECT_TRUE(LooksLike(stage.Pixel(ScreenCentre), {0, 1, 0}));

    // The release comes while the button is hidden, so hiding alone has to end the pressed look.
    stage.Find("go").SetActive(false);
    stage.Release();
    stage.Find("go").SetActive(true);
    EXPECT_TRUE(LooksLike(stage.Pixel(ScreenCentre), {1, 1, 0}));
}

TEST(Toggle, AGroupKeepsExactlyOneOnAlsoWhileInactive) {
    Stage stage;
    BuildScreen(stage, R"({"id": "pair", "ToggleGroup": {}, "children": [
        {"name": "small", "size": 100, "Image": {}, "Toggle": {"isOn": true, "group": "$pair"}},
        {"name": "large", "size": 100, "position": [200, 0], "Image": {},
         "Toggle": {"group": "$pair", "mark": "$tick"}, "children": [{"id": "tick"}]}]})");
    std::string changes;
    for (const char* name : {"small", "large"}) {
        stage.Find<Toggle>(name).onValueChanged.Add(
            [&, name](bool on) { changes += fmt::format("{}={} ", name, on); });
    }
    EXPECT_FALSE(stage.Find("tick").IsActive());

    stage.Tap("large");
    stage.Tap("large");
    stage.Find<Toggle>("large").SetOn(true);
    // The toggle that goes off reports before the one that comes on. The second tap and
    // SetOn(true) add nothing, because the toggle is already on and the group does not let it be
    // tapped off.
    EXPECT_EQ(std::exchange(changes, {}), "small=false large=true ");
    EXPECT_TRUE(stage.Find("tick").IsActive());

    stage.Find("pair").SetActive(false);
    stage.Find<Toggle>("small").SetOn(true);
    EXPECT_EQ(changes, "large=false small=true ");
    // IsActive would be false anyway beneath the inactive group, so the tick's own flag is
    // checked.
    EXPECT_FALSE(stage.Find("tick").IsActiveSelf());
}

TEST(Slider, ThePointerMovesItInStepsAndCodeMovesItFreely) {
    Stage stage;
    BuildScreen(stage, R"({"name": "speed", "size": [400, 60], "Image": {},
        "Slider": {"minValue": 1, "maxValue": 5, "step": 0.5, "value": 1, "handle": "$knob", "fill": "$bar"},
        "children": [{"id": "bar", "stretch": true}, {"id": "knob", "size": 40, "Image": {}}]})");
    auto& slider = stage.Find<Slider>("speed");
    std::vector<float> values;
    slider.onValueChanged.Add([&](float value) { values.push_back(value); });

    stage.Tap(ScreenCentre + Vec2(60, 0));
    // The tap lands 260 units along the 400 wide track, which is 1 + 0.65 * 4 = 3.6 and snaps to
    // 3.5. That is 0.625 of the range, so the bar is 250 wide and the knob stands 50 right of the
    // middle.
    EXPECT_FLOAT_EQ(stage.Find("bar").Size().x, 250);
    EXPECT_FLOAT_EQ(stage.Find("knob").LocalPosition().x, 50);

    stage.Drag("knob", Vec2(1900, 100), 0);
    // This is limited to 5, the value the drag has already set, so nothing is reported. The 4.6 on
    // the next line is kept as it is, since steps apply to the pointer and not to code.
    slider.SetValue(9);
    slider.SetValue(4.6f);
    EXPECT_EQ(values, (std::vector{3.5f, 5.0f, 4.6f}));
}

class Scrolling : public testing::Test {
protected:
    Scrolling() {
        BuildScreen(stage, R"({"name": "view", "size": 400,
            "ScrollView": {"content": "$content", "verticalScrollbar": "$bar"}, "children": [
            {"stretch": true, "Mask": {}, "Image": {}, "children": [
                {"id": "content", "size": [400, 2000], "anchor": [0.5, 1], "pivot": [0.5, 1], "children": [
                    {"name": "entry", "size": [400, 400], "anchor": [0.5, 1], "pivot": [0.5, 1],
                     "Image": {}, "Button": {}}]}]},
            {"id": "bar", "size": [20, 400], "position": [220, 0], "Image": {}, "Scrollbar": {"handle": "$grip"},
             "children": [{"id": "grip", "stretch": true, "Image": {}}]}]})");
        view = &stage.Find<ScrollView>("view");
    }

    // Zero at the top, growing as the content moves up. With 2000 units of content in a view of
    // 400, the end is at 1600.
    float Scrolled() { return view->Content().AnchoredPosition().y; }

    Stage stage;
    Ref<ScrollView> view;
};

TEST_F(Scrolling, ADragOnAButtonScrollsInsteadOfClickingAndGlidesToRest) {
    int clicks = 0;
    stage.Find<Button>("entry").onClick.Add([&] { ++clicks; });

    // Five pixels are too few to count as a drag, so the button still gets its click.
    stage.Drag(ScreenCentre, ScreenCentre + Vec2(0, 5));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scrolled(), 0);

    stage.Drag(ScreenCentre, ScreenCentre + Vec2(40, 150));
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Scrolled(), 150, 20);
    // The content is exactly as wide as the view, so the 40 units sideways have no effect.
    EXPECT_EQ(view->Content().LocalPosition().x, 0);

    stage.RunFor(3);
    const float rest = Scrolled();
    EXPECT_GT(rest, 200);
    stage.Step();
    // An exact comparison: the glide must come to a full stop, not creep on by ever smaller
    // amounts.
    EXPECT_EQ(Scrolled(), rest);
}

TEST_F(Scrolling, SpringsBackFromPastItsEnd) {
    stage.Drag(ScreenCentre, ScreenCentre - Vec2(0, 500));
    EXPECT_LT(Scrolled(), -20);
    // The pointer moved 500 past the top but the content follows by less than 200, so it resists
    // being pulled beyond its end.
    EXPECT_GT(Scrolled(), -200);

    stage.RunFor(1);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(Scrolling, WheelBarAndCodeAgreeOnThePosition) {
    EXPECT_EQ(view->VerticalPosition(), 1);
    // The grip covers the visible share of the bar: 400 / 2000 of 400 is 80. That leaves 320 to
    // travel, so the drag of 160 below lands halfway.
    EXPECT_NEAR(stage.Find("grip").Size().y, 80, 0.01f);

    stage.Scroll("view", -2);
    EXPECT_FLOAT_EQ(Scrolled(), 240);
    stage.Scroll("view", 9);
    EXPECT_EQ(Scrolled(), 0);

    stage.Drag("grip", stage.Aim("grip") - Vec2(0, 160));
    EXPECT_NEAR(view->VerticalPosition(), 0.5f, 0.001f);

    view->SetVerticalPosition(0);
    EXPECT_FLOAT_EQ(Scrolled(), 1600);

    // Content shorter than the view cannot scroll, so it returns to the top, the position reads 1
    // and the bar hides.
    view->Content().SetHeight(100);
    stage.Step();
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(view->VerticalPosition(), 1);
    EXPECT_FALSE(stage.Find("bar").IsActive());
}

} // namespace
} // namespace engine
