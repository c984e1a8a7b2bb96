#pragma once

#include "app/game_manager.h"
#include "content/tier_group.h"
#include "home/ostrel_state.h"
#include "run/board/common_dungeon_manager.h"

namespace ostrel {

// STAND-IN: the public surface is final; the bodies follow.
class OstrelStateManager : public CommonDungeonManager {
public:
    static void Describe(engine::Schema<OstrelStateManager>&) {}

    using State = OstrelState;

    struct StateRequest {
        /// Runs the entry action again when the state is the present one.
        bool retry = false;

        /// Changes the state at once, without its entry action.
        bool force = false;
    };

    void SetOstrel(std::shared_ptr<Ostrel>) { GameManager::instance->WhiteOut(1.0f); }
    void ForceExiting() {}
    State CurrentState() const { return State::None; }
    void SetState(State) {}
    void SetState(State, StateRequest) {}
    void OpenJournal(int, bool) {}
    void JournalClosed() {}
    void CustomiseWendrake(std::shared_ptr<HeroData>, bool /*hideBackground*/) {}
    bool Unlock(TierGroup, int /*tier*/) { return false; }

    // A panel's input lock. Panels use these two and never the input service's own: `LockInput` does nothing
    // when the clip has already ended, and `UnlockInput` (for the clip's last event) also rebuilds the focus.
    void LockInput() {}
    void UnlockInput() {}

    void RebuildInputList() {}
    using CommonDungeonManager::nav_last_focused;
    using CommonDungeonManager::RebuildInputList;

private:
    void OnCreated() override { GameManager::instance->SetOstrelState(this); }
    void managerUpdate() override {}
};

inline const engine::Registration<OstrelStateManager> ostrelStandInRegistration;

} // namespace ostrel
