/*
 * Keeps an on/off value, shows it through the mark and, within a group, switches the others off.
 * Rivals searches below the group's node each time, so there is no list of members to maintain.
 */
#include "engine/ui/toggle.h"

namespace engine {

static const Registration<Toggle, ToggleGroup> registration;

void ToggleGroup::Describe(Schema<ToggleGroup>& schema) {
    schema.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Base<Selectable>();
    schema.Field("isOn", &Toggle::isOn);
    schema.Field("mark", &Toggle::mark);
    schema.Field("group", &Toggle::group);
    schema.Field("onValueChanged", &Toggle::onValueChanged);
    schema.Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
    // Without rivals this is the group's last toggle that is on, and it stays on unless the group
    // allows none.
    const bool isLastOn = !value && group && !group->AllowsSwitchOff() && Rivals().empty();
    if (value == isOn || isLastOn) {
        return;
    }

    // Set before the rivals go off: each of them then finds this toggle on, so it is not the last
    // one and may switch off.
    isOn = value;
    ShowMark();
    if (value) {
        for (Toggle* rival : Rivals()) {
            rival->SetOn(false);
        }
    }

    onValueChanged.Fire(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        SetOn(!isOn);
    }
}

std::vector<Toggle*> Toggle::Rivals() const {
    if (!group) {
        return {};
    }

    std::vector<Toggle*> rivals = group->Self().GetAllInChildren<Toggle>();
    std::erase_if(rivals, [this](const Toggle* other) {
        return other == this || other->group != group || !other->isOn;
    });
    return rivals;
}

void Toggle::ShowMark() {
    if (mark) {
        mark->SetActive(isOn);
    }
}

} // namespace engine
