#include "engine/render/sprite_graphic.h"

#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {

namespace {

/// More tiles than this would each be a speck, as they are while their node is scaled to almost nothing.
constexpr float MostTiles = 20000.0f;

/// Along one axis, a stretch of the sprite and where it is shown. `to` runs backwards in a mirrored strip.
struct Strip {
    Vec2 from;
    Vec2 to;
};

/// The two borders, and between them the middle an odd number of times, so that mirrored ends always meet.
/// A repeated middle with less room than it takes shows as much of itself as there is room for, from its own
/// middle: squeezed, it would be drawn at a far smaller scale than the borders beside it, and a small picture
/// is read from a blurred copy of the whole sheet, with some of the pictures that lie next to it there.
void CutStrips(std::vector<Strip>& strips, const Sprite& sprite, const Rect& rect, int axis, float scale,
               bool repeat) {
    constexpr float MostPairs = 50.0f;

    const float low = sprite.border[axis];
    const float high = sprite.border[axis + 2];
    const Vec2 middle(low, sprite.size[axis] - high);
    const Vec2 gap(rect.min[axis] + low * scale, rect.max[axis] - high * scale);

    const float times = (gap.y - gap.x) / ((middle.y - middle.x) * scale);
    const bool framed = repeat && low + high > 0.0f;
    const bool repeats = framed && times > 1.0f;
    const int count = repeats ? 1 + 2 * static_cast<int>(std::min(times / 2.0f, MostPairs)) : 1;
    const auto cut = [&](int index) { return std::lerp(gap.x, gap.y, static_cast<float>(index) / count); };
    const float kept = framed ? std::clamp(times, 0.0f, 1.0f) : 1.0f;
    const float centre = (middle.x + middle.y) / 2.0f;
    const Vec2 shown = centre + (middle - centre) * kept;

    strips.clear();
    strips.push_back({{0.0f, low}, {rect.min[axis], gap.x}});
    for (int index = 0; index < count; ++index) {
        const int mirrored = index % 2;
        strips.push_back({repeats ? middle : shown, {cut(index + mirrored), cut(index + 1 - mirrored)}});
    }
    strips.push_back({{middle.y, sprite.size[axis]}, {gap.y, rect.max[axis]}});
}

void DrawSliced(DrawList& list, const Sprite& sprite, const Rect& rect, float unitsPerPixel, Color color,
                bool repeat) {
    // In a rectangle too small for them the borders shrink, both ways alike so that corners keep their shape.
    float scale = unitsPerPixel;
    for (int axis = 0; axis < 2; ++axis) {
        const float borders = sprite.border[axis] + sprite.border[axis + 2];
        if (borders * scale > rect.Size()[axis]) {
            scale = rect.Size()[axis] / borders;
        }
    }

    // Kept between calls to spare each panel two allocations a frame.
    static std::vector<Strip> columns;
    static std::vector<Strip> rows;
    CutStrips(columns, sprite, rect, 0, scale, repeat);
    CutStrips(rows, sprite, rect, 1, scale, repeat);

    for (const Strip& row : rows) {
        for (const Strip& column : columns) {
            list.AddSpritePart(sprite, {{column.from.x, row.from.x}, {column.from.y, row.from.y}},
                               {{column.to.x, row.to.x}, {column.to.y, row.to.y}}, color);
        }
    }
}

void DrawTiled(DrawList& list, const Sprite& sprite, const Rect& rect, float unitsPerPixel, Color color) {
    const Vec2 tile = sprite.size * unitsPerPixel;
    const Rect visible = list.VisibleArea();
    const Vec2 first = glm::floor((glm::max(visible.min, rect.min) - rect.min) / tile);
    const Vec2 count = glm::ceil((glm::min(visible.max, rect.max) - rect.min) / tile) - first;
    if (!(count.x > 0.0f && count.y > 0.0f && count.x * count.y <= MostTiles)) {
        return;
    }

    for (int row = 0; row < static_cast<int>(count.y); ++row) {
        for (int column = 0; column < static_cast<int>(count.x); ++column) {
            const Vec2 index = first + Vec2(column, row);
            const Rect shown{rect.min + index * tile, glm::min(rect.min + (index + 1.0f) * tile, rect.max)};
            list.AddSpritePart(sprite, {{0.0f, 0.0f}, shown.Size() / unitsPerPixel}, shown, color);
        }
    }
}

} // namespace

void SpriteGraphic::Describe(Schema<SpriteGraphic>& schema) {
    schema.Base<Graphic>();
    schema.Field("sprite", &SpriteGraphic::sprite);
    schema.Field("fill", &SpriteGraphic::fill);
}

void SpriteGraphic::SetSprite(SpritePtr value) {
    if (value != sprite) {
        sprite = std::move(value);
        OnSpriteChanged();
    }
}

void SpriteGraphic::DrawSprite(DrawList& list, const Rect& rect, float unitsPerPixel) const {
    if (rect.Width() <= 0.0f || rect.Height() <= 0.0f) {
        return;
    }

    switch (GetFill()) {
    case Fill::Simple:
        list.AddSprite(*sprite, rect, GetColor());
        break;
    case Fill::Sliced:
    case Fill::Framed:
        DrawSliced(list, *sprite, rect, unitsPerPixel, GetColor(), GetFill() == Fill::Framed);
        break;
    case Fill::Tiled:
        DrawTiled(list, *sprite, rect, unitsPerPixel, GetColor());
        break;
    }
}

} // namespace engine
