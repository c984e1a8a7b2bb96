/*
 * Keeps a component in step with the input style while enabled. The event reports only changes, so
 * OnEnabled also applies the current style at once.
 */
#include "interaction/input/style_follower.h"

namespace ostrel {

void StyleFollower::ApplyCurrentStyle() {
    if (const InputManager* input = InputManager::Find()) {
        Apply(input->CurrentStyle());
    }
}

void StyleFollower::OnEnabled() {
    InputManager::onInputStyleChange.Add(this, [this](Style style, Style) { Apply(style); });
    ApplyCurrentStyle();
}

void StyleFollower::OnDisabled() {
    InputManager::onInputStyleChange.RemoveAll(this);
}

} // namespace ostrel
