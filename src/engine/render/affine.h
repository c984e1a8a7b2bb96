#pragma once

#include "engine/core/math.h"

#include <optional>

namespace engine {

/// A mapping of the plane: what is left of a pose once depth is dropped, which is all that the camera sees.
struct Affine {
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};
    Vec2 origin{};

    static Affine Flatten(const Mat4& pose) { return {Vec2(pose[0]), Vec2(pose[1]), Vec2(pose[3])}; }

    Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }

    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }

    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::FromCentre(*this * rect.Centre(), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
    }

    /// Nothing when the plane is squeezed to a line, as it is for a card seen edge on.
    std::optional<Affine> Inverse() const {
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (!std::isnormal(area)) {
            return std::nullopt;
        }

        Affine inverse{Vec2(yAxis.y, -xAxis.y) / area, Vec2(-yAxis.x, xAxis.x) / area};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

} // namespace engine
