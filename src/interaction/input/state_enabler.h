#pragma once

#include "engine/core/event.h"

namespace ostrel {

/// A component that allows the things on its node only in some states of a screen.
class IStateEnabler {
public:
    virtual ~IStateEnabler() = default;

    virtual bool CanEnable() const = 0;

    /// Fires whenever the screen's state changes.
    engine::Event<> StateChangeCallback;
};

} // namespace ostrel
