#pragma once

#include "engine/core/math.h"

namespace engine {

class Node;

/// Positions are in logical screen pixels.
struct PointerEvent {
    Vec2 position{};
    Vec2 pressPosition{};

    /// Notches of the wheel.
    Vec2 scroll{};
    bool isTouch = false;

    /// The press has turned into a drag, so it will be no click.
    bool dragging = false;
};

// A live component hears of the pointer by implementing some of these. Except for hovering, a notification
// goes to the nearest node, from the one under the pointer upwards, that has a listener of its kind.

/// Every node from the one under the pointer upwards is hovered. A finger hovers while it is down.
class HoverListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

    /// The pointer has come over this very node's collider, even beneath the UI. Sent before
    /// `OnPointerEnter`.
    virtual void OnMouseEnter() {}

protected:
    ~HoverListener() = default;
};

class PressListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}

    /// Goes to the pressed node, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}

    /// Follows `OnPointerUp` when the pointer is still on the pressed node and has dragged nothing.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressListener() = default;
};

class DragListener {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}

    /// Every step of the drag, whether or not the pointer has moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

class ScrollListener {
public:
    virtual void OnScroll(const PointerEvent&) = 0;

protected:
    ~ScrollListener() = default;
};

/// A press selects the nearest node with one of these, or else nothing.
class SelectListener {
public:
    virtual bool CanBeSelected() const { return true; }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    ~SelectListener() = default;
};

} // namespace engine
