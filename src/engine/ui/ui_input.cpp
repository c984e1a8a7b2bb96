/*
 * Turns the pointer and wheel state of one step into notifications to components. Step picks the
 * node under the pointer, updates hovering, handles a press, drag or release, and then scrolls.
 * Presses, drags and scrolls go to the nearest node, from the hit one upwards, with a live
 * listener. The pressed and dragged nodes are fixed at the press and kept until the release, and
 * one event object carries the state between steps.
 */
#include "engine/ui/ui_input.h"

#include "engine/engine.h"
#include "engine/input/devices.h"
#include "engine/scene/component.h"
#include "engine/ui/picking.h"

namespace engine {
namespace {

/// In logical pixels: a finger never lands quite still.
constexpr float DragThreshold = 10.0f;

template <class Listener>
Listener* AsLive(const std::unique_ptr<Component>& component) {
    return component->IsLive() ? dynamic_cast<Listener*>(component.get()) : nullptr;
}

template <class Listener>
Node* NearestWith(Node* node) {
    // A node whose listeners are not live is passed over, so its ancestors can still receive the
    // event.
    while (node != nullptr && std::ranges::none_of(node->Components(), AsLive<Listener>)) {
        node = node->Parent();
    }
    return node;
}

template <class Listener, class... Args>
void Notify(Node* node, void (Listener::*notification)(const Args&...), const Args&... args) {
    // By index, as a listener may add a component.
    for (std::size_t index = 0; node != nullptr && index < node->Components().size(); ++index) {
        if (Listener* listener = AsLive<Listener>(node->Components()[index])) {
            (listener->*notification)(args...);
        }
    }
}

bool Holds(const std::vector<Ref<Node>>& nodes, const Node* node) {
    return std::ranges::find(nodes, node, &Ref<Node>::Get) != nodes.end();
}

} // namespace

UiInput& UiInput::Current() {
    return Engine::Current().Ui();
}

void UiInput::Step(const Devices& devices) {
    const PointerState& pointer = devices.Pointer();
    event.position = pointer.position;
    event.isTouch = pointer.isTouch;
    event.scroll = devices.Wheel();

    Node* graphic = nullptr;
    Node* collider = nullptr;
    // A touch is picked while it is down and on the release step, where Release needs the node to
    // recognise a click.
    if (pointer.isTouch ? pointer.down || pointer.Released() : pointer.present) {
        const PickMap map;
        graphic = map.UiAt(pointer.position);
        collider = map.ColliderAt(pointer.position);
    }

    // UI graphics take precedence over colliders.
    Node* hit = graphic != nullptr ? graphic : collider;
    overUi = graphic != nullptr;
    HoverCollider(collider);
    Hover(hit);

    if (pointer.Pressed()) {
        Press(hit);
    } else if (pointer.down) {
        Drag();
    } else if (pointer.Released()) {
        // Delivers the last movement first. A swipe that passes the threshold only on this step
        // thus counts as a drag, not a click.
        Drag();
        Release(hit);
    }

    if (pointer.isTouch && pointer.Released()) {
        // A lifted finger hovers over nothing; this follows Release so that its listeners still
        // count as hovered.
        HoverCollider(nullptr);
        Hover(nullptr);
    }

    if (event.scroll != Vec2{}) {
        Notify(NearestWith<ScrollListener>(hit), &ScrollListener::OnScroll, event);
    }
    // Forgets a node that has become inactive, so it does not return as selected when it is active
    // again.
    selected = Selected();
}

Node* UiInput::Selected() const {
    return selected && selected->IsActive() ? selected.Get() : nullptr;
}

void UiInput::Select(Node* node) {
    if (node == selected) {
        return;
    }

    // Emptied before the notification, so a listener that calls Select(nullptr) from OnDeselect
    // returns at once instead of being notified again.
    Notify(std::exchange(selected, nullptr).Get(), &SelectListener::OnDeselect);
    selected = node;
    Notify(node, &SelectListener::OnSelect);
}

void UiInput::HoverCollider(Node* node) {
    if (std::exchange(hoveredCollider, node) != node) {
        Notify(node, &HoverListener::OnMouseEnter);
    }
}

void UiInput::Hover(Node* hit) {
    // The hovered list runs from the hit node to the root. Moving between two children of a panel
    // therefore notifies the children but not the panel, and exits go out before enters.
    std::vector<Ref<Node>> before = std::exchange(hovered, {});
    for (Node* node = hit; node != nullptr; node = node->Parent()) {
        hovered.emplace_back(node);
    }

    for (Node* node : before) {
        if (!Holds(hovered, node)) {
            Notify(node, &HoverListener::OnPointerExit, event);
        }
    }

    for (Node* node : hovered) {
        if (!Holds(before, node)) {
            Notify(node, &HoverListener::OnPointerEnter, event);
        }
    }
}

void UiInput::Press(Node* hit) {
    event.pressPosition = event.position;
    event.dragging = false;
    pressed = NearestWith<PressListener>(hit);
    // May differ from the pressed node: a button inside a draggable list takes the press while the
    // list takes the drag.
    dragged = NearestWith<DragListener>(hit);

    Node* selectable = NearestWith<SelectListener>(hit);
    // Selection comes before OnPointerDown, which TextField relies on. If the nearest candidate
    // refuses, the selection is cleared rather than offered to an ancestor.
    Select(selectable != nullptr && selectable->Get<SelectListener>()->CanBeSelected() ? selectable
                                                                                       : nullptr);

    Notify(pressed.Get(), &PressListener::OnPointerDown, event);
}

void UiInput::Drag() {
    // Once begun, a drag lasts until the release, even if the pointer comes back within the
    // threshold.
    if (dragged && !event.dragging && glm::distance(event.position, event.pressPosition) > DragThreshold) {
        event.dragging = true;
        Notify(dragged.Get(), &DragListener::OnBeginDrag, event);
    }

    if (event.dragging) {
        Notify(dragged.Get(), &DragListener::OnDrag, event);
    }
}

void UiInput::Release(Node* hit) {
    // Worked out before OnPointerUp, whose listeners may change the tree. Without a drag listener,
    // dragging stays false, so a long movement that ends on the same control still clicks.
    const bool isClick = !event.dragging && NearestWith<PressListener>(hit) == pressed;

    Notify(pressed.Get(), &PressListener::OnPointerUp, event);
    if (isClick) {
        Notify(pressed.Get(), &PressListener::OnPointerClick, event);
    } else if (event.dragging) {
        Notify(dragged.Get(), &DragListener::OnEndDrag, event);
    }

    // Reset last, so the listeners above still see whether this was a drag.
    event.dragging = false;
    pressed = nullptr;
    dragged = nullptr;
}

} // namespace engine
