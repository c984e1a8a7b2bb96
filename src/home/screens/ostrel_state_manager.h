#pragma once

#include "app/game_manager.h"
#include "engine/scene/component.h"
#include "home/ostrel_state.h"
#include "interaction/input/input_screen.h"

namespace ostrel {

// STAND-IN
class OstrelStateManager : public engine::Component, public IInputScreen {
public:
    void SetOstrel(std::shared_ptr<Ostrel>) { GameManager::instance->WhiteOut(1.0f); }
    void ForceExiting() {}
    void SetState(OstrelState) {}
    void OpenJournal(int, bool) {}
    void JournalClosed() {}
    void RebuildInputList() {}
    engine::Ref<INavigable> nav_last_focused;
    OstrelState State() const { return OstrelState::None; }

private:
    void OnCreated() override { GameManager::instance->SetOstrelState(this); }
};

inline const engine::Registration<OstrelStateManager> ostrelStandInRegistration;

} // namespace ostrel
