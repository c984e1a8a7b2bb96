#pragma once

#include "engine/render/batcher.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_textures.h"
#include "engine/render/renderer.h"

#include <array>
#include <map>
#include <memory>
#include <unordered_map>

namespace engine {

/// Draws with OpenGL ES 3 into whatever frame buffer is bound. One context must be current for all of its
/// life.
///
/// It keeps the picture in a frame buffer of its own and copies it over, so that a frame in which little
/// moves draws only the part that changed, and copies only that part to a target that kept the last picture:
/// without a graphics card, the whole screen costs much more.
class GlRenderer final : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;

    /// What the copies of the textures still alive take on the graphics card.
    size_t TextureBytes() const { return textures.BytesHeld(); }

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

    PixelArea Draw(const DrawList& list, Int2 pixels, const DrawList* before, bool targetKept) override;

    /// Makes the kept picture `pixels` large; tells whether it had to be made anew.
    bool FitCanvas(Int2 pixels);

    /// In real pixels: where the picture may differ from `before`.
    static PixelArea AreaToDraw(const DrawList& list, Int2 pixels, const DrawList* before);

    /// Also finds, for each texture, the largest share of its size that its quads show.
    void UploadVertices(const DrawList& list, Int2 pixels);
    void ReserveIndices(size_t quadCount);
    void Apply(const DrawList& list, const Batcher::Batch& batch, Int2 pixels, const PixelArea& area);

    /// Gives the units after the main one the sampler that materials expect, or takes it away for the pages.
    void UseRepeatingSampler(bool used);
    const GlProgram& ProgramFor(const std::shared_ptr<const Shader>& shader);
    const GlProgram& PagesProgram(std::uint32_t textures);

    /// For a texture that this frame draws: the share of its full size at which it must be held.
    float ShareShown(const Texture& texture) const;

    GlTextures textures;

    /// By the number of textures a call draws from, made when first needed.
    std::array<std::unique_ptr<GlProgram>, GlProgram::MostPages> pagesPrograms;

    /// By source, so that a shader that is released and loaded again is not compiled again.
    std::map<std::string, GlProgram> programs;

    Batcher batcher;
    std::unordered_map<const Texture*, float> sharesShown;
    std::vector<Vertex> vertices;
    size_t indexedQuads = 0;

    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    unsigned repeatingSampler = 0;
    unsigned canvas = 0;
    unsigned canvasColours = 0;
    Int2 canvasPixels{};
    bool repeatingSamplerBound = false;
};

} // namespace engine
