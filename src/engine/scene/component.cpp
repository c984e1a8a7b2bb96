/*
 * Moves a component through creation, enabling and disabling, and runs its sequences. FollowNode
 * compares the present state with the wanted one and calls a hook only on a change, so it can be
 * called again without harm.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {

namespace {

std::uint64_t lastSerial = 0;

Sequence FireAfter(float seconds, Event<> action) {
    co_await Seconds(seconds);
    action.Fire();
}

} // namespace

Component::Component() : serial(++lastSerial) {}

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    enabled = value;
    FollowNode();
}

SequenceHandle Component::Start(Sequence sequence) {
    if (!node->IsActive()) {
        return {};
    }

    SequenceScheduler& scheduler = GetWorld().sequences;
    const std::shared_ptr<SequenceRun> run = scheduler.Adopt(std::move(sequence));

    std::erase_if(sequences, [](const SequenceHandle& handle) { return !handle.IsRunning(); });
    // Listed before its first step, so that StopSequences called during that step reaches it too.
    sequences.emplace_back(run);

    scheduler.Advance(*run);
    return SequenceHandle(run);
}

SequenceHandle Component::After(float seconds, Event<> action) {
    return Start(FireAfter(seconds, std::move(action)));
}

void Component::StopSequences() {
    for (const SequenceHandle& handle : std::exchange(sequences, {})) {
        handle.Stop();
    }
}

void Component::CreateIfDue() {
    if (node->IsActive() && !created) {
        // Set before the hook, so that a nested call cannot create it twice.
        created = true;
        OnCreated();
    }
}

void Component::FollowNode() {
    // Sequences depend on the node alone: disabling just the component leaves them running.
    if (!node->IsActive()) {
        StopSequences();
    }

    if (live == (enabled && created && node->IsActive())) {
        return;
    }

    live = !live;
    if (live) {
        GetWorld().Enlist(*this);
        OnEnabled();
    } else {
        OnDisabled();
    }
}

} // namespace engine
