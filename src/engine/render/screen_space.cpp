/*
 * Converts between a node's own space and the screen, and tells when things on the screen have
 * come to rest in a new place. The conversions share ViewOf, which decides whether the main camera
 * plays a part.
 */
#include "engine/render/screen_space.h"

#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"

#include <algorithm>

namespace engine {

Vec2 ScreenSize() {
    return Engine::Current().GetHost().ScreenSize();
}

Affine ViewOf(const Node& node) {
    Canvas* canvas = node.GetInParents<Canvas>();
    // The root canvas decides the mode, also for a node in a nested one. Under an overlay, world
    // positions are screen positions already, hence the identity.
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
    // A view that cannot be inverted leaves the node where it is.
    if (const auto toWorld = ViewOf(node).Inverse()) {
        node.SetWorldPosition(*toWorld * screenPoint);
    }
}

// Both are set, so that a next look that finds nothing moved reports nothing.
void RestWatch::Placed(std::vector<Rect> among) {
    seenAmong = among;
    placedAmong = std::move(among);
}

// Placed at A, then looking at B, C, C and C again gives false, false, true, false: the first C is
// still a move, the second is rest, and the third is already counted as placed.
bool RestWatch::CameToRestElsewhere(std::vector<Rect> now) {
    // Less than this is the rounding of a moving layout, not a move.
    constexpr float Pixels = 2.0f;
    const auto same = [](const std::vector<Rect>& a, const std::vector<Rect>& b) {
        // Lists of different lengths are not the same either, so a rectangle that comes or goes
        // counts as a move.
        return std::ranges::equal(a, b, [](const Rect& p, const Rect& q) {
            return glm::all(glm::lessThanEqual(glm::abs(p.min - q.min), Vec2(Pixels))) &&
                   glm::all(glm::lessThanEqual(glm::abs(p.max - q.max), Vec2(Pixels)));
        });
    };
    // Smaller shifts leave seenAmong as it was, so a slow drift adds up until it counts as a move.
    if (!same(now, seenAmong)) {
        seenAmong = std::move(now);
        return false;
    }
    if (same(now, placedAmong)) {
        return false;
    }
    placedAmong = std::move(now);
    return true;
}

} // namespace engine
