/*
 * Three components that switch lists of nodes on or off, each from a different condition: the
 * input style, the platform, or a state enabler on the same node. Each boils its condition down to
 * one flag and passes it to SetAllActive, the first two also passing the opposite flag for a
 * second list.
 */
#include "interaction/input/enablers.h"

#include "app/project_settings.h"
#include "interaction/input/state_enabler.h"

namespace ostrel {

static const engine::Registration<ControlsEnabler> controlsRegistration;
static const engine::Registration<PlatformEnabler> platformRegistration;
static const engine::Registration<ObjectStateEnabler> stateRegistration;

namespace {

void SetAllActive(const std::vector<engine::Ref<engine::Node>>& nodes, bool active) {
    for (engine::Node* node : nodes) {
        // Empty references in a list are passed over.
        if (node) {
            node->SetActive(active);
        }
    }
}

} // namespace

void ControlsEnabler::Describe(engine::Schema<ControlsEnabler>& schema) {
    schema.Field("enabledStyle", &ControlsEnabler::enabledStyle);
    schema.Field("mouseIsTouch", &ControlsEnabler::mouseIsTouch);
    schema.Field("invert", &ControlsEnabler::invert);
    schema.Field("enableList", &ControlsEnabler::enableList);
    schema.Field("disableList", &ControlsEnabler::disableList);
}

void ControlsEnabler::Apply(Style style) {
    // This works one way only: Touch can count as Mouse, but Mouse never counts as Touch.
    const bool touchForMouse = enabledStyle == Style::Mouse && mouseIsTouch && style == Style::Touch;
    // Styles are compared whole, not bit by bit. The last comparison flips the result when invert
    // is set: a match with invert gives false, so enableList goes off and disableList on.
    const bool on = (style == enabledStyle || touchForMouse) != invert;

    SetAllActive(enableList, on);
    SetAllActive(disableList, !on);
}

void PlatformEnabler::Describe(engine::Schema<PlatformEnabler>& schema) {
    schema.Field("platforms", &PlatformEnabler::platforms);
    schema.Field("enableObjects", &PlatformEnabler::enableObjects);
    schema.Field("disableObjects", &PlatformEnabler::disableObjects);
    schema.Field("invert", &PlatformEnabler::invert);
}

void PlatformEnabler::Apply(bool enabled) {
    const bool listed = std::ranges::count(platforms, ProjectSettings::CurrentPlatform()) > 0;
    // Disabling gives the exact opposite of enabling. On an unlisted platform without invert,
    // enableObjects go off when this is enabled and on when it is disabled.
    const bool on = (listed != invert) == enabled;

    SetAllActive(enableObjects, on);
    SetAllActive(disableObjects, !on);
}

void ObjectStateEnabler::Describe(engine::Schema<ObjectStateEnabler>& schema) {
    schema.Field("targets", &ObjectStateEnabler::targets);
}

void ObjectStateEnabler::OnEnabled() {
    stateEnabler = Self().Get<IStateEnabler>();
    if (stateEnabler) {
        stateEnabler->StateChangeCallback.Add(this, &ObjectStateEnabler::Refresh);
        // The callback only reports later changes, so the present state has to be applied here.
        // Without a state enabler the targets are left as they are.
        Refresh();
    }
}

void ObjectStateEnabler::OnDisabled() {
    if (stateEnabler) {
        stateEnabler->StateChangeCallback.RemoveAll(this);
    }
}

void ObjectStateEnabler::Refresh() {
    SetAllActive(targets, stateEnabler->CanEnable());
}

} // namespace ostrel
