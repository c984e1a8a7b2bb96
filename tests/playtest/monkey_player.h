#pragma once

#include "engine/core/random.h"
#include "playtest/player.h"

namespace ostrel::playtest {

/// Taps and drags anywhere, at any moment, knowing nothing of the game but what a button looks like.
class MonkeyPlayer final : public Player {
public:
    explicit MonkeyPlayer(int seed) { random.Seed(seed); }

    void Act(engine::PointerDriver& pointer) override;

private:
    engine::Vec2 Anywhere();
    bool TapAnyButton(engine::PointerDriver& pointer);

    engine::Random random;
};

} // namespace ostrel::playtest
