#pragma once

#include "battle/battle_fwd.h"
#include "engine/core/ref.h"

#include <string>

namespace ostrel {

/// Damage that its holder takes at the start of every turn.
struct BattleEffect {
    /// Gives the amount and the kind of the damage.
    std::shared_ptr<const CardAction> action;

    /// -1 for the whole battle.
    int rounds = 0;
    engine::Ref<IBattleViewEffect> viewEffect;
    std::string effectName;
};

} // namespace ostrel
