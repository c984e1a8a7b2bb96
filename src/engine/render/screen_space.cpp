#include "engine/render/screen_space.h"

#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"

namespace engine {

Vec2 ScreenSize() {
    return Engine::Current().GetHost().ScreenSize();
}

Affine ViewOf(const Node& node) {
    Canvas* canvas = node.GetInParents<Canvas>();
    return canvas && canvas->Root().Mode() == CanvasMode::Overlay ? Affine{} : Camera::MainView();
}

Affine LocalToScreen(const Node& node) {
    return ViewOf(node) * Affine::Flatten(node.WorldMatrix());
}

Vec2 ScreenPositionOf(const Node& node) {
    return LocalToScreen(node).origin;
}

Rect ScreenRectOf(const Node& node) {
    return LocalToScreen(node).Bounds(node.LocalRect());
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint) {
    const auto toLocal = LocalToScreen(node).Inverse();
    return toLocal ? std::optional(*toLocal * screenPoint) : std::nullopt;
}

void MoveToScreenPosition(Node& node, Vec2 screenPoint) {
    if (const auto toWorld = ViewOf(node).Inverse()) {
        node.SetWorldPosition(*toWorld * screenPoint);
    }
}

} // namespace engine
