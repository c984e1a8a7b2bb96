#include "engine/render/gl/gl_program.h"

#include "engine/core/error.h"
#include "engine/render/gl/gl_textures.h"
#include "engine/render/shader_values.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <array>
#include <numeric>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view VertexSource = R"(#version 300 es
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec2 inPart;
layout(location = 3) in vec2 inEdge;
layout(location = 4) in vec4 inTint;
layout(location = 5) in uvec2 inSampling;
uniform vec2 screenSize;
out vec2 uv;
out vec2 part;
flat out vec2 edge;
flat out vec4 tint;
flat out uvec2 sampling;

void main() {
    uv = inUv;
    part = inPart;
    edge = inEdge;
    tint = inTint;
    sampling = inSampling;
    gl_Position = vec4(inPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The bias keeps a picture on its sharper level until it is shown at nearly half that size.
constexpr std::string_view FragmentPrelude = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
in vec2 uv;
in vec2 part;
flat in vec2 edge;
flat in vec4 tint;
flat in uvec2 sampling;
out vec4 pixel;

vec4 Texel() {
    return texture(_MainTex, uv, -0.4);
}

vec4 Shade();

void main() {
    pixel = Shade();
}
#line 1
)";

using Message = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, std::string_view name, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        glDeleteProgram(program);
        throw Error("The shader {} does not compile: {}", name, message.data());
    }
}

} // namespace

// `sampling` holds the unit of the quad's texture and whether it is a distance texture. The derivatives are
// taken before the branches, where they are still defined for every pixel.
//
// A picture is kept on its sharper level until it is shown at nearly half that size, which is what a bias
// of -0.4 would do. The slope of a distance comes from the scale and not from the samples, which lie on both
// sides of a thin stroke.
static_assert(Texture::DistanceRange == 16);
const std::string_view GlProgram::PagesSource = R"(
const float DistanceRange = 16.0;
const float Sharper = 0.757858;
uniform sampler2D pages[8];

vec4 Sample(vec2 dx, vec2 dy) {
    switch (sampling.x) {
    case 0u: return textureGrad(pages[0], uv, dx, dy);
    case 1u: return textureGrad(pages[1], uv, dx, dy);
    case 2u: return textureGrad(pages[2], uv, dx, dy);
    case 3u: return textureGrad(pages[3], uv, dx, dy);
    case 4u: return textureGrad(pages[4], uv, dx, dy);
    case 5u: return textureGrad(pages[5], uv, dx, dy);
    case 6u: return textureGrad(pages[6], uv, dx, dy);
    default: return textureGrad(pages[7], uv, dx, dy);
    }
}

vec2 PageSize() {
    switch (sampling.x) {
    case 0u: return vec2(textureSize(pages[0], 0));
    case 1u: return vec2(textureSize(pages[1], 0));
    case 2u: return vec2(textureSize(pages[2], 0));
    case 3u: return vec2(textureSize(pages[3], 0));
    case 4u: return vec2(textureSize(pages[4], 0));
    case 5u: return vec2(textureSize(pages[5], 0));
    case 6u: return vec2(textureSize(pages[6], 0));
    default: return vec2(textureSize(pages[7], 0));
    }
}

vec4 Shade() {
    vec2 dx = dFdx(uv);
    vec2 dy = dFdy(uv);
    if (sampling.y == 0u) {
        return Sample(dx * Sharper, dy * Sharper) * tint;
    }

    float inside = Sample(dx, dy).r - 128.0 / 255.0 + edge.x;
    float perPixel = length(dx * PageSize()) / DistanceRange;
    float ramp = clamp(perPixel + edge.y, 0.001, 1.0 - 2.0 * edge.x);
    return tint * clamp(inside / ramp + 0.5, 0.0, 1.0);
}
)";

GlProgram::GlProgram(std::string_view name, std::string_view source) : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, name, std::string(VertexSource));
    Attach(program, GL_FRAGMENT_SHADER, name, std::string(FragmentPrelude).append(source));
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        Message message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        glDeleteProgram(program);
        throw Error("The shader {} does not link: {}", name, message.data());
    }

    FindUniforms();
}

GlProgram::~GlProgram() {
    glDeleteProgram(program);
}

void GlProgram::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);

    for (GLint i = 0; i < count; ++i) {
        Message name{};
        GLint arraySize = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, name.size(), nullptr, &arraySize, &type, name.data());

        Uniform uniform{name.data(), glGetUniformLocation(program, name.data()), type};
        if (uniform.name == "screenSize") {
            screenSizeLocation = uniform.location;
        } else if (uniform.name == "pages[0]") {
            std::vector<GLint> units(arraySize);
            std::iota(units.begin(), units.end(), MainUnit);
            glUseProgram(program);
            glUniform1iv(uniform.location, arraySize, units.data());
        } else if (uniform.name != "_MainTex") {
            uniforms.push_back(std::move(uniform));
        }
    }
}

void GlProgram::Use(Vec2 screenSize, const ShaderValues& values, GlTextures& textures) const {
    glUseProgram(program);
    glUniform2f(screenSizeLocation, screenSize.x, screenSize.y);

    int unit = MainUnit;
    for (const Uniform& uniform : uniforms) {
        const ShaderValues::Value* value = values.Find(uniform.name);

        if (uniform.type == GL_FLOAT) {
            glUniform1f(uniform.location, values.Float(uniform.name));
        } else if (uniform.type == GL_FLOAT_VEC4) {
            const Color* given = std::get_if<Color>(value);
            const Color color = given ? *given : Color{};
            glUniform4f(uniform.location, color.r, color.g, color.b, color.a);
        } else if (uniform.type == GL_SAMPLER_2D) {
            const auto* given = std::get_if<std::shared_ptr<const Texture>>(value);
            textures.Bind(given && *given ? **given : Texture::White(), ++unit);
            glUniform1i(uniform.location, unit);
        }
    }
}

} // namespace engine
