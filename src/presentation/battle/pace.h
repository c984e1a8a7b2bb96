#pragma once

#include "app/game_manager.h"

namespace ostrel {

/// How long something that takes this long at normal speed takes at the player's.
inline float Scaled(float seconds) {
    return seconds / AnimationSpeed();
}

} // namespace ostrel
