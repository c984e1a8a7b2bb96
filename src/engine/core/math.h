#pragma once

#include <glm/glm.hpp>

namespace engine {

// These are not zeroed by default: write `Vec2 offset{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Mat4 = glm::mat4;

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& by) const { return {r * by.r, g * by.g, b * by.b, a * by.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle; y points up, so `min` is its bottom left corner.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect FromCorner(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static Rect FromCentre(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }

    /// The left and bottom edges belong to the rectangle, the other two do not.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    bool Overlaps(const Rect& other) const {
        return other.max.x > min.x && other.min.x < max.x && other.max.y > min.y && other.min.y < max.y;
    }

    bool operator==(const Rect&) const = default;
};

/// Unlike std::clamp this is defined for crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// `t` is held between 0 and 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// The shortest signed turn from one angle to another, in degrees.
float DeltaAngle(float from, float to);

/// Rounds to the nearest whole number, and a half to the even one.
int RoundToInt(float value);

} // namespace engine
