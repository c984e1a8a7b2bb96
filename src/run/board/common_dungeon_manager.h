#pragma once

#include "engine/scene/component.h"
#include "interaction/input/input_screen.h"

namespace ostrel {

// STAND-IN
class CommonDungeonManager : public engine::Component, public IInputScreen {};

} // namespace ostrel
