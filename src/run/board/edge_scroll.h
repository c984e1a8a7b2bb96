#pragma once

#include "engine/core/math.h"

namespace ostrel {

/// The part of the screen in which a carried card leaves the map still. `margin` is a share of the width, on
/// all four sides; `bottomMargin` is a share of the height, and keeps the hand clear.
engine::Rect DragLimitRect(engine::Vec2 screen, float margin, float bottomMargin);

/// Which way the map slides to show what lies beyond the pointer.
engine::Vec2 EdgeScrollDirection(const engine::Rect& limit, engine::Vec2 pointer);

} // namespace ostrel
