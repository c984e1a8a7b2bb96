/*
 * Checks the input service's pointer state, claims, one-shot hooks, locks, style changes, cursor
 * image and text field handling. Events go in through InputFixture::Step, and many checks run
 * inside its callback, because a press, a release or a claim holds for a single step and is gone
 * by the next.
 */
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_input.h"
#include "interaction/input/input_fixture.h"

namespace ostrel {
namespace {

using engine::MouseButtonChanged;
using engine::MouseMoved;
using engine::TouchChanged;
using engine::TouchPhase;
using engine::Vec2;
using Events = std::vector<engine::DeviceEvent>;

const Events TouchDown{TouchChanged{TouchPhase::Began, {30, 40}}};
const Events TouchUp{TouchChanged{TouchPhase::Ended, {30, 40}}};
// The move comes first, so the press already happens at the new place. Releasing carries no
// position, and the pointer stays where it was.
const Events MouseDown{MouseMoved{{500, 600}}, MouseButtonChanged{true}};
const Events MouseUp{MouseButtonChanged{false}};

using InputService = InputFixture;

TEST_F(InputService, ThePointerIsTheFingerOrTheMouseWhicheverWasUsedLast) {
    const auto expect = [&](Vec2 place, bool pressed, bool down, bool released) {
        // The expected values are copied, since the returned lambda runs after this call's
        // parameters are gone.
        return [=, this] {
            EXPECT_EQ(input.MousePosition(), place);
            EXPECT_EQ(input.MousePressedThisFrame(true), pressed);
            EXPECT_EQ(input.MousePressed(), down);
            EXPECT_EQ(input.MouseReleasedThisFrame(true), released);
        };
    };

    // Touch comes twice, so that the switch back from mouse to finger is tested too. The four
    // steps are press, hold, release and rest, and the place has to survive the last one.
    for (const auto& [down, up, place] : {std::tuple{TouchDown, TouchUp, Vec2(30, 40)},
                                          {MouseDown, MouseUp, Vec2(500, 600)},
                                          {TouchDown, TouchUp, Vec2(30, 40)}}) {
        Step(down, expect(place, true, true, false));
        Step({}, expect(place, false, true, false));
        Step(up, expect(place, false, false, true));
        Step({}, expect(place, false, false, false));
    }
}

TEST_F(InputService, AClaimLastsForOneStep) {
    Step(MouseDown, [&] {
        input.ClaimClick();
        // Passing true hides a press that has been claimed; passing false reports it regardless.
        EXPECT_FALSE(input.MousePressedThisFrame(true));
        EXPECT_TRUE(input.MousePressedThisFrame(false));
    });
    Step(MouseUp, [&] { EXPECT_TRUE(input.MouseReleasedThisFrame(true)); });
}

TEST_F(InputService, ThePressThatBringsBackTheFocusDoesNotCount) {
    Step({engine::FocusChanged{false}});
    // Focus and touch arrive in the same step. Passing false rules out a claim as the reason why
    // the press is missing.
    Step({engine::FocusChanged{true}, TouchDown[0]},
         [&] { EXPECT_FALSE(input.MousePressedThisFrame(false)); });
    Step(TouchUp);
    Step(TouchDown, [&] { EXPECT_TRUE(input.MousePressedThisFrame(false)); });
}

TEST_F(InputService, AnOverrideClaimsATapAndFiresWhenItEnds) {
    int fired = 0;
    input.SubmitOverrideCallback.Add([&] { ++fired; });
    const auto expectClaimed = [&] { EXPECT_TRUE(input.ClaimedThisFrame()); };

    Step(MouseDown, expectClaimed);
    EXPECT_EQ(fired, 0);
    Step(MouseUp, expectClaimed);
    EXPECT_EQ(fired, 1);

    // The override is used up by now, so a further press is not claimed.
    Step(MouseDown, [&] { EXPECT_FALSE(input.ClaimedThisFrame()); });
}

TEST_F(InputService, TheNextClickHookWaitsForALaterPressAndFiresOnce) {
    int fired = 0;
    // The hook is set while a press is being handled, and that press must not set it off. The next
    // one does, even though it gets claimed.
    Step(TouchDown, [&] { input.SetNextClickCallback([&] { ++fired; }); });
    Step(TouchUp);
    EXPECT_EQ(fired, 0);

    Step(TouchDown, [&] { input.ClaimClick(); });
    EXPECT_EQ(fired, 1);

    Step(TouchUp);
    Step(TouchDown);
    EXPECT_EQ(fired, 1);
}

TEST_F(InputService, OneUnlockEndsAnyNumberOfLocks) {
    Show({InputReceiver::Title});
    int fired = 0;
    input.inputUnlockCallback.Add([&] { ++fired; });
    // Nothing is locked yet, so this must not fire the callback.
    input.Unlock();
    EXPECT_EQ(fired, 0);

    input.Lock();
    input.Lock();
    Press(Key::Enter);
    input.Unlock();
    Press(Key::Enter);
    // The callback already ran at the first unlock and is not called for this second round, which
    // is why the count stays at 1.
    input.Lock();
    input.Unlock();

    EXPECT_EQ(fired, 1);
    EXPECT_EQ(calls, Calls{"Title submit"});
}

TEST_F(InputService, AMovingMouseKeepsOtherDevicesOut) {
    Show({InputReceiver::Battle});
    using Changes = std::vector<std::pair<Style, Style>>;
    Changes changes;
    InputManager::onInputStyleChange.Add(&input,
                                         [&](Style now, Style before) { changes.emplace_back(now, before); });

    Step({MouseMoved{{10, 10}}});
    // The first E follows directly on the mouse movement and is dropped. The second gets through
    // and takes the style away from the mouse.
    Press(Key::E);
    EXPECT_EQ(calls, Calls{});
    EXPECT_TRUE(stage.GetHost().cursorVisible);

    Press(Key::E);
    EXPECT_EQ(calls, Calls{"Battle button Context1"});
    EXPECT_FALSE(stage.GetHost().cursorVisible);

    // The pairs hold the new style and then the old. A forced report gives the current style as
    // both.
    input.ForceStyleInvoke();
    EXPECT_EQ(
        changes,
        (Changes{{Style::Mouse, Style::Touch}, {Style::Touch, Style::Mouse}, {Style::Touch, Style::Touch}}));
}

TEST_F(InputService, TheCursorImageIsCutFromItsPageForTheMouseOnly) {
    auto sprite = engine::Sprite::Whole(engine::Texture::Blank({128, 64}, engine::Texture::Format::Rgba));
    // On a page of 128 by 64, u runs from 32 to 64 and v from 48 down to 8. The cut therefore
    // starts at the smaller v, giving corner (32, 8) and size 32 by 40.
    sprite->uv = {{0.25f, 0.75f}, {0.5f, 0.125f}};
    InputManager withCursor(*this, sprite);
    const std::optional<engine::CursorImage>& shown = stage.GetHost().cursorImage;

    withCursor.CheckLastDevice({engine::DeviceKind::Mouse});
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->corner, engine::Int2(32, 8));
    EXPECT_EQ(shown->size, engine::Int2(32, 40));

    withCursor.CheckLastDevice({engine::DeviceKind::Touchscreen});
    EXPECT_FALSE(shown);
}

TEST_F(InputService, OnlyATextFieldStaysSelectedAndItKeepsTheKeysToItself) {
    Show({InputReceiver::Battle});
    engine::UiInput& ui = stage.GetEngine().Ui();
    ui.Select(stage.Instantiate("UI/Button"));
    Step();
    EXPECT_EQ(ui.Selected(), nullptr);

    engine::Node* field = stage.Instantiate("UI/TextField");
    ui.Select(field);
    Press(Key::E);
    Press(Key::W);
    // West gives the same entry as E would, so an E that slipped past the field would show up as a
    // second line.
    Press(engine::PadButton::West);

    EXPECT_EQ(ui.Selected(), field);
    EXPECT_EQ(calls, Calls{"Battle button Context1"});
}

} // namespace
} // namespace ostrel
