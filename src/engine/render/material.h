#pragma once

#include "engine/render/shader_values.h"

namespace engine {

struct Shader;

/// A shader and the values it draws with. A loaded one is constant: copy it to change it.
struct Material {
    /// Null draws as if there were no material.
    std::shared_ptr<const Shader> shader;
    ShaderValues values;
};

using MaterialPtr = std::shared_ptr<const Material>;

} // namespace engine
