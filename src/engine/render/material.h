#pragma once

#include "engine/core/record.h"
#include "engine/render/shader_values.h"

namespace engine {

struct Shader;

template <class T>
class Schema;

/// A shader and the values it draws with. A loaded one is constant: copy it to change it.
struct Material : Record {
    static void Describe(Schema<Material>& schema);

    /// Null draws as if there were no material.
    std::shared_ptr<const Shader> shader;
    ShaderValues values;
};

using MaterialPtr = std::shared_ptr<const Material>;

} // namespace engine
