#pragma once

#include "engine/core/math.h"
#include "engine/input/controls.h"

#include <string>
#include <variant>

namespace engine {

// Positions are in logical pixels, and y points up for the wheel and the sticks too.

struct MouseMoved {
    Vec2 position{};
};

/// The left button: the others do nothing.
struct MouseButtonChanged {
    bool down = false;
};

/// In notches.
struct WheelTurned {
    Vec2 amount{};
};

enum class TouchPhase { Began, Moved, Ended };

struct TouchChanged {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    long long finger = 0;
};

/// A key that is held repeats its `down`.
struct KeyChanged {
    Key key = Key::A;
    bool down = false;
};

struct TextTyped {
    std::string text;
};

/// What the input method shows while a word is still being put together.
struct TextComposed {
    std::string text;
};

struct PadButtonChanged {
    Device pad{DeviceKind::Gamepad};
    PadButton button = PadButton::South;
    bool down = false;
};

/// Sticks run from -1 to 1, triggers from 0 to 1.
struct PadAxisMoved {
    Device pad{DeviceKind::Gamepad};
    PadAxis axis = PadAxis::LeftX;
    float value = 0.0f;
};

struct PadRemoved {
    Device pad{DeviceKind::Gamepad};
};

struct FocusChanged {
    bool focused = true;
};

struct QuitAsked {};

using DeviceEvent =
    std::variant<MouseMoved, MouseButtonChanged, WheelTurned, TouchChanged, KeyChanged, TextTyped,
                 TextComposed, PadButtonChanged, PadAxisMoved, PadRemoved, FocusChanged, QuitAsked>;

} // namespace engine
