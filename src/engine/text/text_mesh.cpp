/*
 * Turns the marks of a laid-out text into textured quads, grouped by texture into one layer of
 * shadows and one of faces. The constructor takes each mark's picture from a sprite or a glyph
 * cache, places it by the layout's origin for its character, bends it if there is a curve, and
 * then colours it and derives its shadow. The layout must therefore come from the same text. The
 * batches keep plain pointers to textures, which have to outlive the mesh; Draw only hands the
 * batches on.
 */
#include "engine/text/text_mesh.h"

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/glyph_cache.h"

namespace engine {

namespace {

/// Any more, and the edge would run off the glyph's picture.
constexpr float MostWeight = 0.4f;

/// The one smooth curve that runs through all the heights, from `share` 0 to 1.
float CurveHeight(std::span<const float> heights, float share) {
    // Lagrange interpolation with the heights at places 0, 1, 2 and so on: each term equals its
    // own height at its own place and vanishes at the others. For heights 0, 1, 0 and a share of
    // 0.25 the place is 0.5, and the middle term gives 0.5 * 1.5 = 0.75.
    const int count = static_cast<int>(heights.size());
    const float place = share * static_cast<float>(count - 1);

    float sum = 0.0f;
    for (int i = 0; i < count; ++i) {
        float term = heights[i];
        for (int other = 0; other < count; ++other) {
            term *= other == i ? 1.0f : (place - static_cast<float>(other)) / static_cast<float>(i - other);
        }
        sum += term;
    }
    return sum;
}

/// Lifts a quad onto the curve and turns it, whole, to the curve's slope.
void Bend(Quad& quad, float baseline, const TextMesh::Look& look) {
    constexpr float Nudge = 0.01f;

    // The quad turns about the point on the baseline below its middle, so neighbours keep standing
    // on the curve.
    const Vec2 foot((quad.corners[0].x + quad.corners[1].x) / 2.0f, baseline);
    const float share = (foot.x - look.box.min.x) / look.box.Width();
    // The slope is taken between two points just before and after the foot. The division by the
    // box's width above is why the caller checks that it is positive.
    const float climb = CurveHeight(look.curve, share + Nudge) - CurveHeight(look.curve, share - Nudge);
    const Vec2 along = glm::normalize(Vec2(2.0f * Nudge * look.box.Width(), climb));
    const Vec2 lifted = foot + Vec2(0.0f, CurveHeight(look.curve, share));

    for (Vec2& corner : quad.corners) {
        const Vec2 offset = corner - foot;
        corner = lifted + along * offset.x + Vec2(-along.y, along.x) * offset.y;
    }
}

/// A sprite in the terms of a glyph: one em high.
GlyphCache::Picture PictureOf(const Sprite& sprite) {
    // Both axes are divided by the height, which keeps the proportions: an untrimmed sprite of 64
    // by 32 becomes 2 ems wide and 1 high.
    return {
        sprite.texture.get(), {sprite.trim.min / sprite.size.y, sprite.trim.max / sprite.size.y}, sprite.uv};
}

// Works on a copy of the finished glyph, so the shadow inherits its bend, weight and alpha and
// fades along with it. The offset is added after bending, so along a curve the shadows still fall
// in one direction.
Quad ShadowOf(Quad glyph, const TextMaterial& material, float size, const GlyphCache& glyphs) {
    for (Vec2& corner : glyph.corners) {
        corner += material.shadowOffset * size;
    }

    glyph.color = material.shadowColor.WithAlpha(material.shadowColor.a * glyph.color.a);
    glyph.weight = std::min(glyph.weight + glyphs.InField(material.shadowGrowth), MostWeight);
    glyph.softness = glyphs.InField(material.shadowBlur);
    return glyph;
}

} // namespace

TextMesh::TextMesh(const ShapedText& text, const TextLayout& layout, const Look& look) {
    for (const ShapedText::Mark& mark : text.marks) {
        const GlyphCache::Picture picture =
            mark.sprite != nullptr ? PictureOf(*mark.sprite) : mark.typeface->Glyphs().Get(mark.glyph);
        // A mark without a texture has nothing to draw.
        if (picture.texture == nullptr) {
            continue;
        }

        const TextStyle& style = text.characters[mark.character].style;
        const float size = style.size.At(layout.fontSize);
        const Vec2 pen = look.box.min + layout.origins[mark.character];
        const Vec2 origin = pen + mark.offset * size + Vec2(0.0f, style.rise.At(layout.fontSize));
        const float scale = size * mark.scale;

        Quad quad{.corners = Quad::CornersOf(
                      {origin + picture.bounds.min * scale, origin + picture.bounds.max * scale}),
                  .uv = picture.uv,
                  .color = Color().WithAlpha(look.color.a)};
        if (!look.curve.empty() && look.box.Width() > 0.0f) {
            // The line's baseline is passed, not the mark's raised origin, so a raised character
            // keeps its distance from the curve.
            Bend(quad, pen.y, look);
        }

        if (mark.sprite == nullptr) {
            const GlyphCache& glyphs = mark.typeface->Glyphs();
            // A sprite keeps the default colour and takes only the alpha of the look. For a glyph,
            // a colour in its style takes the place of the look's colour but still fades by that
            // alpha.
            quad.color = style.color ? *style.color * quad.color : look.color;
            quad.weight =
                glyphs.InField(mark.typeface->Weight() + (style.bold ? ShapedText::BoldGrowth : 0.0f));
            if (look.material != nullptr && look.material->shadowColor.a > 0.0f) {
                // The shadow copies the quad's colour and weight, so both must be set by now.
                Add(shadows, picture.texture, ShadowOf(quad, *look.material, size, glyphs));
            }
        }
        Add(faces, picture.texture, quad);
    }

    // A letter may be written on a picture, as on a key cap.
    std::ranges::stable_partition(
        faces, [](const Batch& batch) { return batch.texture->TexelFormat() == Texture::Format::Rgba; });
}

// Keeps one batch for each texture in a layer, in order of first use, with its quads in the order
// of the marks.
void TextMesh::Add(std::vector<Batch>& layer, const Texture* texture, const Quad& quad) {
    const auto found = std::ranges::find(layer, texture, &Batch::texture);
    (found != layer.end() ? *found : layer.emplace_back(Batch{texture})).quads.push_back(quad);
}

void TextMesh::Draw(DrawList& list) const {
    // Shadows go first, so that no letter's shadow covers the face of its neighbour.
    for (const std::vector<Batch>* layer : {&shadows, &faces}) {
        for (const Batch& batch : *layer) {
            list.Add(*batch.texture, batch.quads);
        }
    }
}

} // namespace engine
