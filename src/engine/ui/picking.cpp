/*
 * Takes a snapshot of what can be hit and answers point queries from it. The constructor gathers
 * graphics in draw order and colliders by walking the tree, and both go through one filter that
 * clips them to what is visible. A query walks a list from its end, so the order of the lists
 * decides what counts as in front. UI is asked before colliders.
 */
#include "engine/ui/picking.h"

#include "engine/render/draw_order.h"
#include "engine/render/graphic.h"
#include "engine/render/screen_space.h"
#include "engine/scene/world.h"
#include "engine/ui/box_collider.h"

namespace engine {

namespace {

constexpr std::string_view IgnoredLayer = "Ignore Raycast";

} // namespace

PickMap::PickMap() {
    const Node& root = World::Current().Root();
    AddGraphics(root);
    AddColliders(root);

    // The largest z comes first and the smallest last, so the smallest is hit first. At equal z
    // the stable sort keeps the order of the walk, and the collider visited later wins.
    std::ranges::stable_sort(colliders, std::greater(),
                             [](const Area& area) { return area.node->WorldPosition().z; });
}

Node* PickMap::At(Vec2 point) const {
    Node* graphic = UiAt(point);
    return graphic != nullptr ? graphic : ColliderAt(point);
}

std::vector<Rect> PickMap::AreasWithin(const Node& node) const {
    std::vector<Rect> found;
    for (const std::vector<Area>* areas : {&graphics, &colliders}) {
        for (const Area& area : *areas) {
            if (area.node->IsWithin(&node)) {
                found.push_back(area.visible);
            }
        }
    }
    return found;
}

void PickMap::AddGraphics(const Node& root) {
    // Kept for its buffers.
    static DrawOrder order;

    for (const DrawItem& item : order.Collect(root)) {
        if (item.canvas != nullptr && item.blocksRaycasts && item.graphic->RaycastTarget()) {
            Node& node = item.graphic->Self();
            Add(graphics, node, node.LocalRect(), order.LocalToScreen(item), item.clip);
        }
    }
}

void PickMap::AddColliders(const Node& node) {
    static const TypeInfo& colliderType = TypeOf<BoxCollider>();

    for (const auto& component : node.Components()) {
        // Types are compared by identity, so a component of a class derived from the collider does
        // not match.
        if (&component->Type() == &colliderType && component->IsLive()) {
            const Rect box = static_cast<const BoxCollider&>(*component).Box();
            Add(colliders, component->Self(), box, LocalToScreen(node), {{}, ScreenSize()});
        }
    }

    for (const Node* child : node.Children()) {
        // An inactive child ends the walk here, which leaves out everything below it as well.
        if (child->IsActive()) {
            AddColliders(*child);
        }
    }
}

void PickMap::Add(std::vector<Area>& areas, Node& node, const Rect& local, const Affine& toScreen,
                  const Rect& clip) {
    const Rect bounds = toScreen.Bounds(local);
    // Rectangles that do not overlap give a negative side, which the test below drops: 0 to 10
    // clipped to 20 to 30 runs from 20 to 10.
    const Rect visible{glm::max(bounds.min, clip.min), glm::min(bounds.max, clip.max)};

    if (visible.Width() > 0.0f && visible.Height() > 0.0f && node.Layer() != IgnoredLayer) {
        areas.push_back({&node, local, toScreen, visible});
    }
}

Node* PickMap::Frontmost(const std::vector<Area>& areas, Vec2 point) {
    for (auto area = areas.rbegin(); area != areas.rend(); ++area) {
        if (area->visible.Contains(point)) {
            const std::optional<Affine> toLocal = area->toScreen.Inverse();
            // The visible box is upright and can be larger than a rotated rectangle, so the point
            // is tested again in local space. An area whose transform has no inverse is passed
            // over, and the search goes on behind it.
            if (toLocal && area->local.Contains(*toLocal * point)) {
                return area->node;
            }
        }
    }
    return nullptr;
}

std::optional<Vec2> ShareOfRect(const Node& node, Vec2 screenPoint) {
    constexpr float Hairline = 0.001f;

    const std::optional<Vec2> point = ScreenToLocal(node, screenPoint);
    if (!point) {
        return std::nullopt;
    }
    // The lower limit avoids dividing by zero for a node without width or height. Points outside
    // the rectangle give shares below 0 or above 1.
    return (*point - node.LocalRect().min) / glm::max(node.Size(), Hairline);
}

} // namespace engine
