/*
 * Makes the player that a run asks for: a monkey, or one that hands each turn to the part for the
 * screen that is up. In Act the curious part and then the guide come first, and either ends the
 * turn by returning true. Otherwise the battle, quest and home parts are called in that order.
 */
#include "playtest/player.h"

#include "playtest/battle_player.h"
#include "playtest/curious_player.h"
#include "playtest/home_player.h"
#include "playtest/monkey_player.h"
#include "playtest/quest_player.h"
#include "playtest/tutorial_guide.h"

namespace ostrel::playtest {

namespace {

/// One player for each screen. Each acts only while its own is up.
class WholeGamePlayer final : public Player {
public:
    explicit WholeGamePlayer(const Options& options)
        : battle(options.player, options.seed),
          quest(options.player, options.seed),
          guide(options.player, options.seed) {
        // A run that is set up in one quest never stays at home.
        if (!options.quest && !options.heroClass) {
            home.emplace(options.player, options.seed);
        }
        if (options.player == PlayerKind::Hasty) {
            curious.emplace(options.seed, options.locale);
        }
    }

    void Act(engine::PointerDriver& pointer) override {
        // The flag is true only when neither the battle part nor the quest part is midway.
        if (curious && curious->Act(pointer, !battle.IsMidway() && !quest.IsMidway())) {
            return;
        }
        if (guide.Act(pointer)) {
            return;
        }
        battle.Act(pointer);
        quest.Act(pointer);
        // Empty when the options name a quest or a hero class.
        if (home) {
            home->Act(pointer);
        }
    }

private:
    BattlePlayer battle;
    QuestPlayer quest;
    TutorialGuide guide;
    std::optional<HomePlayer> home;
    std::optional<CuriousPlayer> curious;
};

} // namespace

std::unique_ptr<Player> MakePlayer(const Options& options) {
    if (options.player == PlayerKind::Monkey) {
        return std::make_unique<MonkeyPlayer>(options.seed);
    }
    return std::make_unique<WholeGamePlayer>(options);
}

} // namespace ostrel::playtest
