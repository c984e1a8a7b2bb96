#pragma once

#include <string>

namespace engine {

/// The part of a fragment shader that decides a pixel's colour: GLSL that defines `vec4 Shade()`.
struct Shader {
    std::string Name() const { return {}; }
    std::string source;
};

} // namespace engine
