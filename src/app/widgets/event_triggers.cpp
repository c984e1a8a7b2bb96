/*
 * Turns pointer events into authored events, for a plain collider and for a selectable control. On
 * touch, where nothing hovers, a tap can fire the enter event instead. The control remembers a
 * press from OnPointerDown to OnPointerUp, where IsClick weighs the position and the flags to tell
 * a click from any other release. A hover begun by a tap is ended through InputManager's
 * next-click callback.
 */
#include "app/widgets/event_triggers.h"

#include "engine/ui/ui_input.h"
#include "interaction/input/input_manager.h"

namespace ostrel {

static const engine::Registration<BoxCollider2DEventTrigger, SelectableEventTrigger> registration;

namespace {

// InputManager's answer comes first; the event's own flag counts only when there is no manager.
bool IsTouch(const engine::PointerEvent& event) {
    const InputManager* input = InputManager::Find();
    return input != nullptr ? input->IsTouch() : event.isTouch;
}

// A template because the two triggers share field names but not a base, and tapAsHover is a bool
// in one and an enum in the other.
template <class Trigger>
void DescribePointerEvents(engine::Schema<Trigger>& schema) {
    schema.Field("onPointerEnter", &Trigger::onPointerEnter);
    schema.Field("onPointerExit", &Trigger::onPointerExit);
    schema.Field("onPointerDown", &Trigger::onPointerDown);
    schema.Field("onPointerUp", &Trigger::onPointerUp);
    schema.Field("tapAsHover", &Trigger::tapAsHover);
}

} // namespace

void BoxCollider2DEventTrigger::Describe(engine::Schema<BoxCollider2DEventTrigger>& schema) {
    DescribePointerEvents(schema);
    schema.Field("onPointerClick", &BoxCollider2DEventTrigger::onPointerClick);
}

bool BoxCollider2DEventTrigger::IsSelected() const {
    return engine::UiInput::Current().Selected() == &Self();
}

void BoxCollider2DEventTrigger::OnPointerClick(const engine::PointerEvent& event) {
    // A click listener takes precedence: once one is armed, a tap no longer counts as entering.
    if (onPointerClick.IsArmed()) {
        onPointerClick.Fire();
    } else if (tapAsHover && IsTouch(event)) {
        onPointerEnter.Fire();
    }
}

void SelectableEventTrigger::Describe(engine::Schema<SelectableEventTrigger>& schema) {
    schema.Base<Selectable>();
    DescribePointerEvents(schema);
    schema.Field("onSubmit", &SelectableEventTrigger::onSubmit);
    schema.Field("onSelect", &SelectableEventTrigger::onSelect);
    schema.Field("onDeselect", &SelectableEventTrigger::onDeselect);
    schema.Field("onPointerUpNonClick", &SelectableEventTrigger::onPointerUpNonClick);
    schema.Field("PointerUpAsClick", &SelectableEventTrigger::PointerUpAsClick);
    schema.Field("upClicktollerance", &SelectableEventTrigger::upClicktollerance);
    schema.Operation("OnSubmit", &SelectableEventTrigger::OnSubmit);
}

void SelectableEventTrigger::OnPointerEnter(const engine::PointerEvent& event) {
    // For a tap that hovers, entering is ignored here and pointerInBounds stays unset;
    // HoverUntilNextTap fires the event on release.
    if (!HoversByTap(event)) {
        onPointerEnter.Fire();
        pointerInBounds = true;
        Selectable::OnPointerEnter(event);
    }
}

void SelectableEventTrigger::OnPointerExit(const engine::PointerEvent& event) {
    // A tap's hover outlasts the finger, so its exit event is left to the next click. The base
    // class is told of the exit in either case.
    if (!HoversByTap(event)) {
        onPointerExit.Fire();
        pointerInBounds = false;
    }
    Selectable::OnPointerExit(event);
}

void SelectableEventTrigger::OnPointerDown(const engine::PointerEvent& event) {
    const bool touch = IsTouch(event);
    // A press needs an earlier enter, except a touch with PointerUpAsClick, which may come without
    // one having been recorded.
    if (!pointerInBounds && !(touch && PointerUpAsClick)) {
        return;
    }

    onPointerDown.Fire();
    pointerDown = true;
    mouse_down = event.position;
    // A touch accepted without an enter is marked as inside, or IsClick would take its release for
    // a miss.
    pointerInBounds = pointerInBounds || touch;
    Selectable::OnPointerDown(event);
}

void SelectableEventTrigger::OnPointerUp(const engine::PointerEvent& event) {
    // Worked out first, since it reads the flags that the end of this method resets.
    const bool click = IsClick(event);
    if (click) {
        onPointerUp.Fire();
    }
    Selectable::OnPointerUp(event);

    // HoverInclusive hovers after any tap, click or not. HoverExclusive gets here through !click,
    // as IsClick is false for it.
    if (HoversByTap(event) && (!click || tapAsHover == TapBehaviour::HoverInclusive)) {
        HoverUntilNextTap();
    }
    if (!click) {
        onPointerUpNonClick.Fire();
    }

    // A lifted finger is no longer over the control, but a mouse still is and can press again
    // without entering anew.
    pointerInBounds = pointerInBounds && !IsTouch(event);
    pointerDown = false;
}

bool SelectableEventTrigger::HoversByTap(const engine::PointerEvent& event) const {
    return tapAsHover != TapBehaviour::None && IsTouch(event);
}

bool SelectableEventTrigger::IsClick(const engine::PointerEvent& event) const {
    // With a tolerance of 10, a press at (100, 100) released at (106, 108) has moved exactly 10
    // and may click; at (109, 112) it has moved 15 and may not. A tolerance of 0 switches the test
    // off.
    const bool strayed =
        upClicktollerance > 0.0f && glm::distance(mouse_down, event.position) > upClicktollerance;
    // The flags matter only with PointerUpAsClick; without it a release is never a miss.
    const bool missed = PointerUpAsClick && !(pointerInBounds && pointerDown);
    return !strayed && !missed && tapAsHover != TapBehaviour::HoverExclusive;
}

void SelectableEventTrigger::HoverUntilNextTap() {
    // With no enter listener there is no hover to end, so no exit is queued either.
    if (!onPointerEnter.IsArmed()) {
        return;
    }

    onPointerEnter.Fire();
    if (InputManager* input = InputManager::Find()) {
        // Adds to the callbacks already waiting and puts them all back, so that the exit of
        // another control's hover is kept. Without an InputManager the enter event fires but no
        // exit is queued.
        engine::Event<> nextClick = input->NextClickCallback();
        nextClick.Add(this, [this] { onPointerExit.Fire(); });
        input->SetNextClickCallback(std::move(nextClick));
    }
}

} // namespace ostrel
