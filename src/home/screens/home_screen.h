#pragma once

#include "home/screens/ostrel_state_manager.h"

namespace ostrel {

/// For the panels, which never outlive it.
inline OstrelStateManager& HomeScreen() {
    return *GameManager::instance->ostrel;
}

} // namespace ostrel
