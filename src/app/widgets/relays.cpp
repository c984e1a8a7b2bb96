/*
 * Registers the relay components and describes them to templates. Operations are the entry points
 * that can be called by name, and fields hold the events that a template fills in. Those strings
 * are the link to authored data, so renaming one cuts off the templates that use it.
 */
#include "app/widgets/relays.h"

#include "engine/core/strings.h"

namespace ostrel {

static const engine::Registration<AnimationCallback, AnimationTrigger, AnimationTriggerRelay, OnAwake,
                                  OnEnableDisable, DropdownOnListShownEvent>
    registration;

// The callback event is left out of the schema, because code subscribes to it directly.
void AnimationCallback::Describe(engine::Schema<AnimationCallback>& schema) {
    schema.Operation("Trigger", &AnimationCallback::Trigger);
}

void AnimationTrigger::Describe(engine::Schema<AnimationTrigger>& schema) {
    schema.Field("onInvoke", &AnimationTrigger::onInvoke);
    schema.Operation("OnInvoke", &AnimationTrigger::OnInvoke);
}

void AnimationTriggerRelay::Describe(engine::Schema<AnimationTriggerRelay>& schema) {
    schema.Field("triggers", &AnimationTriggerRelay::triggers);
    schema.Field("argTriggers", &AnimationTriggerRelay::argTriggers);
    schema.Operation("InvokeNamedTrigger", &AnimationTriggerRelay::InvokeNamedTrigger);
}

// "hit:3" splits into "hit" and "3". If a plain trigger is called "hit", it fires and the argument
// is dropped; otherwise the argument trigger of that name receives "3". A name found in neither
// list does nothing.
void AnimationTriggerRelay::InvokeNamedTrigger(const std::string& triggerName) {
    const std::vector<std::string> parts = engine::Split(triggerName, ':');

    const auto plain = std::ranges::find(triggers, parts[0], &AnimationTriggerRelayTrigger::name);
    if (plain != triggers.end()) {
        plain->trigger.Fire();
        return;
    }

    const auto withArgument =
        std::ranges::find(argTriggers, parts[0], &AnimationArgTriggerRelayTrigger::name);
    if (withArgument != argTriggers.end()) {
        // Without a colon the listeners get an empty string, and parts after the second are
        // ignored.
        withArgument->trigger.Fire(parts.size() > 1 ? parts[1] : "");
    }
}

void OnAwake::Describe(engine::Schema<OnAwake>& schema) {
    schema.Field("onAwake", &OnAwake::onAwake);
}

void OnEnableDisable::Describe(engine::Schema<OnEnableDisable>& schema) {
    schema.Field("enableEvent", &OnEnableDisable::enableEvent);
    schema.Field("disableEvent", &OnEnableDisable::disableEvent);
}

void DropdownOnListShownEvent::Describe(engine::Schema<DropdownOnListShownEvent>& schema) {
    schema.Field("OnDropDownShown", &DropdownOnListShownEvent::OnDropDownShown);
}

} // namespace ostrel
