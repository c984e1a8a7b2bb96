#include "app/game_manager.h"
#include "battle/battle_manager.h"
#include "engine/platform/files.h"
#include "engine/render/canvas.h"
#include "interaction/tutorial/tutorial_prompt.h"
#include "interaction/tutorial/tutorial_run.h"
#include "playtest/game_subject.h"
#include "playtest/playtest.h"
#include "playtest/tutorial_guide.h"
#include "support/run_size.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ostrel::playtest {
namespace {

constexpr int SlideSteps = 30;

Report Play(const Options& options, Player& player, std::string_view what) {
    GameSubject game;
    std::ostringstream out;
    const Report report = Run(options, game, player, out);
    EXPECT_TRUE(report.Passed()) << what << ", seed " << options.seed << '\n' << out.str();
    return report;
}

/// The careful player, except that once the named step of a stage is on screen, the game is interrupted.
class Interrupter final : public Player {
public:
    enum class Way { Skip, Abandon, Die, Quit };

    Interrupter(const Options& options, Way way, std::string_view stage, int step)
        : player(MakePlayer(options)), way(way), stage(stage), step(step) {}

    void Act(engine::PointerDriver& pointer) override {
        if (!moves.empty()) {
            if (--patience <= 0) {
                pointer.Tap(moves.front());
                moves.erase(moves.begin());
                patience = SlideSteps;
            }
            return;
        }

        GameManager* game = GameManager::instance;
        if (!done && way == Way::Skip && game && game->confirmPrompt && game->dungeon) {
            pointer.Tap("btn_no");
            done = true;
            return;
        }

        const TutorialRun* run = TutorialGuide::Running();
        if (!done && way != Way::Skip && run && run->Name().ends_with(stage) && run->StepNumber() == step &&
            !game->Input()->IsLocked()) {
            done = true;
            Interrupt(*game);
            return;
        }
        player->Act(pointer);
    }

    bool done = false;

private:
    void Interrupt(GameManager& game) {
        switch (way) {
        case Way::Skip:
            break;
        case Way::Abandon:
            moves = {game.optionsBtn.Get(), "actions/abandon", "btn_yes"};
            break;
        case Way::Quit:
            // Back to the title, from where the careful player continues the game. A quest offers no way
            // back there: leaving one is closing the game.
            if (game.ActiveOstrel() == nullptr) {
                throw engine::Error("The game is closed");
            }
            moves = {game.optionsBtn.Get(), "actions/mainMenu", "btn_yes"};
            break;
        case Way::Die:
            // As a hero would who has lost every heart.
            if (BattleManager* battle = game.ActiveBattle()) {
                battle->GameOver(VictoryState::Lose);
            }
            break;
        }
        patience = SlideSteps;
    }

    std::unique_ptr<Player> player;
    Way way;
    std::string stage;
    int step;
    std::vector<engine::Target> moves;
    int patience = 0;
};

TEST(TutorialGuide, TheCarefulPlayerFinishesItByTouchAndByMouseAtEverySpeed) {
    constexpr std::array speeds{0.5f, 1.0f, 5.0f};
    for (int seed = 0; seed < RunSize(3, 50); ++seed) {
        const Options options{.seed = seed,
                              .until = {Goal::Kind::Tutorial},
                              .input =
                                  seed % 2 == 0 ? engine::PointerKind::Touch : engine::PointerKind::Mouse,
                              .speed = speeds[seed % speeds.size()]};
        EXPECT_TRUE(Play(options, *MakePlayer(options), "the tutorial").reached);
    }
}

TEST(TutorialGuide, SkippedInterruptedOrLostItLeavesAGameThatGoesOn) {
    using enum Interrupter::Way;
    struct Case {
        Interrupter::Way way;
        std::string_view stage;
        int step;
        Goal goal;
    };
    const Case cases[] = {
        {Skip, "", 0, {Goal::Kind::Quests, 1}},
        {Abandon, "CellarFirstTurn", 5, {Goal::Kind::Tutorial}},
        {Abandon, "CellarFirstTurn", 8, {Goal::Kind::Tutorial}},
        {Abandon, "CellarFirstTurn", 16, {Goal::Kind::Tutorial}},
        {Abandon, "CellarFirstFight", 2, {Goal::Kind::Tutorial}},
        {Abandon, "CellarFirstLoot", 2, {Goal::Kind::Tutorial}},
        {Abandon, "CellarSecondTurn", 3, {Goal::Kind::Tutorial}},
        {Die, "CellarFirstFight", 3, {Goal::Kind::Tutorial}},
        {Quit, "HomeFirstVisit", 2, {Goal::Kind::Tutorial}},
    };

    int seed = 10;
    for (const Case& each : cases) {
        const Options options{.seed = ++seed, .until = each.goal};
        Interrupter player(options, each.way, each.stage, each.step);
        const std::string what =
            fmt::format("{} at {} {}", engine::EnumName(each.way), each.stage, each.step);
        const Report report = Play(options, player, what);

        EXPECT_TRUE(player.done) << what;
        EXPECT_TRUE(report.reached) << what;
        if (each.way == Skip) {
            EXPECT_TRUE(report.tally.tutorialFinished);
        }
    }
}

TEST(TutorialGuide, AGameClosedInTheMiddleOfItContinues) {
    const engine::TemporaryFolder home;
    for (const int step : {6, 12}) {
        Options options{.seed = step, .home = home.Path() / std::to_string(step)};
        GameSubject game;
        std::ostringstream out;
        Interrupter closer(options, Interrupter::Way::Quit, "CellarFirstTurn", step);
        playtest::Run(options, game, closer, out);
        ASSERT_TRUE(closer.done) << out.str();

        options.until = {Goal::Kind::Quests, 1};
        EXPECT_TRUE(Play(options, *MakePlayer(options), "continued").reached);
    }
}

/// The careful player, counting the bubbles that finished stages have left on the canvas that outlives the
/// screens.
class BubbleCounter final : public Player {
public:
    explicit BubbleCounter(const Options& options) : player(MakePlayer(options)) {}

    void Act(engine::PointerDriver& pointer) override {
        if (const GameManager* game = GameManager::instance; game && game->canvas) {
            const engine::Node& canvas = game->canvas->Self();
            int bubbles = 0;
            for (int i = 0; i < canvas.ChildCount(); ++i) {
                bubbles += canvas.Child(i)->Get<TutorialPrompt>() != nullptr ? 1 : 0;
            }
            most = std::max(most, bubbles);
            last = bubbles;
        }
        player->Act(pointer);
    }

    std::unique_ptr<Player> player;
    int most = 0;
    int last = 0;
};

TEST(TutorialGuide, EachFinishedStageTakesItsBubblesAway) {
    const Options options{.seed = 4, .until = {Goal::Kind::Quests, 1}};
    BubbleCounter counter(options);
    Play(options, counter, "counting bubbles");

    // A stage's two bubbles shrink there once it ends; left behind, five stages would leave ten.
    EXPECT_GT(counter.most, 0);
    EXPECT_LE(counter.most, 2);
    EXPECT_EQ(counter.last, 0);
}

TEST(TutorialGuide, TheMonkeyCannotLockItUp) {
    for (int seed = 0; seed < RunSize(2, 20); ++seed) {
        const Options options{.seed = seed,
                              .until = {Goal::Kind::Steps, 9000},
                              .player = PlayerKind::Monkey,
                              .input =
                                  seed % 2 == 0 ? engine::PointerKind::Touch : engine::PointerKind::Mouse,
                              .speed = 5.0f};
        Play(options, *MakePlayer(options), "the monkey");
    }
}

} // namespace
} // namespace ostrel::playtest
