/*
 * Maps a share of time to a share of progress, deriving each out and in-out curve from its in
 * curve.
 */
#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// Overshoots by a tenth.
constexpr float BackPull = 1.70158f;

constexpr std::array<float (*)(float), 7> InCurves = {
    [](float t) { return 1.0f - std::cos(t * Pi / 2.0f); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10.0f * (t - 1.0f)); },
    [](float t) { return t * t * ((BackPull + 1.0f) * t - BackPull); },
    [](float t) { return t * t * std::abs(std::sin(t * t * 2.5f * Pi)); },
};

} // namespace

float Eased(Ease ease, float t) {
    // The ends are settled before a curve runs, because some miss them: the exponential one gives
    // 2^-10 at 0.
    if (t >= 1.0f) {
        return 1.0f;
    }
    if (t <= 0.0f || ease == Ease::Step) {
        return 0.0f;
    }
    if (ease == Ease::Linear) {
        return t;
    }

    // OutCubic is 7 places after InSine: 7 / 3 = 2 picks the cubic curve and 7 % 3 = 1 the out
    // form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = InCurves[index / 3];
    switch (index % 3) {
    case 0:
        return in(t);
    case 1:
        return 1.0f - in(1.0f - t);
    default:
        return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
    }
}

} // namespace engine
