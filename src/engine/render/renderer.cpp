/*
 * Draws only when the list or the size has changed, and remembers both for the next comparison.
 */
#include "engine/render/renderer.h"

namespace engine {

std::optional<PixelArea> Renderer::Show(const DrawList& list, Int2 pixels, bool targetKept) {
    const bool isMinimised = pixels.x <= 0 || pixels.y <= 0;
    if (isMinimised || (pixels == shownPixels && list == shown)) {
        return std::nullopt;
    }

    // A new size, or Invalidate, makes the old picture useless as a base, whatever the caller says
    // of the target.
    const bool isKnown = pixels == shownPixels;
    const PixelArea changed = Draw(list, pixels, isKnown ? &shown : nullptr, isKnown && targetKept);
    shown = list;
    shownPixels = pixels;
    return changed;
}

} // namespace engine
