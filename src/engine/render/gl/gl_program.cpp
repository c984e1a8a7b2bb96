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
//
// Drawing in software takes every branch for every pixel, so a call samples as many textures as its program
// has cases: each count of textures has a program of its own, and pictures and distances share one sample.
static_assert(Texture::DistanceRange == 16);
std::string GlProgram::PagesSource(std::uint32_t textures) {
    if (textures < 1 || textures > MostPages) {
        throw Error("A call draws from 1 to {} textures, not {}", MostPages, textures);
    }

    // Each of the two switches picks what `expression` gives for the quad's own texture, `{}` standing for
    // it.
    const auto pick = [textures](std::string_view expression) {
        const auto of = [&](std::uint32_t page) {
            return fmt::format(fmt::runtime(expression), fmt::format("pages[{}]", page));
        };
        if (textures == 1) {
            return fmt::format("    return {};\n", of(0));
        }

        std::string cases = "    switch (sampling.x) {\n";
        for (std::uint32_t page = 0; page + 1 < textures; ++page) {
            cases += fmt::format("    case {}u: return {};\n", page, of(page));
        }
        return cases + fmt::format("    default: return {};\n    }}\n", of(textures - 1));
    };

    return fmt::format(R"(
const float DistanceRange = 16.0;
const float Sharper = {};
uniform sampler2D pages[{}];

vec4 Sample(vec2 dx, vec2 dy) {{
{}}}

vec2 PageSize() {{
{}}}

vec4 Shade() {{
    bool isDistance = sampling.y != 0u;
    float scale = isDistance ? 1.0 : Sharper;
    vec2 dx = dFdx(uv);
    vec4 texel = Sample(dx * scale, dFdy(uv) * scale);
    if (!isDistance) {{
        return texel * tint;
    }}

    float inside = texel.r - 128.0 / 255.0 + edge.x;
    float perPixel = length(dx * PageSize()) / DistanceRange;
    float ramp = clamp(perPixel + edge.y, 0.001, 1.0 - 2.0 * edge.x);
    return tint * clamp(inside / ramp + 0.5, 0.0, 1.0);
}}
)",
                       SharperLevels, textures, pick("textureGrad({}, uv, dx, dy)"),
                       pick("vec2(textureSize({}, 0))"));
}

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
