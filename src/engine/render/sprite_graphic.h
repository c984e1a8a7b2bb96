#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

/// How a sprite fills a rectangle.
enum class Fill {
    Simple,
    /// Its border keeps its size and the middle stretches.
    Sliced,
    /// Sliced, but its edges repeat there and back, so a rough outline is as rough at any length.
    Framed,
    /// It repeats from the bottom left corner.
    Tiled,
};

/// What `Image` and `SpriteRenderer` have in common.
class SpriteGraphic : public Graphic {
public:
    static void Describe(Schema<SpriteGraphic>& schema);

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value);

    /// Unless one was chosen, a sprite with a border is sliced and any other is simple.
    Fill GetFill() const {
        return fill.value_or(sprite && sprite->HasBorder() ? Fill::Sliced : Fill::Simple);
    }
    void SetFill(Fill value) { fill = value; }

protected:
    virtual void OnSpriteChanged() {}

    /// There must be a sprite. `unitsPerPixel` is the size of an art pixel of a border or a tile.
    void DrawSprite(DrawList& list, const Rect& rect, float unitsPerPixel) const;

private:
    SpritePtr sprite;
    std::optional<Fill> fill;
};

} // namespace engine
