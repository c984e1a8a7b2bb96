/*
 * Draws a sprite on its node, mirrored if asked, and leaves the filling of the rectangle to the
 * base class.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {

static const Registration<SpriteRenderer> registration;

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Base<SpriteGraphic>();
    schema.Field("flipX", &SpriteRenderer::flipX);
    schema.Field("flipY", &SpriteRenderer::flipY);
}

void SpriteRenderer::Draw(DrawList& list) {
    const SpritePtr& shown = GetSprite();
    if (!shown) {
        return;
    }

    if (flipX || flipY) {
        const Affine mirror{{flipX ? -1.0f : 1.0f, 0.0f}, {0.0f, flipY ? -1.0f : 1.0f}};
        list.SetTransform(list.Transform() * mirror);
    }

    const float unitsPerPixel = 1.0f / shown->pixelsPerUnit;
    const Vec2 size = shown->size * unitsPerPixel;
    // A simple sprite is placed with its pivot at the origin: 1200 x 600 pixels at 600 to the
    // unit, with a central pivot, span (-1, -0.5) to (1, 0.5).
    DrawSprite(list,
               GetFill() == Fill::Simple ? Rect::FromCorner(-shown->pivot * size, size) : Self().LocalRect(),
               unitsPerPixel);
}

} // namespace engine
