/*
 * Tells the map which way to slide while a pointer leaves a central area.
 */
#include "run/board/edge_scroll.h"

namespace ostrel {

namespace {

float Inwards(float value, float low, float high) {
    if (value < low) {
        return 1.0f;
    }
    // A value exactly on either bound counts as inside and gives 0, so the map rests there.
    return value > high ? -1.0f : 0.0f;
}

} // namespace

engine::Rect DragLimitRect(engine::Vec2 screen, float margin, float bottomMargin) {
    const float inset = margin * screen.x;
    return {{inset, inset + bottomMargin * screen.y}, screen - inset};
}

engine::Vec2 EdgeScrollDirection(const engine::Rect& limit, engine::Vec2 pointer) {
    return {Inwards(pointer.x, limit.min.x, limit.max.x), Inwards(pointer.y, limit.min.y, limit.max.y)};
}

} // namespace ostrel
