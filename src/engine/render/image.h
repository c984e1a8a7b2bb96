#pragma once

#include "engine/render/sprite_graphic.h"
#include "engine/ui/layout_source.h"

namespace engine {

/// A sprite that fills its node's rectangle; without one, a rectangle of plain colour.
class Image : public SpriteGraphic, public LayoutSource {
public:
    static void Describe(Schema<Image>& schema);

    /// Whether a simple sprite keeps its shape and fits inside the rectangle, placed by the node's pivot.
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }

    /// Gives the node the size of the sprite.
    void SetNativeSize();

    LayoutSize Measure(Axis axis) override;
    void Draw(DrawList& list) override;

private:
    void OnSpriteChanged() override { MarkLayoutDirty(Self()); }

    bool preserveAspect = false;

    /// Canvas units to the art pixel, for borders, tiles and the native size.
    float pixelScale = 1.0f;
};

} // namespace engine
