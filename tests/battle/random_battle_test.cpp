/*
 * Plays seeded random battles in bulk, first to check their outcomes as a whole, then to show that
 * a seed alone decides a battle.
 */
#include "support/random_battle.h"
#include "support/run_size.h"
#include "support/stage.h"
#include "support/test_locale.h"

namespace ostrel {
namespace {

TEST(RandomBattles, EndOnceWithEveryCardAndTokenAccountedFor) {
    Stage stage;
    TestLocale locale;
    RandomBattles battles(stage.Assets());

    const int count = RunSize(1000, 20000);
    int wins = 0;
    int abandoned = 0;
    for (int seed = 0; seed < count; ++seed) {
        SCOPED_TRACE(seed);
        // Jitter cycles through 0, 4 and 8, so neighbouring seeds run with different view timing.
        battles.table.view.jitter = seed % 3 * 4;

        const RandomBattles::Report report = battles.Play(seed);
        wins += report.outcome == VictoryState::Win ? 1 : 0;
        abandoned += report.abandoned ? 1 : 0;
    }

    RecordProperty("wins", wins);
    RecordProperty("abandoned", abandoned);
    // For 1000 battles, 201 to 799 wins and at most 9 abandoned ones pass.
    EXPECT_GT(wins, count / 5);
    EXPECT_LT(wins, count * 4 / 5);
    EXPECT_LT(abandoned, count / 100);
}

TEST(RandomBattles, RepeatWithTheSameSeedWhateverWasFoughtBefore) {
    Stage stage;
    RandomBattles battles(stage.Assets());

    std::vector<RandomBattles::Report> first;
    for (int seed = 0; seed < RunSize(100, 20000); ++seed) {
        first.push_back(battles.Play(seed));
    }

    // Going backwards gives nearly every battle another predecessor, so state left over in
    // `battles` would show.
    for (int seed = static_cast<int>(first.size()) - 1; seed >= 0; --seed) {
        EXPECT_EQ(battles.Play(seed), first[seed]) << "seed " << seed;
    }
    EXPECT_NE(first[0], first[1]);
}

} // namespace
} // namespace ostrel
