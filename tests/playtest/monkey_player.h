#pragma once

#include "engine/core/random.h"
#include "playtest/player.h"

namespace ostrel::playtest {

/// Taps and drags anywhere, at any moment, knowing nothing of the game but what a button looks like. Now and
/// then it resizes the window, leaves it, puts a second finger down or opens the options.
class MonkeyPlayer final : public Player {
public:
    explicit MonkeyPlayer(int seed) { random.Seed(seed); }

    void Act(engine::PointerDriver& pointer) override;

private:
    engine::Vec2 Anywhere();
    bool TapAnyButton(engine::PointerDriver& pointer);
    bool ActOnce(engine::PointerDriver& pointer);
    void FinishHeldMove(engine::PointerDriver& pointer);

    engine::Random random;

    /// Steps left until the window has the focus again.
    int awaySteps = 0;
    std::optional<engine::Vec2> secondFinger;
};

} // namespace ostrel::playtest
