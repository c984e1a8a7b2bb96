#include "engine/platform/display.h"

#include <algorithm>

namespace engine {
namespace {

/// A minimised window may report no size at all.
Vec2 RealSize(const Display& display) {
    return glm::max(display.pixels, Int2(1));
}

} // namespace

Vec2 Display::LogicalSize() const {
    const Vec2 real = RealSize(*this);
    const Vec2 stretch = ReferenceSize / real;
    return glm::round(real * std::max(stretch.x, stretch.y));
}

Rect Display::SafeArea() const {
    const Vec2 size = LogicalSize();
    const Vec2 scale = size / RealSize(*this);
    return {Vec2(insetMin) * scale, size - Vec2(insetMax) * scale};
}

} // namespace engine
