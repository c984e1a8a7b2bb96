#pragma once

#include "engine/core/random.h"
#include "playtest/player.h"

namespace ostrel {
class TutorialRun;
}

namespace ostrel::playtest {

/// Follows the tutorial: answers whether to be shown the ropes, and taps each bubble that asks for a tap.
/// A bubble that asks for something else (a card, the map, the end of a turn) is left to the other players,
/// who do just that. The hasty one does not wait for a bubble to be read, or even shown: it taps it at any
/// moment, and meanwhile lets the others play on.
class TutorialGuide {
public:
    TutorialGuide(PlayerKind kind, int seed)
        : careful(PlaysCarefully(kind)), hasty(kind == PlayerKind::Hasty), random(seed) {}

    /// True while the tutorial waits on the guide alone, so that the other players keep still; for the hasty
    /// one, only when it has just made a move.
    bool Act(engine::PointerDriver& pointer);

    /// Whether a lesson waits for a tap.
    static bool AwaitsTap();

    /// The stage that runs on the screen now, if any.
    static const TutorialRun* Running();

private:
    bool Hurry(engine::PointerDriver& pointer, const TutorialRun& run);

    bool careful;
    bool hasty;
    engine::Random random;
    int patience = 0;

    /// The lesson for which the hasty one has chosen when to tap.
    std::string hurried;
};

} // namespace ostrel::playtest
