#pragma once

#include "playtest/player.h"
#include "playtest/report.h"

#include <iosfwd>

namespace ostrel::playtest {

/// Lets the player play until the goal is reached, the game stalls or something is thrown. Why a run failed
/// is written to `out`.
Report Run(const Options& options, Subject& subject, Player& player, std::ostream& out);

} // namespace ostrel::playtest
