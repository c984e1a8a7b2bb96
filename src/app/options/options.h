#pragma once

#include "engine/scene/component.h"
#include "interaction/input/input_screen.h"

namespace ostrel {

// STAND-IN
class Options : public engine::Component, public IInputScreen {
public:
    void Open() {}
    void Close() {}
};

} // namespace ostrel
