#pragma once

#include "engine/render/affine.h"
#include "engine/render/shader_values.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Material;
struct Shader;
struct Sprite;

/// A textured four-cornered patch in the local space of whatever draws it.
struct Quad {
    /// Bottom left, bottom right, top right, top left.
    std::array<Vec2, 4> corners{};

    /// The texture coordinates of the bottom left (`min`) and top right (`max`) corners. A texture's top row
    /// is at 0, so `min.y` is the greater one for an upright picture.
    Rect uv{{0.0f, 1.0f}, {1.0f, 0.0f}};
    Color color;

    /// For distance textures: how far the edge moves outward and how far it is blurred, where 1 is the whole
    /// range of a texel's values.
    float weight = 0.0f;
    float softness = 0.0f;

    /// For shaders: which part of the whole picture this is, from (0, 0) at its bottom left to (1, 1).
    Rect part{{0.0f, 0.0f}, {1.0f, 1.0f}};

    static std::array<Vec2, 4> CornersOf(const Rect& rect) {
        return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
    }
};

/// The smallest upright rectangle around four corners.
inline Rect BoundsOf(const std::array<Vec2, 4>& corners) {
    return {glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
            glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]))};
}

/// Everything that one frame shows, back to front, in logical screen pixels. Quads that cannot be seen are
/// left out.
class DrawList {
public:
    /// A shader with its values as they were when it was used.
    struct Effect {
        std::shared_ptr<const Shader> shader;
        ShaderValues values;

        bool operator==(const Effect&) const = default;
    };

    /// What quads must have in common to be drawn by one call.
    struct State {
        const Texture* texture = nullptr;
        int effect = NoEffect;
        Rect clip;

        bool operator==(const State&) const = default;
    };

    struct ScreenQuad {
        std::array<Vec2, 4> corners;
        Rect uv;
        Rect part;
        float weight;
        float softness;

        /// Red, green, blue and opacity, the first three multiplied by the last.
        std::array<std::uint8_t, 4> color;
        std::uint32_t state;
    };

    static constexpr int NoEffect = -1;

    /// Empties the list for a new frame.
    void Reset(Vec2 screenSize, Color background);

    // These hold for the quads added after them. The scene sets them before it asks a graphic to draw.
    void SetTransform(const Affine& localToScreen) { transform = localToScreen; }
    void SetTint(Color value) { tint = value; }
    void SetClip(const Rect& screenRect) { clip = screenRect; }
    void SetMaterial(const Material* material, const ShaderValues* overrides = nullptr);

    const Affine& Transform() const { return transform; }

    /// Whether anything inside a local rectangle could be seen.
    bool Shows(const Rect& rect) const { return clip.Overlaps(transform.Bounds(rect)); }

    /// A local rectangle around all that could be seen.
    Rect VisibleArea() const;

    /// The texture must live until the frame is drawn. A distance texture is drawn as a crisp shape.
    void Add(const Texture& texture, const Quad& quad) { Add(texture, {&quad, 1}); }
    void Add(const Texture& texture, std::span<const Quad> added);
    void AddRect(const Rect& rect, Color color);

    /// Stretches the whole sprite, blank margins included, over the rectangle.
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color);

    /// Stretches the `source` part of the sprite, in art pixels, over the rectangle.
    void AddSpritePart(const Sprite& sprite, const Rect& source, const Rect& rect, Color color);

    Vec2 ScreenSize() const { return screenSize; }
    Color Background() const { return background; }
    std::span<const ScreenQuad> Quads() const { return quads; }
    std::span<const State> States() const { return states; }
    std::span<const Effect> Effects() const { return effects; }

    /// Whether both lists give the same picture. The textures of either may be gone by now.
    bool operator==(const DrawList& other) const;

    /// A rectangle outside of which this list gives the same picture as `before`, which may be empty; none
    /// when the screen or its background changed. Its textures must be alive, those of `before` need not.
    std::optional<Rect> ChangedSince(const DrawList& before) const;

private:
    std::uint32_t StateFor(const Texture& texture);

    /// Whether a state of this list draws just as one of the other; or would, if its texture were still at
    /// `revision`.
    bool SameState(std::uint32_t mine, const DrawList& other, std::uint32_t theirs,
                   std::optional<std::uint64_t> revision = std::nullopt) const;

    Vec2 screenSize{};
    Color background;
    std::vector<ScreenQuad> quads;
    std::vector<State> states;
    std::vector<std::uint64_t> textureRevisions;
    std::vector<Effect> effects;

    Affine transform;
    Color tint;
    Rect clip;
    int effect = NoEffect;
};

} // namespace engine
