/*
 * Tests the run loop on a game of one button, then on GameSubject, and last the parsing of
 * options. Each flag of Clicker switches on one kind of trouble, such as a veil over the button or
 * text that is too small. Start builds the screen from the flags, so a test sets them before it
 * calls the fixture's Play, and then checks the Report and the text written to out.
 */
#include "playtest/playtest.h"

#include "engine/animation/tween.h"
#include "engine/assets/loader.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "playtest/game_subject.h"
#include "playtest/monkey_player.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ostrel::playtest {
namespace {

/// A game of one button, every click of which wins a quest.
class Clicker : public Subject {
public:
    void Start(engine::Engine& engine, const Options&) override {
        constexpr std::string_view Screen = R"({"name": "Screen", "Camera": {}, "Canvas": {"mode": "Overlay"},
            "children": [{"name": "win", "size": [600, 400], "Image": {}, "Button": {}},
                         {"name": "veil", "stretch": true, "active": false, "Image": {}},
                         {"name": "spilling", "size": [200, 50], "position": [0, 400], "active": false,
                          "Label": {"text": "Far too many words for this box"}},
                         {"name": "tiny", "size": [400, 50], "position": [0, -400], "active": false,
                          "Label": {"text": "Fine print", "fontSize": 20}},
                         {"name": "note", "size": [300, 50], "position": [-700, 0], "active": false,
                          "Label": {"text": "Read me first", "fontSize": 36}},
                         {"name": "stickerBadge", "size": [400, 150], "position": [-700, 0], "active": false,
                          "Image": {}},
                         {"name": "spinner", "size": [50, 50], "position": [700, 0], "active": false, "Image": {}},
                         {"name": "fold", "size": [400, 60], "position": [0, 300], "Mask": {},
                          "children": [{"name": "plate", "size": [400, 60], "active": false, "children": [
                              {"name": "title", "size": [400, 60], "Label": {"text": "Slow", "fontSize": 36}}]}]}]})";
        engine::Node* screen =
            engine::FromJson<engine::Template>(Screen, {.loader = &engine.Assets()}).Instantiate(nullptr);

        screen->Find("veil")->SetActive(veiled);
        screen->Find("spilling")->SetActive(crowded);
        screen->Find("tiny")->SetActive(crowded);
        screen->Find("note")->SetActive(true);
        screen->Find("stickerBadge")->SetActive(stuckOver);
        spinner = screen->Find("spinner");
        plate = screen->Find("plate");
        spinner->SetActive(growing);
        plate->SetActive(growing);
        plate->SetLocalScale(0.3f);
        // Undoes the hiding above. The plate lies 300 below a mask that is 60 high, so the frame
        // comes to rest while the tween, five seconds long, is still running.
        if (popping) {
            plate->SetActive(true);
            plate->SetLocalPosition(engine::Vec3(0.0f, -300.0f, 0.0f));
            plate->Tween().Scale(1.0f, 5.0f, {.ease = engine::Ease::Linear});
        }
        steps = 0;
        screen->Find("win")->Get<engine::Button>()->onClick.Add([this] {
            ++clicks;
            onClick.Fire();
        });
    }

    // Something always moves, and the plate grows in over five seconds, as a screen does at half speed.
    void Observe(Tally& tally) override {
        tally.questsWon = clicks;
        if (growing || popping) {
            ++steps;
            // The remainder differs from one step to the next, so no two frames in a row are equal
            // while the spinner shows.
            spinner->SetLocalPosition(engine::Vec3(700.0f, static_cast<float>(steps % 100), 0.0f));
        }
        if (growing) {
            // With 60 steps a second this is 0.65 at step 150 and full size from step 300.
            plate->SetLocalScale(std::min(1.0f, 0.3f + 0.7f * steps / (5.0f * engine::StepsPerSecond)));
        }
    }
    std::string ScreenState() const override { return clicks % 2 == 0 ? "Even" : "Odd"; }
    std::string Diagnosis() const override { return "the clicker's state"; }

    bool veiled = false;
    bool crowded = false;
    bool stuckOver = false;
    bool growing = false;

    /// The plate grows in by a tween below the fold, where the frame does not show it, as the entries of a
    /// list do that changes.
    bool popping = false;
    int clicks = 0;
    int steps = 0;
    engine::Node* spinner = nullptr;
    engine::Node* plate = nullptr;
    engine::Event<> onClick;
};

struct Tapper : Player {
    void Act(engine::PointerDriver& pointer) override { pointer.Tap("win"); }
};

/// Leaves each screen time to be read.
struct SlowTapper : Player {
    void Act(engine::PointerDriver& pointer) override {
        // Counts its own turns, not the game's steps, as it gets none while a screen waits to be
        // read. It taps on turns 180, 360 and so on.
        if (++steps % (3 * engine::StepsPerSecond) == 0) {
            pointer.Tap("win");
        }
    }
    int steps = 0;
};

struct Idler : Player {
    void Act(engine::PointerDriver&) override {}
};

Options Parse(std::vector<std::string_view> arguments) {
    return Options::Parse(arguments);
}

class PlaytestRun : public testing::Test {
protected:
    // Only the clicks start again at 0 for a second run in the same test. The flags, the listeners
    // of onClick and the text in out stay.
    Report Play(Player&& player, std::vector<std::string_view> arguments) {
        game.clicks = 0;
        return playtest::Run(Parse(std::move(arguments)), game, player, out);
    }

    bool Said(std::string_view text) const { return out.str().find(text) != std::string::npos; }

    Clicker game;
    std::ostringstream out;
};

TEST_F(PlaytestRun, EndsAtItsGoalEvenInTheMiddleOfAMove) {
    const Report quests = Play(Tapper(), {"--until", "quests=3", "--input", "mouse"});
    EXPECT_TRUE(quests.Passed());
    EXPECT_TRUE(quests.ToJson().starts_with(R"({"reached":true,"quests_won":3,"quests_lost":0,)"));

    // Exactly 101, since the goal is checked after each step, even those that the pointer makes
    // during a move.
    EXPECT_EQ(Play(MonkeyPlayer(1), {"--until", "steps=101"}).steps, 101);
}

TEST_F(PlaytestRun, TheSameSeedPlaysTheSameGame) {
    // The game's own seed is 1 in all three runs, so only the monkey's seed tells them apart.
    const Report first = Play(MonkeyPlayer(5), {"--until", "quests=9"});
    EXPECT_TRUE(first.Passed());
    EXPECT_EQ(Play(MonkeyPlayer(5), {"--until", "quests=9"}).steps, first.steps);
    EXPECT_NE(Play(MonkeyPlayer(6), {"--until", "quests=9"}).steps, first.steps);
}

TEST_F(PlaytestRun, AMinuteWithoutProgressIsAStall) {
    const Report report = Play(Idler(), {});

    EXPECT_FALSE(report.Passed());
    EXPECT_EQ(report.stalls, 1);
    // 60 seconds of 60 steps each. The count starts at the step where progress was last seen to
    // change, which may be the first, hence the margin of 1.
    EXPECT_NEAR(report.steps, 3600, 1);
    EXPECT_TRUE(Said("the clicker's state"));
}

TEST_F(PlaytestRun, ALoggedErrorFailsARunThatReachesItsGoal) {
    // Logged by the very click that wins the quest, so the goal is reached and the run still
    // fails.
    game.onClick.Add([] { engine::LogError("the bell is cracked"); });
    const Report report = Play(Tapper(), {});

    EXPECT_TRUE(report.reached);
    EXPECT_FALSE(report.Passed());
    EXPECT_TRUE(Said("the bell is cracked"));
}

TEST_F(PlaytestRun, ACoveredButtonStopsThePlayer) {
    game.veiled = true;
    const Report report = Play(Tapper(), {});

    EXPECT_FALSE(report.reached);
    // The tap throws because the veil lies over the button, and Play logs that, which makes the
    // one error.
    EXPECT_EQ(report.errors, 1);
    EXPECT_TRUE(Said("veil"));
}

TEST_F(PlaytestRun, ATextThatSpillsOrIsTooSmallToReadFailsTheRunOnce) {
    EXPECT_TRUE(Play(SlowTapper(), {"--until", "quests=2"}).Passed());

    game.crowded = true;
    const Report report = Play(SlowTapper(), {"--until", "quests=2"});
    EXPECT_TRUE(report.reached);
    EXPECT_FALSE(report.Passed());
    // One for the spilling label and one for the tiny one. Both are read again on Odd, but a fault
    // already written down is not counted twice.
    EXPECT_EQ(report.textFaults, 2) << out.str();
    EXPECT_TRUE(Said("Text on Even: Screen/spilling spills out of its box: Far too many words")) << out.str();
    EXPECT_TRUE(Said("Screen/tiny is shrunk to 20.0: Fine print")) << out.str();
}

TEST_F(PlaytestRun, ATextThatAnotherPanelCoversFailsTheRunOnce) {
    game.stuckOver = true;
    const Report report = Play(SlowTapper(), {"--until", "quests=2"});
    EXPECT_TRUE(report.reached);
    EXPECT_FALSE(report.Passed());
    EXPECT_EQ(report.textFaults, 0) << out.str();
    // The badge is 400 by 150 over a note of 300 by 50 at the same place. Covered text has a count
    // of its own, apart from textFaults.
    EXPECT_EQ(report.coveredTexts, 1) << out.str();
    EXPECT_TRUE(Said("Text on Even: Screen/note is covered by Screen/stickerBadge: Read me first"))
        << out.str();
}

TEST_F(PlaytestRun, AtHalfSpeedAScreenThatNeverRestsIsReadOnceItHasComeIn) {
    game.growing = true;
    // The spinner never rests, so the limit of the wait decides. At speed 0.5 it is 360 steps,
    // when the plate is full size; at full speed it is 180, when the plate stands at 0.72 and the
    // title is too small.
    EXPECT_EQ(Play(Idler(), {"--until", "steps=500", "--speed", "0.5"}).textFaults, 0) << out.str();
    EXPECT_EQ(Play(Idler(), {"--until", "steps=500"}).textFaults, 1) << out.str();
}

TEST_F(PlaytestRun, AListGrowingInOutOfViewIsReadOnceItHasGrown) {
    game.popping = true;
    // The frame rests long before the plate has grown, at about step 300. The wait for text that
    // changes size may last 360 steps, so the reading still falls within the 500.
    EXPECT_EQ(Play(Idler(), {"--until", "steps=500"}).textFaults, 0) << out.str();
}

TEST_F(PlaytestRun, EachStateIsPicturedOnce) {
    const engine::TemporaryFolder folder;
    const Report report =
        Play(Tapper(), {"--until", "quests=5", "--size", "320x240", "--shots", folder.Path().native()});

    EXPECT_EQ(report.shots, 2);
    EXPECT_EQ(engine::Picture::Load(folder.Path() / "002-Odd.png").size, engine::Int2(320, 240));
}

/// Opens the options on the title and rolls their credits.
struct CreditsReader : Player {
    void Act(engine::PointerDriver& pointer) override {
        // Until the credits can be reached, the turn goes to the button that opens the options.
        const char* next = pointer.CanReach("credits") ? "credits" : "optionsBtn";
        if (!done && pointer.CanReach(next)) {
            pointer.Tap(next);
            done = next == std::string_view("credits");
        }
    }
    bool done = false;
};

// A monkey that keeps rolling the credits makes progress, and is no stall.
TEST(GameSubject, CountsTheCreditsOfTheOptionsAsAScreenOfTheirOwn) {
    const engine::TemporaryFolder folder;
    GameSubject game;
    CreditsReader player;
    std::ostringstream out;
    const Report report =
        playtest::Run(Options::Parse(std::vector<std::string_view>{
                          "--until", "steps=1500", "--size", "480x270", "--shots", folder.Path().native()}),
                      game, player, out);

    ASSERT_TRUE(player.done) << out.str();
    std::set<std::string> shots;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        // Drops the number and its dash: 002-Menu-Options-Credits becomes Menu-Options-Credits.
        shots.insert(entry.path().stem().string().substr(4));
    }
    EXPECT_TRUE(shots.contains("Menu-Options-Gameplay")) << out.str();
    EXPECT_TRUE(shots.contains("Menu-Options-Credits")) << out.str();
    EXPECT_EQ(report.errors, 0);
}

TEST(PlaytestOptions, RefuseWhatTheyCannotRead) {
    EXPECT_EQ(Parse({"--locale", "zhhant"}).locale, LOCALE::ZHHANT);

    // A missing value, a trailing letter, a goal of quests without a count, one of credits with a
    // count, half a size, a speed that is no number or is zero, and names that are not known.
    const std::vector<std::string_view> cases[] = {
        {"--seed"},          {"--seed", "7a"},   {"--until", "quests"}, {"--until", "credits=2"},
        {"--size", "800"},   {"--speed", "nan"}, {"--speed", "0"},      {"--player", "owl"},
        {"--colour", "red"},
    };
    for (const auto& arguments : cases) {
        EXPECT_THROW(Parse(arguments), engine::Error) << arguments.back();
    }
}

} // namespace
} // namespace ostrel::playtest
