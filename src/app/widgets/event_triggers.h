#pragma once

#include "engine/scene/authored_event.h"
#include "engine/ui/selectable.h"

namespace ostrel {

/// Relays what the pointer does to the collider on its node.
class BoxCollider2DEventTrigger : public engine::Component,
                                  public engine::HoverListener,
                                  public engine::PressListener {
public:
    static void Describe(engine::Schema<BoxCollider2DEventTrigger>& schema);

    bool IsSelected() const;

    /// Fires the exit event, which clears an earlier hover just ahead of the new one.
    void OnMouseEnter() override { onPointerExit.Fire(); }
    void OnPointerEnter(const engine::PointerEvent&) override { onPointerEnter.Fire(); }
    void OnPointerExit(const engine::PointerEvent&) override { onPointerExit.Fire(); }
    void OnPointerDown(const engine::PointerEvent&) override { onPointerDown.Fire(); }
    void OnPointerUp(const engine::PointerEvent&) override { onPointerUp.Fire(); }
    void OnPointerClick(const engine::PointerEvent& event) override;

    engine::AuthoredEvent<> onPointerEnter;
    engine::AuthoredEvent<> onPointerExit;
    engine::AuthoredEvent<> onPointerDown;
    engine::AuthoredEvent<> onPointerUp;
    engine::AuthoredEvent<> onPointerClick;

    /// A tap that nobody listens for counts as entering.
    bool tapAsHover = false;
};

/// A control that relays what the pointer does to it, and lets a tap stand in for the mouse's hovering.
class SelectableEventTrigger : public engine::Selectable {
public:
    static void Describe(engine::Schema<SelectableEventTrigger>& schema);

    enum class TapBehaviour {
        None,

        /// A tap hovers until the next one, and is never a click.
        HoverExclusive,

        /// A tap hovers until the next one, and is a click too.
        HoverInclusive,
    };

    void OnSubmit() { onSubmit.Fire(); }
    void OnSelect() override { onSelect.Fire(); }
    void OnDeselect() override { onDeselect.Fire(); }
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    engine::AuthoredEvent<> onSubmit;
    engine::AuthoredEvent<> onSelect;
    engine::AuthoredEvent<> onDeselect;
    engine::AuthoredEvent<> onPointerEnter;
    engine::AuthoredEvent<> onPointerExit;
    engine::AuthoredEvent<> onPointerDown;

    // A release fires the first when it counts as a click, and else the second.
    engine::AuthoredEvent<> onPointerUp;
    engine::AuthoredEvent<> onPointerUpNonClick;

    /// A release is a click only when it is still on the control that was pressed.
    bool PointerUpAsClick = false;

    /// When above 0, how many screen pixels a click may travel.
    float upClicktollerance = 0.0f;
    TapBehaviour tapAsHover = TapBehaviour::None;

private:
    bool HoversByTap(const engine::PointerEvent& event) const;
    bool IsClick(const engine::PointerEvent& event) const;
    void HoverUntilNextTap();

    bool pointerInBounds = false;
    bool pointerDown = false;
    engine::Vec2 mouse_down{};
};

} // namespace ostrel
