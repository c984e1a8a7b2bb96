#pragma once

#include "app/game_manager.h"
#include "engine/scene/component.h"
#include "interaction/input/input_screen.h"

namespace ostrel {

// STAND-IN
class DebugManager : public engine::Component, public IInputScreen {
public:
    void EnteringDebug() {}
    void SetDungeon(DungeonStateManager*) {}
    void SetErrorMessage(const std::string&) {}
};

} // namespace ostrel
