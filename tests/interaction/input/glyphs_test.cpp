/*
 * Checks how the input style, language, platform and state show on screen: as glyphs in hint text
 * and on buttons, as the sliding hint bar, and as child nodes switched on or off. The fixtures
 * extend InputFixture with a locale and an overlay canvas. A test typically builds nodes from
 * JSON, changes the style through the input manager or flips a SwitchedState, and then reads the
 * node tree, often without a step in between because the change has to show at once.
 */
#include "app/atlas_cache.h"
#include "content/locale/qorv_string.h"
#include "engine/render/image.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "engine/ui/layout_group.h"
#include "interaction/input/enablers.h"
#include "interaction/input/input_fixture.h"
#include "interaction/input/prompt.h"
#include "interaction/input/state_enabler.h"
#include "support/test_locale.h"

namespace ostrel {
namespace {

using engine::Node;

class SwitchedState : public engine::Component, public IStateEnabler {
public:
    static void Describe(engine::Schema<SwitchedState>&) {}

    bool CanEnable() const override { return allowed; }

    void Allow(bool value) {
        // The value is stored before the callback fires, so a listener that asks CanEnable from
        // inside the callback gets the new answer.
        allowed = value;
        StateChangeCallback.Fire();
    }

private:
    bool allowed = true;
};

const engine::Registration<SwitchedState> registration;

class Glyphs : public InputFixture {
protected:
    // Member initialisers run before this body, so the step already includes the screen built
    // below.
    Glyphs() { stage.Step(); }

    bool IsShown(std::string_view name) { return stage.Find(name).IsActive(); }

    TestLocale locale;
    Node* screen =
        stage.Build(R"({"name": "Screen", "Camera": {}, "Canvas": {"mode": "Overlay"}, "CanvasScaler": {}})");
};

class HintBar : public Glyphs {
protected:
    std::string Say(std::string hint, const std::optional<std::string>& target = {}, bool animate = true) {
        const QorvString message{.text = std::move(hint)};
        // The message is a local and the label is read back without a step, so SetText has to
        // finish the substitution before it returns.
        bar->SetText(&message, target, animate);
        return bar->Self().GetInChildren<engine::Label>()->Text();
    }

    engine::Rect OnScreen() const { return engine::ScreenRectOf(bar->Self()); }

    Prompt* bar = stage.Instantiate<Prompt>("UI/HintBar", screen);
};

TEST_F(HintBar, PlaceholdersBecomeGlyphsForTheStyleAndTheLanguage) {
    input.SetStyle(Style::Xbox);
    EXPECT_EQ(Say("{SUBMIT}{CONTEXT1}{R3} {TARGET}"),
              R"(<sprite name="A"><sprite name="X"><sprite name="R3"> {TARGET})");
    EXPECT_EQ(Say("Play {TARGET}", "Jab"), "Play <B>Jab</B>");

    locale.SwitchTo(LOCALE::JA);
    input.SetStyle(Style::Keyboard);
    // With the keyboard style in Japanese, cancel is still a sprite, at half size, while the
    // context buttons become a blank key with their letter written over it. E gets an extra 0.1em
    // space that Q does not.
    EXPECT_EQ(Say("{CANCEL}"), R"(<size=50%><sprite name="B"></size>)");
    EXPECT_EQ(Say("{CONTEXT1}"), R"(<sprite name="blank"><space=0.1em><color="white">E</color>)");
    EXPECT_EQ(Say("{CONTEXT2}"), R"(<sprite name="blank"><color="white">Q</color>)");
}

TEST_F(HintBar, SlidesInFlushWithTheEdgeAndReportsOneHide) {
    bar->SetOffset({500, 120});
    Say("Drag a room onto the map");
    stage.RunFor(0.1f);
    EXPECT_FALSE(bar->IsShowing());

    stage.RunFor(0.2f);
    EXPECT_TRUE(bar->IsShowing());
    // The horizontal offset of 500 does not move the resting place: the left edge still ends at 0.
    // The vertical offset of 120 is kept.
    EXPECT_NEAR(OnScreen().min.x, 0.0f, 0.01f);
    EXPECT_GT(OnScreen().max.x, 300.0f);
    EXPECT_FLOAT_EQ(bar->Self().LocalPosition().y, 120.0f);

    int hidden = 0;
    bar->HideCompleteCallback.Add([&] { ++hidden; });
    bar->Hide();
    // The second call comes while the first hide is still running and must not lead to a second
    // report.
    bar->Hide();
    stage.RunFor(0.2f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(bar->IsShowing());
    EXPECT_LE(OnScreen().max.x, 0.0f);
}

TEST_F(HintBar, AnEmptyHintPutsItAwayButLeavesItShowing) {
    Say("Tap to go on", {}, false);
    stage.Step();
    bar->SetText(nullptr, {}, true);
    stage.RunFor(1.0f);

    // IsShowing stays true although the bar lies wholly left of the screen, so it does not tell
    // whether the hint can be seen.
    EXPECT_TRUE(bar->IsShowing());
    EXPECT_LE(OnScreen().max.x, 0.0f);
}

TEST_F(HintBar, KeepsClearOfAPhonesNotch) {
    stage.Resize({2400, 1080});
    // The padding follows the inset but does not drop below 60: an inset of 44 gives 60, and one
    // of 88 gives 88.
    for (const auto& [inset, padding] : {std::pair{44, 60.0f}, {88, 88.0f}}) {
        stage.GetHost().display.insetMin.x = inset;
        Say("Tap to go on");
        EXPECT_EQ(bar->Self().Get<engine::LayoutGroup>()->Padding().x, padding);
    }
}

TEST_F(Glyphs, AButtonShowsTheGlyphOfTheStyleUnlessItsStateForbids) {
    stage.Build(R"({"name": "glyph", "SwitchedState": {},
        "InputButtonPrompt": {"buttonType": "Context2", "icon": "$icon", "blankLabel": "$letter"},
        "children": [{"id": "icon", "name": "icon", "Image": {}}, {"id": "letter", "name": "letter", "Label": {}}]})",
                screen);
    const auto& icon = stage.Find<engine::Image>("icon");
    EXPECT_FALSE(IsShown("icon") || IsShown("letter"));

    // Context2 is the Y sprite on the three pads. The keyboard has the blank key instead, and only
    // there is the letter label shown on top.
    for (const auto& [style, atlas, sprite] : {std::tuple{Style::Xbox, "Xbox", "Y"},
                                               {Style::Sony, "Playstation", "Y"},
                                               {Style::Switch, "Switch", "Y"},
                                               {Style::Keyboard, "Keyboard", "blank"}}) {
        input.SetStyle(style);
        EXPECT_TRUE(IsShown("icon"));
        EXPECT_EQ(icon.GetSprite(), AtlasCache::getAtlasSprite(atlas, sprite));
        EXPECT_EQ(IsShown("letter"), style == Style::Keyboard);
    }
    EXPECT_EQ(stage.Find<engine::Label>("letter").Text(), "Q");

    stage.Find<SwitchedState>("glyph").Allow(false);
    EXPECT_FALSE(IsShown("icon") || IsShown("letter"));
}

TEST_F(Glyphs, EveryAtlasHasEveryButton) {
    for (const char* atlas : {"Apple", "Keyboard", "Playstation", "Switch", "Xbox"}) {
        std::vector<std::string_view> names{"A", "B", "X", "Y", "blank"};
        for (const InputManager::Button button : engine::EnumValues<InputManager::Button>()) {
            // Values up to Context2 are drawn with the letter sprites listed above, so just the
            // later ones are looked up by their enum name.
            if (button > InputManager::Button::Context2) {
                names.push_back(engine::EnumName(button));
            }
        }

        for (const std::string_view name : names) {
            EXPECT_TRUE(AtlasCache::getAtlasSprite(atlas, name)) << atlas << ' ' << name;
        }
    }
}

class Enablers : public Glyphs {
protected:
    Node* Build(std::string_view components) {
        // Doubled braces are how fmt writes a single one. The order of the children matters,
        // because Shown reads "on" as child 0 and "off" as child 1.
        return stage.Build(
            fmt::format(R"({{{}, "children": [{{"id": "on"}}, {{"id": "off"}}]}})", components));
    }

    static std::pair<bool, bool> Shown(const Node* node) {
        return {node->Child(0)->IsActive(), node->Child(1)->IsActive()};
    }
};

TEST_F(Enablers, FollowTheDeviceStyle) {
    // "Mouse" also accepts touch unless mouseIsTouch is false, but "Touch" does not accept the
    // mouse. With invert, a style that does not match turns the enable list on.
    const std::tuple<std::string_view, Style, bool> cases[] = {
        {R"("enabledStyle": "Mouse")", Style::Touch, true},
        {R"("enabledStyle": "Mouse", "mouseIsTouch": false)", Style::Touch, false},
        {R"("enabledStyle": "Touch")", Style::Mouse, false},
        {R"("enabledStyle": "MouseKeyboard")", Style::Keyboard, false},
        {R"("enabledStyle": "Mouse", "invert": true)", Style::Xbox, true},
        {R"("enabledStyle": "Xbox", "invert": true)", Style::Xbox, false},
    };

    for (const auto& [fields, style, on] : cases) {
        // No case uses Sony, so starting from it makes the later SetStyle a real change that the
        // finished node has to follow.
        input.SetStyle(Style::Sony);
        const Node* node = Build(fmt::format(
            R"("ControlsEnabler": {{{}, "enableList": ["$on"], "disableList": ["$off"]}})", fields));
        input.SetStyle(style);
        EXPECT_EQ(Shown(node), std::pair(on, !on)) << fields;
    }
}

TEST_F(Enablers, FollowThePlatformAndSwapWhenDisabled) {
    constexpr std::string_view ForPhones =
        R"("PlatformEnabler": {"platforms": ["MOBILE"], "enableObjects": ["$on"], "disableObjects": ["$off"]})";
    EXPECT_EQ(Shown(Build(ForPhones)), std::pair(false, true));

    // The stage's first size does not count as MOBILE, but this one does. The node is built after
    // the resize, so its starting state is what gets checked.
    stage.Resize({2400, 1080});
    Node* node = Build(ForPhones);
    EXPECT_EQ(Shown(node), std::pair(true, false));

    node->Get<PlatformEnabler>()->SetEnabled(false);
    // Disabling the component swaps the two lists instead of leaving them as they were.
    EXPECT_EQ(Shown(node), std::pair(false, true));
}

TEST_F(Enablers, FollowAStateOnlyWhileEnabled) {
    EXPECT_TRUE(Shown(Build(R"("ObjectStateEnabler": {"targets": ["$on"]})")).first);

    Node* node = Build(R"("SwitchedState": {}, "ObjectStateEnabler": {"targets": ["$on"]})");
    node->Get<SwitchedState>()->Allow(false);
    EXPECT_FALSE(Shown(node).first);

    node->Get<ObjectStateEnabler>()->SetEnabled(false);
    // The enabler is off by now, so the allowed state must not bring the target back.
    node->Get<SwitchedState>()->Allow(true);
    EXPECT_FALSE(Shown(node).first);
}

} // namespace
} // namespace ostrel
