/*
 * Gives controls their hovered, pressed and disabled looks. Pointer notifications only set flags;
 * OnLateUpdate derives the wanted look from them and eases the shown one towards it, while
 * enabling jumps straight there. Show is the one place that writes to the graphics and the face,
 * and it records what it wrote, so a settled control writes nothing.
 */
#include "engine/ui/selectable.h"

#include "engine/render/canvas_group.h"
#include "engine/render/graphic.h"
#include "engine/ui/ui_input.h"

namespace engine {

static const Registration<Selectable> registration;

namespace {

float Approach(float from, float to) {
    constexpr float SharePerStep = 0.45f;
    constexpr float CloseEnough = 0.002f;

    // Each step covers 45% of what is left, so 1.0 towards 1.03 gives 1.0135 first. The final snap
    // makes the looks exactly equal, which is what stops OnLateUpdate from writing.
    return std::abs(to - from) < CloseEnough ? to : Lerp(from, to, SharePerStep);
}

Color Approach(Color from, Color to) {
    return {Approach(from.r, to.r), Approach(from.g, to.g), Approach(from.b, to.b), Approach(from.a, to.a)};
}

} // namespace

void Selectable::Describe(Schema<Selectable>& schema) {
    schema.Field("interactable", &Selectable::interactable);
    schema.Field("tinted", &Selectable::tinted);
    schema.Field("hoverTint", &Selectable::hoverTint);
    schema.Field("pressedTint", &Selectable::pressedTint);
    schema.Field("disabledTint", &Selectable::disabledTint);
    schema.Field("face", &Selectable::face);
    schema.Field("hoverScale", &Selectable::hoverScale);
    schema.Field("pressedScale", &Selectable::pressedScale);
    schema.Operation("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(Self());
}

bool Selectable::IsSelected() const {
    return UiInput::Current().Selected() == &Self();
}

void Selectable::Select() {
    UiInput::Current().Select(&Self());
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    hovered = true;
}

void Selectable::OnPointerExit(const PointerEvent&) {
    hovered = false;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    held = true;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    held = false;
}

void Selectable::OnEnabled() {
    Show(WantedLook());
}

void Selectable::OnDisabled() {
    // UiInput notifies live components only, so an exit or a release could be missed while
    // disabled and leave a flag set.
    hovered = false;
    held = false;
}

void Selectable::OnLateUpdate() {
    // A derived class may keep the release to itself; the look must not stay pressed for that.
    held = held && UiInput::Current().Pressed() == &Self();

    const Look wanted = WantedLook();
    if (shown != wanted) {
        Show({Approach(shown.tint, wanted.tint), Approach(shown.scale, wanted.scale)});
    }
}

/// A locked group shows nothing: panels lock theirs while they slide, and should not flicker for it.
Selectable::Look Selectable::WantedLook() const {
    // Tests the control's own switch, not IsInteractable, so that a locked group does not bring up
    // the disabled tint. The scale stays 1.
    if (!interactable) {
        return {disabledTint};
    }
    if (!(held || hovered) || !IsInteractable()) {
        return {};
    }
    // Held wins over hovered, as a pressed control is usually both.
    return held ? Look{pressedTint, pressedScale} : Look{hoverTint, hoverScale};
}

void Selectable::Show(const Look& look) {
    shown = look;

    for (Graphic* graphic : tinted) {
        // An entry may refer to no graphic.
        if (graphic != nullptr) {
            graphic->SetTint(look.tint);
        }
    }
    if (face) {
        face->SetLocalScale(look.scale);
    }
}

} // namespace engine
