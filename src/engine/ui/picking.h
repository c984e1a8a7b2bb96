#pragma once

#include "engine/render/affine.h"

#include <vector>

namespace engine {

class Node;

/// Everything that the pointer could hit at this moment, by logical screen pixels. It holds plain pointers:
/// ask it at once, and let it go.
class PickMap {
public:
    PickMap();

    /// The frontmost graphic of a canvas that is a raycast target.
    Node* UiAt(Vec2 point) const { return Frontmost(graphics, point); }

    /// What a ray from the camera hits first, whatever UI lies over it.
    Node* ColliderAt(Vec2 point) const { return Frontmost(colliders, point); }

    /// The UI, or else a collider.
    Node* At(Vec2 point) const;

    /// The upright boxes around what can be hit of this node and those below it, as far as it is in view.
    std::vector<Rect> AreasWithin(const Node& node) const;

private:
    struct Area {
        Node* node;
        Rect local;
        Affine toScreen;
        Rect visible;
    };

    void AddGraphics(const Node& root);
    void AddColliders(const Node& node);
    static void Add(std::vector<Area>& areas, Node& node, const Rect& local, const Affine& toScreen,
                    const Rect& clip);
    static Node* Frontmost(const std::vector<Area>& areas, Vec2 point);

    // Both back to front.
    std::vector<Area> graphics;
    std::vector<Area> colliders;
};

/// Where a screen point lies in a node's rectangle: (0, 0) at its bottom left and (1, 1) at its top right.
/// Nothing for a node that is scaled to nothing.
std::optional<Vec2> ShareOfRect(const Node& node, Vec2 screenPoint);

} // namespace engine
