#pragma once

#include "playtest/options.h"

namespace ostrel::playtest {

/// May read the game to decide, but acts through the pointer alone.
class Player {
public:
    virtual ~Player() = default;

    /// Makes at most one move; the game is stepped once after each call. An Error from the pointer, which
    /// says that something could not be reached, ends the run.
    virtual void Act(engine::PointerDriver& pointer) = 0;
};

std::unique_ptr<Player> MakePlayer(const Options& options);

} // namespace ostrel::playtest
