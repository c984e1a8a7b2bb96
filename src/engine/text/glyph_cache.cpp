/*
 * Paints each glyph once, on first request, as a distance field on a shared texture page. Get
 * looks in the map and on a miss calls Paint, which has Reserve find a place on the last page,
 * filled shelf by shelf. Nothing is evicted, so a returned picture stays valid as long as the
 * cache lives.
 */
#include "engine/text/glyph_cache.h"

#include "engine/render/texture.h"
#include "engine/text/distance_field.h"

namespace engine {

namespace {

constexpr int PageSide = 1024;
constexpr float Spread = Texture::DistanceRange / 2.0f;

} // namespace

const GlyphCache::Picture& GlyphCache::Get(GlyphId glyph) {
    const auto found = pictures.find(glyph);
    return found != pictures.end() ? found->second : pictures.emplace(glyph, Paint(glyph)).first->second;
}

float GlyphCache::InField(float ems) const {
    return ems * static_cast<float>(texelsPerEm) / Texture::DistanceRange;
}

GlyphCache::Picture GlyphCache::Paint(GlyphId glyph) {
    const Rect ink = face.Bounds(glyph);
    const auto scale = static_cast<float>(texelsPerEm);
    // The ink is widened by Spread on each side and rounded outward. At 32 texels per em with a
    // Spread of 4, ink from 0.1 to 0.6 em covers texels -1 to 24.
    const Int2 low(glm::floor(ink.min * scale - Spread));
    const Int2 high(glm::ceil(ink.max * scale + Spread));
    const Int2 size = high - low;
    // The empty picture is cached too, so an oversized glyph also has a null texture and is not
    // tried again.
    if (ink.Width() <= 0.0f || size.x > PageSide || size.y > PageSide) {
        return {};
    }

    const std::vector<std::uint8_t> coverage = face.Rasterise(
        glyph, texelsPerEm * FieldOversampling, -low * FieldOversampling, size * FieldOversampling);
    const Int2 corner = Reserve(size);
    pages.back()->Write(corner, size, MakeDistanceField(coverage, size, Spread));

    const Rect texels = Rect::FromCorner(Vec2(corner) / Vec2(PageSide), Vec2(size) / Vec2(PageSide));
    return {.texture = pages.back().get(),
            .bounds = {Vec2(low) / scale, Vec2(high) / scale},
            .uv = {{texels.min.x, texels.max.y}, {texels.max.x, texels.min.y}}};
}

Int2 GlyphCache::Reserve(Int2 size) {
    // The next shelf starts below the tallest glyph of the full one.
    if (cursor.x + size.x > PageSide) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }

    if (pages.empty() || cursor.y + size.y > PageSide) {
        pages.push_back(Texture::Blank(Int2(PageSide), Texture::Format::Distance));
        cursor = {};
        shelfHeight = 0;
    }

    const Int2 corner = cursor;
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return corner;
}

} // namespace engine
