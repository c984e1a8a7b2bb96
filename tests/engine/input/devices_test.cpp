/*
 * Feeds raw input events to Devices in batches and reads back the state after each step. Button
 * changes that arrive together are spread over several steps, so that code looking once a step
 * misses none. A touch holds the pointer against the mouse until it ends, and typed text and keys
 * come out in order.
 */
#include "engine/input/devices.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Devices, AQuickDoubleClickTakesFourStepsAndKeepsItsPlaces) {
    Devices devices;
    // Each step takes in at most one button change, with the moves before it: down at 10, up at
    // 10, down at 20, up at 30. The final move to 40 is left for a fifth step.
    devices.Step({MouseMoved{{10, 10}}, MouseButtonChanged{true}, MouseButtonChanged{false},
                  MouseMoved{{20, 20}}, MouseButtonChanged{true}, MouseMoved{{30, 30}},
                  MouseButtonChanged{false}, MouseMoved{{40, 40}}});

    for (const auto& [down, x] : {std::pair{true, 10.0f}, {false, 10.0f}, {true, 20.0f}, {false, 30.0f}}) {
        EXPECT_EQ(devices.Pointer().Pressed(), down);
        EXPECT_EQ(devices.Pointer().Released(), !down);
        EXPECT_EQ(devices.Pointer().position.x, x);
        devices.Step({});
    }

    EXPECT_FALSE(devices.Pointer().Released());
    EXPECT_EQ(devices.Pointer().position.x, 40.0f);
}

TEST(Devices, NeitherASecondFingerNorTheMouseDisturbsATouch) {
    Devices devices;
    devices.Step({TouchChanged{TouchPhase::Began, {5, 5}, 1}});
    devices.Step(
        {TouchChanged{TouchPhase::Began, {90, 90}, 2}, MouseMoved{{70, 70}}, MouseButtonChanged{true}});
    devices.Step({MouseButtonChanged{false}});
    EXPECT_TRUE(devices.Pointer().isTouch && devices.Pointer().down && !devices.Pointer().changed);
    EXPECT_EQ(devices.Pointer().position, Vec2(5, 5));

    // The pointer still counts as a touch in the step of its release, and only then goes back to
    // the mouse, whose moves were followed meanwhile. Finger 2 does not take over.
    devices.Step({TouchChanged{TouchPhase::Ended, {6, 6}, 1}, MouseMoved{{71, 71}}});
    EXPECT_TRUE(devices.Pointer().isTouch && devices.Pointer().Released());

    devices.Step(
        {TouchChanged{TouchPhase::Moved, {91, 91}, 2}, TouchChanged{TouchPhase::Ended, {91, 91}, 2}});
    EXPECT_FALSE(devices.Pointer().isTouch || devices.Pointer().changed);
    EXPECT_EQ(devices.Pointer().position, Vec2(71, 71));
}

TEST(Devices, KeystrokesKeepTheirOrderTheirRepeatsAndTheirModifier) {
    Devices devices;
    devices.Step({TextTyped{"é"}, KeyChanged{Key::Backspace, true}, KeyChanged{Key::Backspace, true}});
    EXPECT_EQ(devices.Keystrokes(), (std::vector<Keystroke>{"é", Key::Backspace, Key::Backspace}));

    devices.Step({KeyChanged{Key::LeftCtrl, true}});
    // Both releases wait for the next step, otherwise a quick Ctrl+V inside one step would show
    // neither V pressed nor Ctrl held.
    devices.Step({KeyChanged{Key::V, true}, KeyChanged{Key::LeftCtrl, false}, KeyChanged{Key::V, false}});
    EXPECT_TRUE(devices.KeyState(Key::V).Pressed() && devices.ShortcutHeld());

    devices.Step({});
    EXPECT_FALSE(devices.KeyState(Key::V).down || devices.ShortcutHeld());
}

} // namespace
} // namespace engine
