/*
 * Gates other components by the state of the run. Once a run is open, it listens to the run's
 * state event, remembers the state last heard, and fires StateChangeCallback only when that
 * differs from the one before. CanEnable answers from that memory, not from the run.
 */
#include "run/dungeon_state_enabler.h"

#include "run/dungeon_state_manager.h"

namespace ostrel {

namespace {

DungeonStateManager* OpenRun() {
    return GameManager::instance ? GameManager::instance->dungeon.Get() : nullptr;
}

} // namespace

static const engine::Registration<DungeonStateEnabler> registration;

void DungeonStateEnabler::Describe(engine::Schema<DungeonStateEnabler>& schema) {
    schema.Required("activeStates", &DungeonStateEnabler::activeStates);
}

bool DungeonStateEnabler::CanEnable() const {
    return std::ranges::count(activeStates, state) > 0;
}

/// One that is part of the run's own scene is enabled before the run has registered.
engine::Sequence DungeonStateEnabler::Follow() {
    co_await engine::Until([] { return OpenRun() != nullptr; });
    OpenRun()->stateChangeCallback.Add(this, &DungeonStateEnabler::StateChanged);
}

void DungeonStateEnabler::OnDisabled() {
    // Without this, a Follow still waiting for a run would later subscribe a disabled component.
    following.Stop();
    if (DungeonStateManager* run = OpenRun()) {
        run->stateChangeCallback.RemoveAll(this);
    }
}

void DungeonStateEnabler::StateChanged(DungeonState entered) {
    if (std::exchange(state, entered) != entered) {
        StateChangeCallback.Fire();
    }
}

} // namespace ostrel
