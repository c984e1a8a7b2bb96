#include "app/game_manager.h"

namespace ostrel {

// STAND-IN: LoadBattle, battleLoaded, StartBattle and SetBattle come with the battle screen.

void GameManager::EndBattle(VictoryState vic) {
    SwitchToLastState();
    battleResultCallback.FireAndClear(vic);
}

} // namespace ostrel
