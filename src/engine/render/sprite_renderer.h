#pragma once

#include "engine/render/sprite_graphic.h"

namespace engine {

/// A sprite in the world, at its own size and with its pivot on the node. Sliced or tiled, it fills the
/// node's rectangle. Without a sprite it shows nothing.
class SpriteRenderer : public SpriteGraphic {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }

    void Draw(DrawList& list) override;

private:
    bool flipX = false;
    bool flipY = false;
};

} // namespace engine
