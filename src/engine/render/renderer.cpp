#include "engine/render/renderer.h"

namespace engine {

bool Renderer::Show(const DrawList& list, Int2 pixels) {
    const bool isMinimised = pixels.x <= 0 || pixels.y <= 0;
    if (isMinimised || (pixels == shownPixels && list == shown)) {
        return false;
    }

    Draw(list, pixels, pixels == shownPixels ? &shown : nullptr);
    shown = list;
    shownPixels = pixels;
    return true;
}

} // namespace engine
