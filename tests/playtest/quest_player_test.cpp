#include "playtest/game_subject.h"
#include "playtest/playtest.h"
#include "support/run_size.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ostrel::playtest {
namespace {

Report PlayQuest(const Options& options) {
    GameSubject game;
    std::ostringstream out;
    const Report report = Run(options, game, *MakePlayer(options), out);

    EXPECT_TRUE(report.Passed()) << *options.quest << ", seed " << options.seed << '\n' << out.str();
    return report;
}

TEST(QuestPlayer, PlaysQuestsOfEveryKindToASummaryWhoseGoldIsSaved) {
    const std::array quests{"1A",        "1B",         "TrialSpawner",   "TrialHostage",
                            "TrialBoss", "TrialTimer", "TrialAvalanche", "TrialTreasureMap",
                            "TrialFight"};
    int carefulWins = 0;

    for (int seed = 0; seed < RunSize(9, 200); ++seed) {
        const bool careful = seed / 2 % 2 == 0;
        const Report report =
            PlayQuest({.seed = seed,
                       .quest = quests[seed % quests.size()],
                       .player = careful ? PlayerKind::Careful : PlayerKind::Random,
                       .input = seed % 2 == 0 ? engine::PointerKind::Touch : engine::PointerKind::Mouse,
                       .speed = seed / 4 % 2 == 0 ? 5.0f : 1.0f});
        carefulWins += careful ? report.tally.questsWon : 0;
    }
    EXPECT_GT(carefulWins, 0);
}

// The pensions lie where the charts say, and the charts lie in guarded rooms that lead nowhere else.
TEST(QuestPlayer, FollowsTreasureMapsToWhatTheQuestAsksFor) {
    int wins = 0;
    for (int seed = 0; seed < 4; ++seed) {
        wins += PlayQuest({.seed = seed, .quest = "21A", .speed = 5.0f}).tally.questsWon;
    }
    EXPECT_GE(wins, 2);
}

TEST(QuestPlayer, AMonkeyBreaksNothing) {
    for (int seed = 0; seed < RunSize(2, 20); ++seed) {
        PlayQuest({.seed = seed,
                   .quest = "TrialTimer",
                   .until = {Goal::Kind::Steps, 6000},
                   .player = PlayerKind::Monkey,
                   .input = seed % 2 == 0 ? engine::PointerKind::Touch : engine::PointerKind::Mouse,
                   .speed = 5.0f});
    }
}

} // namespace
} // namespace ostrel::playtest
