/*
 * Turns a pointer click into the authored event, but only while the button is interactable.
 */
#include "engine/ui/button.h"

namespace engine {

static const Registration<Button> registration;

void Button::Describe(Schema<Button>& schema) {
    schema.Base<Selectable>();
    schema.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        onClick.Fire();
    }
}

} // namespace engine
