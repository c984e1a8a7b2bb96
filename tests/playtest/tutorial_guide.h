#pragma once

#include "engine/core/random.h"
#include "playtest/player.h"

namespace ostrel {
class TutorialRun;
}

namespace ostrel::playtest {

/// Follows the tutorial: answers whether to be shown the ropes, and taps each bubble that asks for a tap.
/// A bubble that asks for something else (a card, the map, the end of a turn) is left to the other players,
/// who do just that.
class TutorialGuide {
public:
    TutorialGuide(PlayerKind kind, int seed) : careful(kind == PlayerKind::Careful), random(seed) {}

    /// True while the tutorial waits on the guide alone, so that the other players keep still.
    bool Act(engine::PointerDriver& pointer);

    /// The stage that runs on the screen now, if any.
    static const TutorialRun* Running();

private:
    bool careful;
    engine::Random random;
    int patience = 0;
};

} // namespace ostrel::playtest
