#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GlTextures;
class ShaderValues;

/// A compiled shader.
class GlProgram {
public:
    /// The inputs of the vertex shader.
    enum Attribute : unsigned { Position, Uv, Part, Edge, Tint, Sampling };

    /// The texture unit of the quads' own texture. A material's textures take the ones after it.
    static constexpr int MainUnit = 0;
    static constexpr int UnitCount = 4;

    /// How much the derivatives of a picture's coordinates are scaled before its level is chosen, as a bias
    /// of -0.4 would: a picture is kept on its sharper level until it is shown at nearly half that size.
    static constexpr float SharperLevels = 0.757858f;

    /// The most textures that a call for quads without a material draws from.
    static constexpr std::uint32_t MostPages = 8;

    /// For quads without a material: pictures and distance textures alike, from `textures` textures (1 to
    /// MostPages), one to a unit.
    static std::string PagesSource(std::uint32_t textures);

    /// `source` defines `vec4 Shade()`. Throws an Error with the name and the compiler's words.
    GlProgram(std::string_view name, std::string_view source);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// A number that the values lack is zero; a colour or a texture is white.
    void Use(Vec2 screenSize, const ShaderValues& values, GlTextures& textures) const;

private:
    struct Uniform {
        std::string name;
        int location = 0;
        unsigned type = 0;
    };

    void FindUniforms();

    unsigned program = 0;
    int screenSizeLocation = 0;
    std::vector<Uniform> uniforms;
};

} // namespace engine
