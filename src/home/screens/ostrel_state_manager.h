#pragma once

#include "app/game_manager.h"
#include "engine/scene/component.h"
#include "interaction/input/input_screen.h"

namespace ostrel {

// STAND-IN
class OstrelStateManager : public engine::Component, public IInputScreen {
public:
    void SetOstrel(std::shared_ptr<Ostrel>) {}
    void ForceExiting() {}
};

} // namespace ostrel
