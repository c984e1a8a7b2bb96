#pragma once

#include "engine/scene/component.h"
#include "interaction/input/input_manager.h"

namespace ostrel {

/// A component that follows the device style for as long as it is enabled.
class StyleFollower : public engine::Component {
protected:
    using Style = InputManager::ControllerStyle;

    virtual void Apply(Style style) = 0;

    /// Does nothing before there is an input service; the first white fade makes up for that.
    void ApplyCurrentStyle();

    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace ostrel
