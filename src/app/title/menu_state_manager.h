#pragma once

#include "engine/scene/component.h"
#include "interaction/input/input_screen.h"

namespace ostrel {

// STAND-IN
class MenuStateManager : public engine::Component, public IInputScreen {
public:
};

} // namespace ostrel
