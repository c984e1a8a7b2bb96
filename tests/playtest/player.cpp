#include "playtest/player.h"

#include "playtest/monkey_player.h"

namespace ostrel::playtest {

std::unique_ptr<Player> MakePlayer(const Options& options) {
    if (options.player == PlayerKind::Monkey) {
        return std::make_unique<MonkeyPlayer>(options.seed);
    }

    // STAND-IN
    throw engine::Error("Only the monkey can play so far");
}

} // namespace ostrel::playtest
