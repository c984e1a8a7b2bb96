#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// A drawing back-end.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Draws the list over `pixels` real pixels, unless that would give the picture already there. Tells
    /// whether it drew, and so whether the window has a new frame to show.
    bool Show(const DrawList& list, Int2 pixels);

    /// Makes the next Show draw in any case: for a window that was uncovered.
    void Invalidate() { shownPixels = {}; }

private:
    /// `before` is the list drawn last over the same pixels, whose picture the back-end may still hold; null
    /// when there is none.
    virtual void Draw(const DrawList& list, Int2 pixels, const DrawList* before) = 0;

    DrawList shown;
    Int2 shownPixels{};
};

} // namespace engine
