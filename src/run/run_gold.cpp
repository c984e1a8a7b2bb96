/*
 * Caps a run's earnings line by line, adds the reward and works out the share that is lost.
 */
#include "run/run_gold.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

GoldLines Capped(GoldLines earned, GoldLines caps) {
    const auto cap = [](int value, int most) { return most >= 1 ? std::min(value, most) : value; };
    return {cap(earned.map, caps.map), cap(earned.monsters, caps.monsters), cap(earned.loot, caps.loot)};
}

Payout WorkOutPayout(GoldLines earned, GoldLines caps, int reward, float snowmanShare) {
    Payout payout{.lines = Capped(earned, caps), .reward = reward};
    // Taken from the capped lines plus the reward, rounded down: 0.25 of 107 is 26.75, so 26 goes
    // and 81 is paid.
    payout.snowman = static_cast<int>(std::floor(snowmanShare * static_cast<float>(payout.Total())));
    return payout;
}

} // namespace ostrel
