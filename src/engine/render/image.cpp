/*
 * Sizes, measures and draws a sprite, or a plain rectangle when there is none. Measuring and
 * drawing both treat a simple fill apart from the others.
 */
#include "engine/render/image.h"

#include "engine/render/draw_list.h"

namespace engine {

static const Registration<Image> registration;

void Image::Describe(Schema<Image>& schema) {
    schema.Base<SpriteGraphic>();
    schema.Field("preserveAspect", &Image::preserveAspect);
    schema.Field("pixelScale", &Image::pixelScale);
}

void Image::SetNativeSize() {
    if (GetSprite()) {
        Self().SetSize(GetSprite()->size * pixelScale);
    }
}

LayoutSize Image::Measure(Axis axis) {
    const SpritePtr& shown = GetSprite();
    if (!shown) {
        return {.minimum = 0.0f, .preferred = 0.0f};
    }

    // A simple sprite asks for its whole length, any other fill only for its two borders along the
    // axis: borders of 10 and 14 at a pixelScale of 2 prefer 48.
    const int along = Index(axis);
    const float pixels =
        GetFill() == Fill::Simple ? shown->size[along] : shown->border[along] + shown->border[along + 2];
    return {.minimum = 0.0f, .preferred = pixels * pixelScale};
}

void Image::Draw(DrawList& list) {
    Rect rect = Self().LocalRect();
    if (!GetSprite()) {
        list.AddRect(rect, GetColor());
        return;
    }

    if (preserveAspect && GetFill() == Fill::Simple) {
        // The smaller ratio fits both ways: a 100 by 50 sprite in a 300 by 100 rectangle has
        // ratios 3 and 2, and is drawn 200 by 100.
        const Vec2 room = rect.Size() / GetSprite()->size;
        const Vec2 size = GetSprite()->size * std::min(room.x, room.y);
        rect = Rect::FromCorner(-Self().Pivot() * size, size);
    }
    DrawSprite(list, rect, pixelScale);
}

} // namespace engine
