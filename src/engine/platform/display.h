#pragma once

#include "engine/core/math.h"

namespace engine {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    bool operator==(const DisplayMode&) const = default;
};

/// The surface the game is shown on. Game code counts in logical pixels: those of a 1920 x 1080 screen,
/// origin bottom left, widened or heightened to the surface's shape.
struct Display {
    static constexpr Vec2 ReferenceSize{1920.0f, 1080.0f};

    /// The real size. Only drawing and platform detection should need it.
    Int2 pixels{1920, 1080};
    float dpi = 96.0f;

    /// What notches and rounded corners take from the left and bottom, and the right and top, in real pixels.
    Int2 insetMin{};
    Int2 insetMax{};

    /// Always whole numbers.
    Vec2 LogicalSize() const;

    /// In logical pixels.
    Rect SafeArea() const;

    bool operator==(const Display&) const = default;
};

} // namespace engine
