/*
 * Turns a value and a size, both shares from 0 to 1, into the handle's anchors along one axis, and
 * turns pointer positions back into a value. A press either records a grip or jumps to the
 * pointer, and later drags subtract that grip. SetValue and SetSize only place the handle; onMoved
 * fires on the pointer's path alone.
 */
#include "engine/ui/scrollbar.h"

#include "engine/ui/picking.h"

namespace engine {

static const Registration<Scrollbar> registration;

void Scrollbar::Describe(Schema<Scrollbar>& schema) {
    schema.Base<Selectable>();
    schema.Field("direction", &Scrollbar::direction);
    schema.Required("handle", &Scrollbar::handle);
}

void Scrollbar::SetValue(float share) {
    value = Clamp01(share);
    PlaceHandle();
}

void Scrollbar::SetSize(float share) {
    size = Clamp01(share);
    PlaceHandle();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);

    const std::optional<Vec2> onTrack = ShareOfRect(*handle->Parent(), event.position);
    const std::optional<Vec2> onHandle = ShareOfRect(*handle, event.position);
    const int along = Index(direction);

    // Clamping leaves a share unchanged only inside the handle, which is then held where it was
    // taken.
    if (onTrack && onHandle && (*onHandle)[along] == Clamp01((*onHandle)[along])) {
        grip = (*onTrack)[along] - (value * (1.0f - size) + size * 0.5f);
    } else {
        grip = 0.0f;
        FollowPointer(event);
    }
}

void Scrollbar::FollowPointer(const PointerEvent& event) {
    const std::optional<Vec2> share = ShareOfRect(*handle->Parent(), event.position);
    if (share && size < 1.0f && IsInteractable()) {
        // Inverts PlaceHandle: with size 0.25 and no grip, a pointer at 0.5 gives (0.5 - 0.125) /
        // 0.75 = 0.5. A full-size handle would divide by zero.
        SetValue(((*share)[Index(direction)] - grip - size * 0.5f) / (1.0f - size));
        onMoved.Fire(value);
    }
}

void Scrollbar::PlaceHandle() {
    Vec2 min = handle->AnchorMin();
    Vec2 max = handle->AnchorMax();
    min[Index(direction)] = value * (1.0f - size);
    max[Index(direction)] = min[Index(direction)] + size;

    handle->SetAnchors(min, max);
}

} // namespace engine
