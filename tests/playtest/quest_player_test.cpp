/*
 * Runs whole quests headlessly of any assertion on their moves: PlayQuest builds a new subject and
 * player from the options, and the finished report is what gets judged. Three tests go through it
 * and vary the seed. The far-cell test calls Run itself, because it brings its own player, and
 * afterwards reads that player's flag.
 */
#include "app/game_manager.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "playtest/game_subject.h"
#include "playtest/playtest.h"
#include "playtest/quest_player.h"
#include "run/dungeon_state_manager.h"
#include "support/run_size.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ostrel::playtest {
namespace {

Report PlayQuest(const Options& options) {
    GameSubject game;
    std::ostringstream out;
    const Report report = Run(options, game, *MakePlayer(options), out);

    // The quest must be set in the options, as it is dereferenced here. Losing does not fail a
    // run, since Passed() ignores the tally; tests that care about wins read the returned report.
    EXPECT_TRUE(report.Passed()) << *options.quest << ", seed " << options.seed << '\n' << out.str();
    return report;
}

TEST(QuestPlayer, PlaysQuestsOfEveryKindToASummaryWhoseGoldIsSaved) {
    const std::array quests{"1A",        "1B",         "TrialSpawner",   "TrialHostage",
                            "TrialBoss", "TrialTimer", "TrialAvalanche", "TrialTreasureMap",
                            "TrialFight"};
    int carefulWins = 0;

    // The seed's low bits choose input, player and speed, a cycle of 8, while the quest cycles by
    // 9, so 72 seeds in a row meet every pairing. Seed 6 gives touch, the random player, speed 1
    // and quests[6], "TrialAvalanche".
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

/// Marks two cells far apart on the first turn of a quest without limits, and brings each into view from the
/// other.
class FarCellPlayer final : public Player {
public:
    void Act(engine::PointerDriver& pointer) override {
        DungeonStateManager* run = GameManager::instance ? GameManager::instance->ActiveDungeon() : nullptr;
        // Act is called again and again, so the flag keeps the work to one go. It is set last: a
        // failed assertion or a throw leaves it false.
        if (brought || run == nullptr || !run->IsPlayingCards() || run->dungeonLayout->IsFocusing()) {
            return;
        }
        DungeonTile* north = run->dungeonLayout->AddHighlight(0, -Far);
        DungeonTile* south = run->dungeonLayout->AddHighlight(0, Far);
        ASSERT_TRUE(north && south);
        BringIntoView(pointer, *run, *north);
        BringIntoView(pointer, *run, *south);
        brought = true;
    }

    static constexpr int Far = 12;
    bool brought = false;
};

TEST(QuestPlayer, DragsAFarCellOfABigMapIntoView) {
    const Options options{
        .seed = 1, .quest = "22A", .until = {Goal::Kind::Steps, 4000}, .size = {1440, 1080}};
    GameSubject game;
    FarCellPlayer player;
    std::ostringstream out;
    const Report report = playtest::Run(options, game, player, out);

    EXPECT_TRUE(player.brought) << out.str();
    EXPECT_EQ(report.errors, 0) << out.str();
}

} // namespace
} // namespace ostrel::playtest
