#pragma once

#include "engine/core/math.h"

#include <string>

namespace engine {
class Node;
}

namespace ostrel::QorvUtil {

constexpr engine::Color Black{0.2196079f, 0.2196079f, 0.2196079f, 1.0f};
constexpr engine::Color Red{0.7830189f, 0.01654265f, 0.0f, 1.0f};
constexpr engine::Color Blue{0.1372549f, 0.4980392f, 0.7411765f, 1.0f};
constexpr engine::Color Gold{0.7450981f, 0.5803922f, 0.1960784f, 1.0f};
constexpr engine::Color DarkGrey{0.25f, 0.25f, 0.25f, 1.0f};
constexpr engine::Color MidGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color LightGrey{0.75f, 0.75f, 0.75f, 1.0f};

/// Whether this build has the developer tools.
bool CheatsEnabled();

void ChangeLayer(engine::Node* node, const std::string& layer, bool doChildren);

/// Carries a value from one range over to another, without clamping.
constexpr float Remap(float value, float min1, float max1, float min2, float max2) {
    return ((value - min1) * (max2 - min2)) / (max1 - min1) + min2;
}

} // namespace ostrel::QorvUtil
