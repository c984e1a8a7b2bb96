#pragma once

#include "engine/core/event.h"

namespace ostrel {

/// A tutorial step that waits for a screen's state machine: once the machine reaches `awaited`, the wait
/// ends, and `callback` fires in place of the state's own work, which a retry of the state then does. True
/// when it did.
template <class State>
bool TakeTutorialWait(State& awaited, State reached, engine::Event<>& callback) {
    if (awaited == State::None || awaited != reached) {
        return false;
    }
    awaited = State::None;
    callback.TakeAndFire();
    return true;
}

} // namespace ostrel
