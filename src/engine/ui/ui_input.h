#pragma once

#include "engine/core/ref.h"
#include "engine/ui/pointer_listeners.h"

#include <vector>

namespace engine {

class Devices;
struct PointerState;

/// Tells the nodes under the pointer what it does (see pointer_listeners.h), and keeps the selected node.
class UiInput {
public:
    /// The running engine's.
    static UiInput& Current();

    void Step(const Devices& devices);

    /// Colliders do not count. A finger still counts in the step in which it is lifted.
    bool IsPointerOverUi() const { return overUi; }

    /// The node that will hear of the release.
    Node* Pressed() const { return pressed; }

    /// A node that is switched off loses the selection.
    Node* Selected() const;
    void Select(Node* node);

private:
    void HoverCollider(Node* node);
    void Hover(Node* hit);
    void Press(Node* hit);
    void Drag();
    void Release(Node* hit);

    PointerEvent event;
    bool overUi = false;

    /// From the node under the pointer upwards.
    std::vector<Ref<Node>> hovered;
    Ref<Node> hoveredCollider;
    Ref<Node> pressed;
    Ref<Node> dragged;
    Ref<Node> selected;
};

} // namespace engine
