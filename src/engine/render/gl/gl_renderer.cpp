/*
 * Turns a draw list into GL calls: first the changed pixels are worked out, then the batcher
 * groups the quads, their corners go up as one vertex stream, and each batch is drawn with its own
 * program, textures and clip. The upload pass also records how large each texture is shown, and
 * the batches read those shares when they bind textures, so it must run after the batcher and
 * before any batch. The buffers, attributes and blending set up on construction stay in force from
 * frame to frame, as drawing doesn't set them again.
 */
#include "engine/render/gl/gl_renderer.h"

#include "engine/render/shader.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};
constexpr std::uint32_t CornerCount = 4;

/// OpenGL takes offsets into its buffers as pointers.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// The share of its full size at which the quad's texture must be held, `texels` large, at `scale` real
/// pixels to a logical one. From the whole, the driver takes the full-size level up to a span of the square
/// root of 2 texels to a pixel and the second level beyond that, so no quad is ever shown with fewer texels
/// to a pixel than that level gives at that span. A copy held at a share of the size shows that share of the
/// span, and need be no larger than keeps the quad at those texels or more.
///
/// The level is chosen by how many texels a pixel spans, which the standard lets be as small as the largest
/// of the derivatives, so this takes that for each of the quad's two triangles.
float ShareOfQuad(const DrawList::ScreenQuad& quad, Vec2 texels, Vec2 scale) {
    // A little more than the square root of 2 makes up for rounding.
    constexpr float SecondLevelFrom = 1.4142136f * 1.01f;
    // About 0.94. A quad showing 300 texels over 250 pixels has a span of 1.2 and gets a share of
    // 0.94 / 1.2, about 0.79.
    constexpr float FewestTexelsToAPixel = SecondLevelFrom / GlProgram::SharperLevels / 2.0f;

    const auto uvs = Quad::CornersOf(quad.uv);
    constexpr std::array<std::array<size_t, 3>, 2> Triangles{{{0, 1, 2}, {0, 2, 3}}};
    float share = 0.0f;
    for (const auto& [a, b, c] : Triangles) {
        // The columns are two edges of the triangle in pixels. Below, the same edges in texels
        // times the inverse of this give the texels crossed for a step of one pixel in x and in y.
        const glm::mat2 onScreen((quad.corners[b] - quad.corners[a]) * scale,
                                 (quad.corners[c] - quad.corners[a]) * scale);
        // A triangle without area covers no pixels and has no inverse. If both are like this the
        // share stays 0, which sets no demand on the texture's size.
        if (std::abs(glm::determinant(onScreen)) < 1e-6f) {
            continue;
        }

        const glm::mat2 inTexels((uvs[b] - uvs[a]) * texels, (uvs[c] - uvs[a]) * texels);
        const glm::mat2 perPixel = inTexels * glm::inverse(onScreen);
        const float span = std::max({std::abs(perPixel[0][0]), std::abs(perPixel[0][1]),
                                     std::abs(perPixel[1][0]), std::abs(perPixel[1][1])});
        // The larger share of the two triangles wins. A span of 0, where the whole triangle shows
        // a single point of the texture, takes the full size instead of dividing by zero.
        share = std::max(share, span > 0.0f ? std::min(FewestTexelsToAPixel / span, 1.0f) : 1.0f);
    }
    return share;
}

} // namespace

// A batch's texture count picks an entry of pagesPrograms, which has MostPages places.
static_assert(Batcher::TexturesPerCall <= GlProgram::MostPages);

GlRenderer::GlRenderer() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);

    const auto describe = [](GlProgram::Attribute attribute, int count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Types other than float are normalized, so a tint byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
    };
    describe(GlProgram::Position, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(GlProgram::Uv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(GlProgram::Part, 2, GL_FLOAT, offsetof(Vertex, part));
    describe(GlProgram::Edge, 2, GL_FLOAT, offsetof(Vertex, edge));
    describe(GlProgram::Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    glEnableVertexAttribArray(GlProgram::Sampling);
    glVertexAttribIPointer(GlProgram::Sampling, 2, GL_UNSIGNED_BYTE, sizeof(Vertex),
                           BufferOffset(offsetof(Vertex, sampling)));

    // The wrap modes are left at GL's default, which is to repeat; a bound sampler overrides the
    // clamping set on the textures themselves.
    glGenSamplers(1, &repeatingSampler);
    glSamplerParameteri(repeatingSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // The source colour is added unscaled, so shaders must put out colours already multiplied by
    // alpha, which is how pictures are uploaded.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// GL ignores the name 0, so this also works when nothing was ever drawn and there is no canvas.
// The programs and texture copies are members and go after this body, still needing the context.
GlRenderer::~GlRenderer() {
    glDeleteFramebuffers(1, &canvas);
    glDeleteRenderbuffers(1, &canvasColours);
    glDeleteSamplers(1, &repeatingSampler);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

PixelArea GlRenderer::Draw(const DrawList& list, Int2 pixels, const DrawList* before, bool targetKept) {
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    // Copies are found by the texture's address, so those of dead textures must go before anything
    // is bound; otherwise a new texture at a reused address would be given the old copy.
    textures.FreeUnused();
    const PixelArea whole{{0, 0}, pixels};
    // A canvas made anew holds no earlier picture, so `before` is dropped and everything is drawn.
    const PixelArea area = AreaToDraw(list, pixels, FitCanvas(pixels) ? nullptr : before);

    glBindFramebuffer(GL_FRAMEBUFFER, canvas);
    if (!area.IsEmpty()) {
        // Quads that show nothing in the area need no texture in any call.
        const Vec2 scale = Vec2(pixels) / list.ScreenSize();
        batcher.Arrange(list, area == whole
                                  ? std::nullopt
                                  : std::optional<Rect>({Vec2(area.low) / scale, Vec2(area.high) / scale}));
        UploadVertices(list, pixels);

        const Color background = list.Background();
        // The viewport spans the whole picture even when only a part is drawn, so positions stay
        // put; the scissor alone limits the clear and the quads.
        glViewport(0, 0, pixels.x, pixels.y);
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.low.x, area.low.y, area.high.x - area.low.x, area.high.y - area.low.y);
        glClearColor(background.r, background.g, background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);

        for (const Batcher::Batch& batch : batcher.Batches()) {
            Apply(list, batch, pixels, area);
            // Each quad takes 6 indices, or 24 bytes: a batch of 3 quads from quad 10 draws 18
            // indices starting at byte 240.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count * QuadIndices.size()),
                           GL_UNSIGNED_INT, BufferOffset(batch.first * sizeof(QuadIndices)));
        }
        // The scissor also applies to blits, so the last batch's clip would cut off the copy
        // below.
        glDisable(GL_SCISSOR_TEST);
    }

    const PixelArea copied = targetKept ? area : whole;
    // Only the draw binding changes; the canvas stays bound for reading, as the source of the
    // blit.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
    if (!copied.IsEmpty()) {
        glBlitFramebuffer(copied.low.x, copied.low.y, copied.high.x, copied.high.y, copied.low.x,
                          copied.low.y, copied.high.x, copied.high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    return area;
}

bool GlRenderer::FitCanvas(Int2 pixels) {
    if (canvas != 0 && pixels == canvasPixels) {
        return false;
    }

    if (canvas == 0) {
        glGenFramebuffers(1, &canvas);
        glGenRenderbuffers(1, &canvasColours);
    }

    // Whoever bound a render buffer before may go on using it.
    GLint bound = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &bound);
    glBindRenderbuffer(GL_RENDERBUFFER, canvasColours);
    // New storage has undefined contents, which is why the caller must be told to draw everything.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, pixels.x, pixels.y);
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(bound));

    glBindFramebuffer(GL_FRAMEBUFFER, canvas);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, canvasColours);
    canvasPixels = pixels;
    return true;
}

PixelArea GlRenderer::AreaToDraw(const DrawList& list, Int2 pixels, const DrawList* before) {
    const PixelArea whole{{0, 0}, pixels};
    const std::optional<Rect> changed = before ? list.ChangedSince(*before) : std::nullopt;
    if (!changed) {
        return whole;
    }
    if (changed->Width() <= 0.0f || changed->Height() <= 0.0f) {
        return {};
    }

    // A pixel more on each side makes up for rounding.
    const Vec2 scale = Vec2(pixels) / list.ScreenSize();
    // At a scale of 1.5, a change from 10 to 20 across covers pixels 15 to 30 and becomes 14 to
    // 31, kept within the picture.
    return {glm::max(Int2(glm::floor(changed->min * scale)) - 1, whole.low),
            glm::min(Int2(glm::ceil(changed->max * scale)) + 1, whole.high)};
}

void GlRenderer::UploadVertices(const DrawList& list, Int2 pixels) {
    const Vec2 scale = Vec2(pixels) / list.ScreenSize();
    vertices.clear();
    sharesShown.clear();
    const auto order = batcher.Order();
    for (size_t at = 0; at < order.size(); ++at) {
        const DrawList::ScreenQuad& quad = list.Quads()[order[at]];
        const auto uvs = Quad::CornersOf(quad.uv);
        const auto parts = Quad::CornersOf(quad.part);
        const Texture& texture = *list.States()[quad.state].texture;
        const bool isDistance = texture.TexelFormat() == Texture::Format::Distance;
        // A texture's first quad in the frame starts its entry at 0. One copy serves all its
        // quads, so the largest share counts.
        float& share = sharesShown[&texture];
        share = std::max(share, ShareOfQuad(quad, Vec2(texture.Size()), scale));
        // Slots run parallel to the batcher's order, so they are indexed by `at` and not by the
        // quad's place in the list.
        const std::array<std::uint8_t, 2> sampling{batcher.Slots()[at],
                                                   static_cast<std::uint8_t>(isDistance)};

        for (size_t i = 0; i < CornerCount; ++i) {
            vertices.push_back(
                {quad.corners[i], uvs[i], parts[i], {quad.weight, quad.softness}, quad.color, sampling});
        }
    }

    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    ReserveIndices(list.Quads().size());
}

// The indices are the same for any list, so they are rebuilt only when a list outgrows them.
// Rounding up to a power of two keeps that rare: 100 quads reserve 128. Quad 2 owns corners 8 to
// 11 and gets 8, 9, 10, 8, 10, 11.
void GlRenderer::ReserveIndices(size_t quadCount) {
    if (quadCount <= indexedQuads) {
        return;
    }

    indexedQuads = std::bit_ceil(quadCount);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t quad = 0; quad < indexedQuads; ++quad) {
        for (const std::uint32_t corner : QuadIndices) {
            indices.push_back(quad * CornerCount + corner);
        }
    }

    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexedQuads * sizeof(QuadIndices)),
                 indices.data(), GL_STATIC_DRAW);
}

void GlRenderer::Apply(const DrawList& list, const Batcher::Batch& batch, Int2 pixels,
                       const PixelArea& area) {
    const DrawList::State& state = list.States()[batch.state];
    if (state.effect != DrawList::NoEffect) {
        const DrawList::Effect& effect = list.Effects()[state.effect];
        UseRepeatingSampler(true);
        ProgramFor(effect.shader).Use(list.ScreenSize(), effect.values, textures);
        textures.Bind(*state.texture, GlProgram::MainUnit, ShareShown(*state.texture));
    } else {
        UseRepeatingSampler(false);
        // A batch without textures still needs a program, and the smallest is made for one.
        PagesProgram(std::max(batch.textureCount, 1U)).Use(list.ScreenSize(), {}, textures);
        for (std::uint32_t slot = 0; slot < batch.textureCount; ++slot) {
            const Texture& texture = *batch.textures[slot];
            textures.Bind(texture, GlProgram::MainUnit + static_cast<int>(slot), ShareShown(texture));
        }
    }

    const Vec2 scale = Vec2(pixels) / list.ScreenSize();
    const Int2 low = glm::max(Int2(glm::round(state.clip.min * scale)), area.low);
    // The outer max keeps the size from going negative, which GL rejects, leaving the previous
    // scissor in place. With an area from 100 to 200 and a clip from 20 to 60, both ends become
    // 100 and nothing is drawn.
    const Int2 high = glm::max(glm::min(Int2(glm::round(state.clip.max * scale)), area.high), low);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

void GlRenderer::UseRepeatingSampler(bool used) {
    if (used == repeatingSamplerBound) {
        return;
    }

    // Pages use these units too, for their slots 1 to 3, and need the clamping of their own
    // textures back; binding 0 restores it.
    for (int unit = GlProgram::MainUnit + 1; unit < GlProgram::UnitCount; ++unit) {
        glBindSampler(unit, used ? repeatingSampler : 0);
    }
    repeatingSamplerBound = used;
}

const GlProgram& GlRenderer::ProgramFor(const std::shared_ptr<const Shader>& shader) {
    // Compiles only if the source is not in the map yet. Map entries don't move, so the reference
    // stays valid as more programs are added.
    return programs.try_emplace(shader->source, shader->AssetPath(), shader->source).first->second;
}

float GlRenderer::ShareShown(const Texture& texture) const {
    // A texture that no uploaded quad shows has no entry and is asked for at full size.
    const auto found = sharesShown.find(&texture);
    return found == sharesShown.end() ? 1.0f : found->second;
}

const GlProgram& GlRenderer::PagesProgram(std::uint32_t textures) {
    // `textures` counts from 1; zero would wrap around and make `at` throw.
    std::unique_ptr<GlProgram>& program = pagesPrograms.at(textures - 1);
    if (!program) {
        program = std::make_unique<GlProgram>("for pictures and text", GlProgram::PagesSource(textures));
    }
    return *program;
}

} // namespace engine
