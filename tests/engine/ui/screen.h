#pragma once

#include "support/stage.h"

namespace engine {

constexpr Vec2 ScreenCentre{960.0f, 540.0f};

/// Puts a comma-separated list of nodes on a canvas that has one unit to the pixel.
inline Node* BuildScreen(Stage& stage, std::string_view children) {
    Node* screen =
        stage.Build(fmt::format(R"({{"Canvas": {{"mode": "Overlay"}}, "children": [{}]}})", children));
    stage.Step();
    return screen;
}

} // namespace engine
