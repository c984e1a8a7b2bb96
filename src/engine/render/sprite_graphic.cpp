#include "engine/render/sprite_graphic.h"

#include "engine/render/draw_list.h"

namespace engine {

namespace {

/// More tiles than this would each be a speck, as they are while their node is scaled to almost nothing.
constexpr float MostTiles = 20000.0f;

void DrawSliced(DrawList& list, const Sprite& sprite, const Rect& rect, float unitsPerPixel, Color color) {
    const Vec2 low(sprite.border.x, sprite.border.y);
    const Vec2 high(sprite.border.z, sprite.border.w);

    // In a rectangle too small for them the borders shrink, both ways alike so that corners keep their shape.
    float scale = unitsPerPixel;
    for (int axis = 0; axis < 2; ++axis) {
        const float borders = low[axis] + high[axis];
        if (borders * scale > rect.Size()[axis]) {
            scale = rect.Size()[axis] / borders;
        }
    }

    const std::array from{Vec2(0.0f), low, sprite.size - high, sprite.size};
    const std::array to{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};

    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& cuts) {
                return Rect{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            };
            list.AddSpritePart(sprite, cell(from), cell(to), color);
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
        DrawSliced(list, *sprite, rect, unitsPerPixel, GetColor());
        break;
    case Fill::Tiled:
        DrawTiled(list, *sprite, rect, unitsPerPixel, GetColor());
        break;
    }
}

} // namespace engine
