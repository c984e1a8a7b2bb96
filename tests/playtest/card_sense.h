#pragma once

#include "battle/battle_fwd.h"

namespace ostrel::playtest {

/// What a thoughtful player expects of a card, from reading it and the one that the monster shows.
struct Forecast {
    int dealt = 0;
    int taken = 0;
    bool wins = false;
    bool dies = false;

    /// Higher is better.
    float worth = 0.0f;
};

/// `extraMagic` is damage that goes along with the card.
Forecast Foresee(const BattleCard& card, const BattleManager& battle, int extraMagic = 0);

} // namespace ostrel::playtest
