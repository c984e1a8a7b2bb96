/*
 * Drives the title, its slot chooser, the news feed and the credits with simulated taps, keys and
 * gamepad pushes, then checks the state, the controls in reach and the saved games. Tests that
 * need an earlier save run two games on one temporary folder: the first writes and is destroyed at
 * the end of its scope, the second reads what it left. How far a transition has got depends on the
 * call used: Tap goes straight on, Open adds half a second, and WaitFor runs on to an application
 * state.
 */
#include "app/shell_fixture.h"
#include "app/title/credits.h"
#include "app/title/newsfeed.h"
#include "engine/animation/animator.h"
#include "interaction/audio/sound_manager.h"
#include "persistence/game_save_data.h"
#include "support/proofreading.h"

namespace ostrel {
namespace {

using TitleState = MenuStateManager::State;
using AppState = GameManager::State;

// The save is made by playing a fresh home in that slot; the game ends with this function, so a
// later Shell on the same folder finds the slot in use.
void LeaveSaveIn(const engine::TemporaryFolder& folder, int slot, int gold) {
    Shell game({.dataFolder = folder.Path()});
    OstrelSaveData home = game.FreshHome();
    home.gold = gold;
    game.Play(home, slot);
}

TEST(Title, PlaysItsIntroToTheEndAndThenOffersOnlyANewGame) {
    Shell game({.skipIntro = false});
    game.RunFor(3.0f);
    EXPECT_EQ(game.Title().CurrentState(), TitleState::Intro);
    EXPECT_FALSE(game.CanReach("newGame"));
    EXPECT_FALSE(game.CanReach("optionsBtn"));

    // This makes 4.5 seconds in all, past the end of the intro. No game has been saved, so
    // continue and load must stay out of reach.
    game.RunFor(1.5f);
    EXPECT_TRUE(game.CanReach("newGame"));
    EXPECT_TRUE(game.CanReach("optionsBtn"));
    EXPECT_FALSE(game.CanReach("continue"));
    EXPECT_FALSE(game.CanReach("load"));
}

TEST(Title, KeepsItsOptionsButtonWhenTheIntroIsSkippedDuringTheFirstFade) {
    const std::vector<std::function<void(Shell&)>> ways{
        [](Shell& game) { game.Tap(engine::Vec2(500.0f)); },
        [](Shell& game) { game.Click(engine::Vec2(500.0f)); },
        [](Shell& game) { game.PressKey(engine::Key::Enter); },
        [](Shell& game) { game.PressKey(engine::Key::Escape); },
    };

    // Each way needs a game of its own, because an intro can be skipped only once. The press comes
    // before any time has run, which puts it in the first fade; the state must change within 0.2
    // seconds, while the button has 1.2 to come into reach.
    for (const auto& skip : ways) {
        Shell game({.skipIntro = false});
        skip(game);
        game.RunFor(0.2f);
        EXPECT_EQ(game.Title().CurrentState(), TitleState::Title);

        game.RunFor(1.0f);
        EXPECT_TRUE(game.CanReach("optionsBtn"));
    }
}

TEST(Title, StartsAnIronmanGameAndContinuesItAfterARestart) {
    const engine::TemporaryFolder folder;
    {
        Shell game({.dataFolder = folder.Path()});
        game.Open("newGame");
        game.Tap("ironman/toggle");
        game.Tap("slot1");
        game.WaitFor(AppState::Ostrel);
        // The title is gone once the home runs, so Title() would dereference null from here on.
        EXPECT_FALSE(game.Manager().menuManager);
    }

    Shell game({.pointer = PointerKind::Mouse, .dataFolder = folder.Path()});
    game.Tap("continue");
    game.WaitFor(AppState::Ostrel);
    EXPECT_EQ(game.Saves().ActiveGame->slot, 1);
    EXPECT_EQ(game.Saves().ActiveGame->ostrelData->mode, OstrelMode::Ironman);
}

TEST(Title, LoadsOnlyASlotThatIsInUse) {
    const engine::TemporaryFolder folder;
    LeaveSaveIn(folder, 2, 1234567);

    Shell game({.dataFolder = folder.Path()});
    game.Open("load");
    EXPECT_TRUE(game.Shows("1,234,567"));
    EXPECT_FALSE(game.CanReach("ironman"));

    // Slot 0 is empty, so choosing it here must start nothing; the chooser stays open for the tap
    // on slot 2.
    game.Open("slot0");
    EXPECT_FALSE(game.Manager().WhitingOut());

    game.Tap("slot2");
    game.WaitFor(AppState::Ostrel);
    EXPECT_EQ(game.Saves().ActiveGame->ostrelData->gold, 1234567);
}

TEST(Title, OverwritesASlotOnlyWhenThatIsConfirmed) {
    const engine::TemporaryFolder folder;
    LeaveSaveIn(folder, 1, 77);

    Shell game({.dataFolder = folder.Path()});
    game.Open("newGame");
    game.Open("slot1");
    // The text counts ledgers from one, so slot 1 is shown as Ledger 2.
    EXPECT_TRUE(game.Shows("Ledger 2 is already in use"));
    EXPECT_EQ(game.Manager().ActiveMainMenu(), nullptr);

    // Escape must close the question alone. If the same press also reached the chooser behind it,
    // the state would leave NewGame and the next tap on slot1 would find nothing.
    game.PressKey(engine::Key::Escape);
    game.RunFor(0.5f);
    EXPECT_EQ(game.Title().CurrentState(), TitleState::NewGame) << "the press reached the chooser too";
    EXPECT_EQ(game.Saves().GetSlot(1)->ostrelData->gold, 77);

    game.Open("slot1");
    game.Tap("btn_yes");
    game.WaitFor(AppState::Ostrel);
    // The old save held 77, so 0 shows that a new home took its place.
    EXPECT_EQ(game.Saves().GetSlot(1)->ostrelData->gold, 0);
}

TEST(Title, SaysOnAnEmptySlotThatItsUnreadablePagesAreKeptAsideUntilANewGameMovesThem) {
    const engine::TemporaryFolder folder;
    LeaveSaveIn(folder, 2, 0);
    const std::filesystem::path slot = folder.Path() / "GameSaves" / "Game_0";
    // The JSON breaks off after the gold key, so slot 0 holds a file that cannot be parsed.
    engine::WriteFile(slot, R"({"slot":0,"ostrelData":{"gold":)");

    // Gives one character for each slot in order, x where the line is shown and - where it is not:
    // "x--" means slot 0 alone.
    const auto linesShown = [] {
        std::string shown;
        for (const int slot : {0, 1, 2}) {
            shown += engine::FindActiveNodes(fmt::format("slot{}/setAside", slot)).empty() ? '-' : 'x';
        }
        return shown;
    };
    {
        Shell game({.dataFolder = folder.Path()});
        game.Open("load");
        game.Snap("set_aside_load");
        EXPECT_EQ(linesShown(), "x--");
        EXPECT_TRUE(game.Shows("kept aside"));
        game.Open("save_back");

        game.Open("newGame");
        EXPECT_EQ(linesShown(), "x--");
        game.Tap("slot0");
        game.WaitFor(AppState::Ostrel);
    }

    // The new game in slot 0 must have moved the old text, unchanged, to a file beside it instead
    // of writing over it.
    EXPECT_EQ(engine::ReadFile(slot.string() + ".damaged"), R"({"slot":0,"ostrelData":{"gold":)");
    Shell game({.dataFolder = folder.Path()});
    game.Open("load");
    EXPECT_EQ(linesShown(), "---");
    // The two are the new game in slot 0 and the one left in slot 2 at the start.
    EXPECT_EQ(game.Saves().NumValidSlots(), 2);
}

// With OSTREL_SHOTS set, this also draws the chooser in each language.
TEST(Title, FitsTheLineOfAnUnreadableSlotInEveryLanguageAndShape) {
    const engine::TemporaryFolder folder;
    // A lone brace is unfinished JSON, which makes slot 1 unreadable. The loops below open the
    // chooser but start no game, so the file stays in place for all 15 pairs of shape and
    // language.
    engine::WriteFile(folder.Path() / "GameSaves" / "Game_1", "{");

    for (const engine::Int2 pixels :
         {engine::Int2(1920, 1080), engine::Int2(2400, 1080), engine::Int2(1440, 1080)}) {
        for (const LOCALE locale : {LOCALE::EN, LOCALE::ZHHANS, LOCALE::ZHHANT, LOCALE::JA, LOCALE::KO}) {
            Shell game({.pixels = pixels,
                        .dataFolder = folder.Path(),
                        .settings = [locale](GameSettings& settings) { settings.SetLocale(locale); }});
            game.Open("newGame");
            game.Snap(fmt::format("set_aside_{}_{}x{}", engine::EnumName(locale), pixels.x, pixels.y));

            EXPECT_EQ(engine::FindActiveNodes("slot1/setAside").size(), 1u);
            EXPECT_EQ(ProofreadLabels(game.Find("slot1")), std::vector<std::string>())
                << engine::EnumName(locale);
        }
    }
}

TEST(Title, TakesNoInputOnceASlotIsBeingPlayed) {
    Shell game;
    game.Open("newGame");
    // Tap rather than Open, so that Escape and Continue arrive while the change to the home is
    // still under way. Either one taking effect would move the title out of NewGame.
    game.Tap("slot0");
    game.PressKey(engine::Key::Escape);
    game.Title().Continue();
    game.RunFor(0.3f);

    EXPECT_EQ(game.Title().CurrentState(), TitleState::NewGame);
    game.WaitFor(AppState::Ostrel);
}

TEST(Title, FollowsAGamepadIntoTheChooserAndBackToTheButtonThatOpenedIt) {
    const engine::TemporaryFolder folder;
    LeaveSaveIn(folder, 2, 0);

    Shell game({.dataFolder = folder.Path()});
    MenuStateManager& title = game.Title();
    EXPECT_EQ(NameOf(title.Focused()), "nothing");
    game.UseGamepad();
    // Nothing has focus until the first push, and that push only gives focus to continue without
    // moving past it. Two more pushes down then go over newGame to load.
    title.InputMove(PushDown * 0.5f);
    EXPECT_EQ(NameOf(title.Focused()), "continue");

    title.InputMove(PushDown);
    title.InputMove(PushDown);
    title.InputSubmit();
    game.RunFor(0.5f);
    // The save in slot 2 is the only one, so the focus lands there.
    title.InputMove(PushLeft);
    EXPECT_EQ(NameOf(title.Focused()), "slot2");

    EXPECT_TRUE(title.InputCancel());
    // Focus goes back to the button that opened the chooser, not to the first one; the steps give
    // it time to return.
    game.Step(2);
    EXPECT_EQ(NameOf(title.Focused()), "load");

    title.InputMove(PushUp);
    title.InputSubmit();
    game.RunFor(0.5f);
    // From load, one push up reaches newGame, which opens the chooser. Right and then down lead to
    // the ironman switch, the submit turns it on, and up returns to slot1.
    for (const engine::Vec2 push : {PushRight, PushDown}) {
        title.InputMove(push);
    }
    title.InputSubmit();
    title.InputMove(PushUp);
    ASSERT_EQ(NameOf(title.Focused()), "slot1");

    title.InputSubmit();
    EXPECT_EQ(game.Saves().ActiveGame->ostrelData->mode, OstrelMode::Ironman);
}

TEST(Newsfeed, RotatesTheItemsThatHaveAStoreLinkAndOpensOnlyWebAddresses) {
    Stage stage;
    auto* feed = stage.Instantiate<Newsfeed>("Fixtures/News");
    // Joins the names of all items that are showing, so two at once would give a string that
    // matches none of the expected ones.
    const auto shown = [&] {
        std::string names;
        for (engine::Animator* item : feed->Self().GetAllInChildren<engine::Animator>()) {
            names += item->GetBool("showing") ? item->Self().Name() : "";
        }
        return names;
    };

    stage.RunFor(0.5f);
    // No item is showing yet, so this must open nothing; a link opened here would be an extra
    // entry in the list compared at the end.
    feed->ActionCurrent();
    EXPECT_EQ(shown(), "");

    stage.RunFor(1.0f);
    for (const char* expected : {"first", "program", "last", "first"}) {
        EXPECT_EQ(shown(), expected);
        feed->ActionCurrent();
        stage.RunFor(5.0f);
    }

    // Four items were acted on but three links opened: the one named program has a link that is
    // not a web address, and is shown without being opened.
    const std::vector<std::string> opened{"https://example.org/1", "http://example.org/2",
                                          "https://example.org/1"};
    EXPECT_EQ(stage.GetHost().openedLinks, opened);
}

TEST(Credits, RollForAsLongAsTheirMusicOrForFiveSecondsWithoutIt) {
    for (const bool silenced : {false, true}) {
        Shell game;

        // An active title would fill the silence with its own music.
        game.OpenOptions();
        SoundManager& sound = *game.Manager().Sound();
        auto* credits = game.Instantiate<Credits>("Credits/Credits");
        bool hidden = false;
        credits->onHiddenCallback.Add([&] { hidden = true; });

        const double began = engine::Now();
        credits->Show(false);
        if (silenced) {
            sound.StopMusic(false);
        }
        game.RunFor(1.5f);
        game.Snap("the_end");
        EXPECT_TRUE(game.Shows("The End"));

        // The length is read while the credits' own track is current, because by the time they are
        // hidden the title's music has replaced it. Without music the credits must be hidden about
        // 7.5 + 0.4 = 7.9 seconds after Show, give or take 0.2.
        const float expected = silenced ? 7.5f : sound.CurrentMusicTrackLength();
        game.RunUntil([&] { return hidden; }, 200.0f);
        EXPECT_NEAR(engine::Now() - began, expected + 0.4f, 0.2f);
        EXPECT_EQ(sound.CurrentMusicTrack(), "title_prelude");
    }
}

} // namespace
} // namespace ostrel
