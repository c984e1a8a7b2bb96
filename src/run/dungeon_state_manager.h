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
};

} // namespace ostrel
