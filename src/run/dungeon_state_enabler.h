#pragma once

#include "engine/scene/component.h"
#include "interaction/input/state_enabler.h"
#include "run/dungeon_state.h"

namespace ostrel {

/// Allows the things on its node in some states of the run. It learns the state from the next change.
class DungeonStateEnabler : public engine::Component, public IStateEnabler {
public:
    static void Describe(engine::Schema<DungeonStateEnabler>& schema);

    bool CanEnable() const override;

private:
    void OnEnabled() override { following = Start(Follow()); }
    void OnDisabled() override;

    engine::Sequence Follow();
    void StateChanged(DungeonState entered);

    std::vector<DungeonState> activeStates;
    DungeonState state = DungeonState::None;
    engine::SequenceHandle following;
};

} // namespace ostrel
