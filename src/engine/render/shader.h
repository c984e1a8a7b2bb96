#pragma once

#include "engine/core/schema.h"

namespace engine {

/// The part of a fragment shader that decides a pixel's colour: GLSL that defines `vec4 Shade()`.
struct Shader : Record {
    static void Describe(Schema<Shader>& schema) { schema.Required("source", &Shader::source); }

    std::string source;
};

} // namespace engine
