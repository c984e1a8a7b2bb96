#pragma once

#include "engine/render/batcher.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_textures.h"
#include "engine/render/renderer.h"

#include <map>

namespace engine {

/// Draws with OpenGL ES 3 into whatever frame buffer is bound. One context must be current for all of its
/// life.
class GlRenderer final : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec2 part;
        Vec2 edge;
        std::array<std::uint8_t, 4> tint;

        /// The texture's slot in its call, and whether it holds distances.
        std::array<std::uint8_t, 2> sampling;
    };

    void Draw(const DrawList& list, Int2 pixels) override;

    void UploadVertices(const DrawList& list);
    void ReserveIndices(size_t quadCount);
    void Apply(const DrawList& list, const Batcher::Batch& batch, Int2 pixels);

    /// Gives the units after the main one the sampler that materials expect, or takes it away for the pages.
    void UseRepeatingSampler(bool used);
    const GlProgram& ProgramFor(const std::shared_ptr<const Shader>& shader);

    GlTextures textures;
    GlProgram pagesProgram;

    /// By source, so that a shader that is released and loaded again is not compiled again.
    std::map<std::string, GlProgram> programs;

    Batcher batcher;
    std::vector<Vertex> vertices;
    size_t indexedQuads = 0;

    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    unsigned repeatingSampler = 0;
    bool repeatingSamplerBound = false;
};

} // namespace engine
