#pragma once

#include "engine/core/math.h"

namespace ostrel {

/// Where an item of a carousel lies.
struct CaroselPlace {
    static CaroselPlace InRow(int index, int count);

    /// `offset` counts the places to the right of the centre.
    static CaroselPlace InFan(int offset);
    static CaroselPlace Overlapped(int index, int count);

    engine::Vec2 position{};
    float degrees = 0.0f;
    float scale = 1.0f;
};

} // namespace ostrel
