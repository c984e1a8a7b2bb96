/*
 * Wraps an angle difference into (-180, 180], so 350 to 10 gives 20, and rounds floats.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {

float DeltaAngle(float from, float to) {
    const float turn = std::remainder(to - from, 360.0f);
    return turn == -180.0f ? 180.0f : turn;
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

} // namespace engine
