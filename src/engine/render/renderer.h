#pragma once

#include "engine/render/draw_list.h"

#include <optional>

namespace engine {

/// Real pixels from `low` up to but not including `high`, counted from the bottom left.
struct PixelArea {
    Int2 low{};
    Int2 high{};

    bool IsEmpty() const { return high.x <= low.x || high.y <= low.y; }
    bool operator==(const PixelArea&) const = default;
};

/// A drawing back-end.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Draws the list over `pixels` real pixels, unless that would give the picture already there. Tells
    /// where the new picture differs from the one shown before (all of it when there was none), and so what
    /// the window has to show anew; nothing when it did not draw.
    ///
    /// `targetKept` tells that the frame buffer drawn into still holds the picture shown before, so that only
    /// the part that differs need be written to it.
    std::optional<PixelArea> Show(const DrawList& list, Int2 pixels, bool targetKept = false);

    /// Makes the next Show draw in any case: for a window that was uncovered.
    void Invalidate() { shownPixels = {}; }

private:
    /// `before` is the list drawn last over the same pixels, whose picture the back-end may still hold; null
    /// when there is none, and then `targetKept` is false. Gives the area that differs from `before`.
    virtual PixelArea Draw(const DrawList& list, Int2 pixels, const DrawList* before, bool targetKept) = 0;

    DrawList shown;
    Int2 shownPixels{};
};

} // namespace engine
