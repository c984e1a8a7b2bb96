#pragma once

#include "engine/scene/authored_event.h"
#include "engine/ui/selectable.h"

namespace engine {

/// Of the toggles below it that name it, only one is on at a time.
class ToggleGroup : public Component {
public:
    static void Describe(Schema<ToggleGroup>& schema);

    bool AllowsSwitchOff() const { return allowSwitchOff; }

private:
    bool allowSwitchOff = false;
};

class Toggle : public Selectable {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return isOn; }

    /// Fires when the value differs, after the toggle of its group that goes off for it.
    void SetOn(bool value);

    void OnPointerClick(const PointerEvent& event) override;

    AuthoredEvent<bool> onValueChanged;

protected:
    void OnCreated() override { ShowMark(); }

private:
    /// The other toggles of the group that are on.
    std::vector<Toggle*> Rivals() const;
    void ShowMark();

    bool isOn = false;
    Ref<Node> mark;
    Ref<ToggleGroup> group;
};

} // namespace engine
