#pragma once

namespace engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Enter, NumpadEnter, Escape, Backspace, Delete, Tab, Space,
    LeftArrow, RightArrow, UpArrow, DownArrow, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftCommand, RightCommand,
};

/// Face buttons are named for where they sit, whatever is printed on them.
enum class PadButton {
    South, East, West, North,
    LeftShoulder, RightShoulder, Start, Select,
    DpadUp, DpadDown, DpadLeft, DpadRight,
};
// clang-format on

enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

/// The families differ in which face button confirms.
enum class PadFamily { Xbox, Sony, Switch };

enum class DeviceKind { Mouse, Touchscreen, Keyboard, Gamepad };

/// There is one mouse, one touchscreen and one keyboard; gamepads are told apart by their id.
struct Device {
    DeviceKind kind = DeviceKind::Mouse;
    int id = 0;
    PadFamily family = PadFamily::Xbox;

    bool operator==(const Device&) const = default;
};

} // namespace engine
