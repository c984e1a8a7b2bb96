#pragma once

#include "engine/scene/authored_event.h"

// Components that turn a notification of the engine into an event, so that a template can do the wiring.
namespace ostrel {

/// Hands an animation event to code.
class AnimationCallback : public engine::Component {
public:
    static void Describe(engine::Schema<AnimationCallback>& schema);

    void Trigger() { callback.Fire(); }

    /// Stands.
    engine::Event<> callback;
};

/// Hands an animation event to the template's listeners.
class AnimationTrigger : public engine::Component {
public:
    static void Describe(engine::Schema<AnimationTrigger>& schema);

    void OnInvoke() { onInvoke.Fire(); }

    engine::AuthoredEvent<> onInvoke;
};

template <class... Args>
struct NamedTrigger {
    static void Describe(engine::Schema<NamedTrigger>& schema) {
        schema.Required("name", &NamedTrigger::name);
        schema.Field("trigger", &NamedTrigger::trigger);
    }

    std::string name;
    engine::AuthoredEvent<Args...> trigger;
};

using AnimationTriggerRelayTrigger = NamedTrigger<>;
using AnimationArgTriggerRelayTrigger = NamedTrigger<std::string>;

/// Tells several animation events apart by name.
class AnimationTriggerRelay : public engine::Component {
public:
    static void Describe(engine::Schema<AnimationTriggerRelay>& schema);

    /// Takes "name" or "name:argument". Only the first match fires, and a plain trigger comes first.
    void InvokeNamedTrigger(const std::string& triggerName);

    std::vector<AnimationTriggerRelayTrigger> triggers;
    std::vector<AnimationArgTriggerRelayTrigger> argTriggers;
};

class OnAwake : public engine::Component {
public:
    static void Describe(engine::Schema<OnAwake>& schema);

    engine::AuthoredEvent<> onAwake;

private:
    void OnCreated() override { onAwake.Fire(); }
};

class OnEnableDisable : public engine::Component {
public:
    static void Describe(engine::Schema<OnEnableDisable>& schema);

    engine::AuthoredEvent<> enableEvent;
    engine::AuthoredEvent<> disableEvent;

private:
    void OnEnabled() override { enableEvent.Fire(); }
    void OnDisabled() override { disableEvent.Fire(); }
};

/// Sits on a dropdown's list, which is made anew each time that it opens.
class DropdownOnListShownEvent : public engine::Component {
public:
    static void Describe(engine::Schema<DropdownOnListShownEvent>& schema);

    engine::AuthoredEvent<> OnDropDownShown;

private:
    void OnStart() override { OnDropDownShown.Fire(); }
};

} // namespace ostrel
