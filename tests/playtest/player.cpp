#include "playtest/player.h"

#include "playtest/battle_player.h"
#include "playtest/monkey_player.h"
#include "playtest/quest_player.h"

namespace ostrel::playtest {

namespace {

/// One player for each screen. Each acts only while its own is up.
class WholeGamePlayer final : public Player {
public:
    WholeGamePlayer(PlayerKind kind, int seed) : battle(kind, seed), quest(kind, seed) {}

    void Act(engine::PointerDriver& pointer) override {
        battle.Act(pointer);
        quest.Act(pointer);
    }

private:
    BattlePlayer battle;
    QuestPlayer quest;
};

} // namespace

std::unique_ptr<Player> MakePlayer(const Options& options) {
    if (options.player == PlayerKind::Monkey) {
        return std::make_unique<MonkeyPlayer>(options.seed);
    }
    return std::make_unique<WholeGamePlayer>(options.player, options.seed);
}

} // namespace ostrel::playtest
