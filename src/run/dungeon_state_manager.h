#pragma once

#include "app/game_manager.h"
#include "engine/scene/component.h"
#include "interaction/input/input_screen.h"

namespace ostrel {

// STAND-IN
class DungeonStateManager : public engine::Component, public IInputScreen {
public:
    void ForceExiting() {}
    std::shared_ptr<DunegeonSession> GetSession() const { return nullptr; }

    // The options ask these. The run has ended once it is in, or on its way to, GameOver or Exiting.
    bool HasEnded() const { return false; }
    void GameOver(VictoryState) {}
    std::shared_ptr<Hero> GetHero() const { return nullptr; }
};

} // namespace ostrel
