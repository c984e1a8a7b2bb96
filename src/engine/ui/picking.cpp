#include "engine/ui/picking.h"

#include "engine/scene/world.h"

namespace engine {

// STAND-IN
PickMap::PickMap() {}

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

Node* PickMap::Frontmost(const std::vector<Area>& areas, Vec2 point) {
    for (auto area = areas.rbegin(); area != areas.rend(); ++area) {
        if (area->visible.Contains(point)) {
            const std::optional<Affine> toLocal = area->toScreen.Inverse();
            if (toLocal && area->local.Contains(*toLocal * point)) {
                return area->node;
            }
        }
    }
    return nullptr;
}

} // namespace engine
