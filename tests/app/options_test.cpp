/*
 * Works the options through a whole game, by tap, drag, key and gamepad, and judges them by what
 * is on screen, in the settings or in the recorded sound. Most tests start a game of their own and
 * let short stretches of time pass, so that panes can open and close before the next action. The
 * last test needs no game and checks the choice of display mode and refresh rate on plain tables.
 */
#include "app/options/resolution_manager.h"
#include "app/shell_fixture.h"
#include "content/locale/locale.h"
#include "content/locale/texts.h"
#include "engine/render/screen_space.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "persistence/game_settings.h"
#include "support/ear.h"
#include "support/proofreading.h"

namespace ostrel {
namespace {

using AppState = GameManager::State;

TEST(Options, KeepEveryChoiceOverARestart) {
    // Outlives both games, which share it as their data folder. The inner scope ends the first
    // game before the second one starts, so the choices can only come back from what was stored.
    const engine::TemporaryFolder folder;
    {
        Shell game({.dataFolder = folder.Path()});
        game.OpenOptions();
        for (const char* toggle : {"healthSwitch", "goldSwitch", "shakeSwitch"}) {
            game.Tap(toggle);
        }
        game.Drag("slider/handle", engine::ScreenRectOf(game.Find("slider")).max);
        game.Open("languages");
        game.Open("lang_ko");

        game.Open("audio");
        for (const char* control :
             {"effects/bar1", "music/bar5", "narrator/bar0", "effects/mute", "music/mute", "narrator/mute"}) {
            game.Tap(control);
        }

        game.Open("video");
        game.Tap("paperType4");
        game.Tap("journal1");
        game.Open("options/close");
    }

    Shell game({.dataFolder = folder.Path()});
    // Each tab is opened before anything is checked, so a pane that wrote its own defaults while
    // opening would be caught below.
    for (const char* tab : {"gameplay", "audio", "video"}) {
        game.OpenOptions(tab);
        game.Snap(fmt::format("korean_{}", tab));
        game.Open("options/close");
    }

    const GameSettings& settings = *PlayerSettings();
    EXPECT_TRUE(settings.BonusHealth() && settings.BonusGold() && !settings.Screenshake());
    EXPECT_EQ(settings.BattleSpeed(), 5.0f);
    EXPECT_EQ(settings.Locale(), LOCALE::KO);
    // A bar stands for tenths of full volume, turned into decibels: bar 1 is 20 * log10(0.1) =
    // -20, bar 5 is 20 * log10(0.5) = -6.02, and bar 0, which has no logarithm, gives the floor of
    // -80.
    EXPECT_NEAR(settings.SFXVolume(), -20.0f, 0.01f);
    EXPECT_NEAR(settings.MusicVolume(), -6.02f, 0.01f);
    EXPECT_NEAR(settings.BardVolume(), -80.0f, 0.01f);
    EXPECT_TRUE(settings.IsSFXMuted() && settings.IsMusicMuted() && settings.IsBardMuted());
    EXPECT_EQ(settings.PaperType(), 4);
    EXPECT_EQ(settings.JournalSize(), 1);
}

TEST(Options, SwitchTheLanguageOfWhatIsOnScreen) {
    Shell game;
    game.Saves().NewGame(0, nullptr, false);
    game.Open("newGame");
    // The page stays open beneath the options, so its date and font have to change in place.
    const auto englishFont = game.Find<engine::Label>("header").GetFont();
    EXPECT_TRUE(game.Shows("March 5, 2024"));

    game.OpenOptions();
    game.Open("languages");
    game.Open("lang_ja");

    EXPECT_TRUE(game.Shows("2024年3月5日"));
    EXPECT_TRUE(game.Shows("日本語"));
    EXPECT_NE(game.Find<engine::Label>("header").GetFont(), englishFont);
}

TEST(Options, GovernTheMusicThatIsHeardOnTheTitle) {
    // The same stretch of the music is heard each time, well after the clicks have died away.
    const auto levelAfter = [](const char* control) {
        Shell game;
        engine::Ear ear(game);
        game.OpenOptions("audio");
        // Every measurement starts from bar 9, so the mute is tried on music that was loud.
        game.Tap("music/bar9");
        game.Tap(control);
        ear.Record(2.0f);
        return ear.Decibels(1.0f);
    };

    const float loud = levelAfter("music/bar9");
    // Guards the comparison below, which would mean nothing if the music were not heard at all.
    EXPECT_GT(loud, -40.0f);
    // Going from nine tenths to three is 20 * log10(3 / 9) = -9.54 dB.
    EXPECT_NEAR(levelAfter("music/bar3") - loud, -9.54f, 0.5f);
    EXPECT_LT(levelAfter("music/mute"), -85.0f);
}

TEST(Options, ComeBackToTheirPaneAfterTheCreditsEvenWhenClosedTooEarly) {
    Shell game;
    game.OpenOptions("video");
    game.Pane().ShowCredits();
    // Closing right after the credits were asked for must not cut them off: they are still there a
    // second later. Escape then ends them and uncovers the video pane.
    game.Pane().Close();
    game.RunFor(1.0f);
    EXPECT_TRUE(game.Shows("Game Icons"));

    game.PressKey(engine::Key::Escape);
    game.RunFor(1.0f);
    EXPECT_FALSE(game.Shows("Game Icons"));
    EXPECT_TRUE(game.CanReach("paperType0"));
}

// Each tab of the options is read in each language, and then the credits, which roll up the screen for as
// long as their tune: they are read every ten seconds of it.
TEST(Options, ShowTheirTabsAndRollTheCreditsReadablyInEveryLanguage) {
    const auto proofread = [](LOCALE language, std::string_view where) {
        for (const std::string& fault : ProofreadLabels(engine::World::Current().Root())) {
            ADD_FAILURE() << LocaleCode(language) << " " << where << ": " << fault;
        }
    };

    for (const LOCALE language : AllLocales) {
        Shell game({.settings = [&](GameSettings& settings) { settings.SetLocale(language); }});
        game.OpenOptions();
        // The list of languages opens on the gameplay tab.
        for (const char* tab : {"audio", "video", "gameplay", "languages"}) {
            game.Open(tab);
            game.RunFor(0.5f);
            game.Snap(fmt::format("options_{}_{}", LocaleCode(language), tab));
            proofread(language, tab);
        }
        game.Pane().ShowCredits();
        game.RunFor(2.0f);

        int moment = 0;
        // The first reading comes two seconds in and the others ten seconds apart. The limit of 30
        // keeps credits that never end from hanging the test. The checks below ask for at least
        // three readings and for an end before that limit.
        for (; game.Shows("Game Icons") && moment < 30; ++moment) {
            game.Snap(fmt::format("credits_{}_{}", LocaleCode(language), moment));
            proofread(language, fmt::format("credits at {} s", moment * 10));
            game.RunFor(10.0f);
        }
        EXPECT_GT(moment, 2) << LocaleCode(language);
        EXPECT_LT(moment, 30) << LocaleCode(language);
    }
}

TEST(Options, OfferTheActionThatSuitsTheScreen) {
    Shell game;
    // Joins the names without a separator, so a result of one name also proves that the other
    // actions are out of reach.
    const auto offered = [&] {
        std::string names;
        for (const std::string action : {"credits", "mainMenu", "abandon", "quit"}) {
            names += game.CanReach("actions/" + action) ? action : "";
        }
        return names;
    };

    game.OpenOptions();
    EXPECT_EQ(offered(), "credits");
    game.Open("options/close");

    game.NewGame();
    game.OpenOptions();
    EXPECT_EQ(offered(), "mainMenu");
    game.Open("options/close");

    // With no run behind it, the quest counts as over.
    game.Manager().SetState(AppState::Dungeon);
    game.OpenOptions();
    EXPECT_EQ(offered(), "");
    // The switch is locked in the dungeon state even here, so the tap must leave the setting off.
    game.Tap("goldSwitch");
    EXPECT_FALSE(PlayerSettings()->BonusGold());
}

TEST(Options, CanBeWorkedWithAGamepad) {
    Shell game;
    Options& options = game.Pane();
    // Makes the moves, lets the pane settle and names what has the focus. With an empty list it
    // only waits and reads.
    const auto push = [&](std::initializer_list<engine::Vec2> pushes) {
        for (const engine::Vec2 direction : pushes) {
            options.InputMove(direction);
        }
        game.RunFor(0.3f);
        return NameOf(options.Focused());
    };

    game.UseGamepad();
    game.Manager().OpenOptions();
    EXPECT_EQ(push({}), "language");

    options.InputSubmit();
    EXPECT_EQ(push({PushDown, PushLeft}), "lang_zhhans");
    // Moving over a language does not choose it: after the cancel the game is still in English.
    // The second visit submits, and only then does the language change.
    EXPECT_TRUE(options.InputCancel());
    EXPECT_EQ(CurrentLocale(), LOCALE::EN);
    options.InputSubmit();
    push({PushDown, PushDown});
    options.InputSubmit();
    EXPECT_EQ(CurrentLocale(), LOCALE::ZHHANT);

    // An assertion, because the bumps below act on whatever has the focus.
    ASSERT_EQ(push({PushDown, PushDown, PushDown}), "speed");
    // Steps up are cut off at 5, so 4.6 gives 5. A step down from 1.5 gives 0.5, but one from 1
    // would reach 0 and is not taken.
    for (const auto& [from, bump, to] :
         {std::tuple{4.6f, 1, 5.0f}, {5, 1, 5}, {2, -1, 1}, {1.5f, -1, 0.5f}, {1, -1, 1}}) {
        PlayerSettings()->SetBattleSpeed(from);
        // Setting and slider are brought to the same value first, so that the bump starts from a
        // known place.
        game.Find<engine::Slider>("slider").SetValue(from);
        options.InputBump(static_cast<float>(bump));
        EXPECT_EQ(PlayerSettings()->BattleSpeed(), to) << from;
    }

    EXPECT_EQ(push({PushLeft, PushDown, PushDown}), "video");

    // A tab passed over on the way back to the one that is open opens nothing.
    EXPECT_EQ(push({PushUp, PushDown}), "video");
    EXPECT_EQ(options.CurrentState(), Options::State::Video);

    EXPECT_EQ(push({PushRight, PushRight, PushRight, PushDown, PushLeft}), "paperType4");
    game.Snap("gamepad");
    options.InputSubmit();
    EXPECT_EQ(PlayerSettings()->PaperType(), 4);

    // Having passed an action button must not make Submit on a volume do that action.
    EXPECT_EQ(push({PushLeft, PushLeft, PushUp}), "audio");
    EXPECT_EQ(push({PushRight}), "effects");
    options.InputBump(-1.0f);
    EXPECT_EQ(push({PushLeft}), "audio");
    // Unlike in push, no time passes between these moves and the submit.
    options.InputMove(PushDown);
    options.InputMove(PushDown);
    options.InputMove(PushRight);
    options.InputSubmit();
    EXPECT_TRUE(PlayerSettings()->IsSFXMuted());
    EXPECT_EQ(options.CurrentState(), Options::State::Audio);

    game.Manager().Input()->SetStyle(InputManager::ControllerStyle::Mouse);
    EXPECT_EQ(NameOf(options.Focused()), "nothing");
}

TEST(ResolutionManager, FindsTheClosestModeThatIsNoLarger) {
    // The size must fit and the rate counts as well: 1280 by 720 at 60 finds nothing, as the one
    // mode that small runs at 75. A width of 1700 rules out the 1920 modes and leaves 1600 by 900.
    const std::vector<engine::DisplayMode> modes{
        {1280, 720, 75}, {1920, 1080, 59}, {1920, 1080, 60}, {1920, 1200, 119}, {1600, 900, 59}};

    for (const auto& [width, height, rate, index] : {std::tuple{1920, 1080, 60, 2},
                                                     {2560, 1440, 120, 3},
                                                     {1700, 1080, 60, 4},
                                                     {1280, 720, 60, -1},
                                                     {640, 480, 60, -1}}) {
        EXPECT_EQ(ResolutionManager::FindClosestIndex(width, height, rate, modes), index) << width;
    }
    // Not simply the next even number: 74 goes to 75 and 75 stays, while 61 goes to 62.
    for (const auto& [rate, shown] :
         {std::pair{23, 24}, {50, 50}, {61, 62}, {74, 75}, {75, 75}, {119, 120}}) {
        EXPECT_EQ(ResolutionManager::GetRoundedRefreshRate(rate), shown);
    }
}

} // namespace
} // namespace ostrel
