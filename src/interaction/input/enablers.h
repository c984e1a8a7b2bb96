#pragma once

#include "interaction/input/style_follower.h"

namespace ostrel {

class IStateEnabler;
enum class Platform;

/// Switches nodes on and off by the device style.
class ControlsEnabler : public StyleFollower {
public:
    static void Describe(engine::Schema<ControlsEnabler>& schema);

private:
    void Apply(Style style) override;

    Style enabledStyle = Style::Mouse;
    bool mouseIsTouch = true;
    bool invert = false;
    std::vector<engine::Ref<engine::Node>> enableList;
    std::vector<engine::Ref<engine::Node>> disableList;
};

/// Switches nodes on and off by the class of device, and the other way round when it is disabled.
class PlatformEnabler : public engine::Component {
public:
    static void Describe(engine::Schema<PlatformEnabler>& schema);

private:
    void OnEnabled() override { Apply(true); }
    void OnDisabled() override { Apply(false); }
    void Apply(bool enabled);

    std::vector<Platform> platforms;
    std::vector<engine::Ref<engine::Node>> enableObjects;
    std::vector<engine::Ref<engine::Node>> disableObjects;
    bool invert = false;
};

/// Shows its targets while the state enabler on its own node allows it.
class ObjectStateEnabler : public engine::Component {
public:
    static void Describe(engine::Schema<ObjectStateEnabler>& schema);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Refresh();

    std::vector<engine::Ref<engine::Node>> targets;
    engine::Ref<IStateEnabler> stateEnabler;
};

} // namespace ostrel
