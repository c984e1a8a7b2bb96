#pragma once

#include "engine/core/math.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace engine {

/// Compares what a pixel probe found with a colour, allowing for rounding. Opacity plays no part.
inline testing::AssertionResult LooksLike(Color found, Color wanted, float tolerance = 0.02f) {
    const Vec3 gap = glm::abs(Vec3(found.r - wanted.r, found.g - wanted.g, found.b - wanted.b));
    if (std::max({gap.r, gap.g, gap.b}) <= tolerance) {
        return testing::AssertionSuccess();
    }

    return testing::AssertionFailure()
           << fmt::format("the pixel is ({:.2f}, {:.2f}, {:.2f})", found.r, found.g, found.b);
}

} // namespace engine
