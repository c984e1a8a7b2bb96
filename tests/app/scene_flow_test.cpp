/*
 * Checks the start of the game and the changes between its scenes: one controller, one home, and
 * gates that shut while something covers the screen. The tests let time run in small portions,
 * because much of what they check holds only during a fade, such as a scene that must stay until
 * the screen is white. The test of the missing sounds builds its own engine, since there the start
 * itself is meant to fail.
 */
#include "app/boot.h"
#include "app/shell_fixture.h"
#include "app/widgets/confirm_prompt.h"
#include "home/screens/ostrel_state_manager.h"

namespace ostrel {
namespace {

using AppState = GameManager::State;

TEST(StartUp, HappensOnceHoweverManyControllersAreMade) {
    Shell game;
    GameManager* first = &game.Manager();
    const engine::Ref second = game.Instantiate("Scenes/mainScene");
    game.RunFor(1.0f);

    // The newcomer has removed itself, which empties the reference, and the first controller still
    // runs a working menu.
    EXPECT_FALSE(second);
    EXPECT_EQ(GameManager::instance.Get(), first);
    EXPECT_TRUE(game.CanReach("newGame"));
}

TEST(StartUp, EndsTheGameWhenTheSoundsCannotBeLoaded) {
    engine::HeadlessHost host;
    const engine::TemporaryFolder mute;
    // Links every asset folder but the sounds into a temporary one, so that nothing else is
    // missing.
    for (const auto& folder : std::filesystem::directory_iterator(host.assetFolders.front())) {
        if (folder.path().filename() != "Audio") {
            std::filesystem::create_symlink(folder, mute.Path() / folder.path().filename());
        }
    }
    host.assetFolders = {mute.Path()};

    engine::Engine runtime(host);
    Boot(runtime);
    try {
        for (auto steps = engine::StepsIn(1.0f); steps > 0; --steps) {
            runtime.Step();
        }
        ADD_FAILURE() << "the screen stays white";
    } catch (const engine::Error& error) {
        // The error has to name the mixer. Any other failure at the start would otherwise pass for
        // this one.
        EXPECT_TRUE(std::string_view(error.what()).find("RootMixer") != std::string_view::npos)
            << error.what();
    }
}

TEST(StartUp, AnnouncesAShapeOfScreenOnlyWhenItChanges) {
    Shell game;
    std::vector<float> heard;
    game.Manager().AspectRatioChangeCallback.Add([&](float ratio) { heard.push_back(ratio); });

    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {1024, 768}, {2048, 1536}, {1920, 1080}}) {
        game.Resize(pixels);
    }
    // Four sizes give two announcements: the first keeps the shape the game started with, and 2048
    // by 1536 is 4:3 just like 1024 by 768.
    EXPECT_EQ(heard, (std::vector{4.0f / 3.0f, 1.7777778f}));
}

TEST(Gates, CloseUnderTheOptionsAndUnderAQuestion) {
    Shell game;
    GameManager& manager = game.Manager();
    EXPECT_NE(manager.ActiveMainMenu(), nullptr);
    EXPECT_EQ(manager.ActiveOstrel(), nullptr);

    game.OpenOptions();
    EXPECT_EQ(manager.ActiveMainMenu(), nullptr);
    game.Open("options/close");

    bool closedForTheHandler = false;
    ConfirmPrompt::Ask("prompt_quit").SubmitCallback.Add([&] {
        // Read inside the handler, because the gate must still be shut while the answer is dealt
        // with and opens only afterwards.
        closedForTheHandler = !manager.ActiveMainMenu();
    });
    game.RunFor(0.5f);
    EXPECT_FALSE(game.CanReach("optionsBtn"));
    game.Open("btn_yes");
    EXPECT_TRUE(closedForTheHandler);
    EXPECT_NE(manager.ActiveMainMenu(), nullptr);
}

TEST(SceneFlow, GoesBackToATitleWithoutIntroAndOnToTheSameHome) {
    Shell game;
    game.NewGame(2);
    game.OpenOptions();
    game.Open("mainMenu");
    game.Tap("btn_yes");
    EXPECT_TRUE(game.Manager().ostrel) << "the home went before the screen was white";

    game.WaitFor(AppState::Menu);
    EXPECT_FALSE(game.Manager().ostrel);
    // The intro is skipped on the way back, so the title is up as soon as the menu state is
    // reached.
    EXPECT_EQ(game.Title().CurrentState(), MenuStateManager::State::Title);
    EXPECT_TRUE(game.CanReach("optionsBtn"));

    game.Tap("continue");
    game.WaitFor(AppState::Ostrel);
    EXPECT_EQ(game.GetWorld().Root().GetAllInChildren<OstrelStateManager>().size(), 1u);
}

TEST(SceneFlow, AChangeOfSceneClosesTheOptionsAndKeepsThemShutUntilItEnds) {
    Shell game;
    game.NewGame(2);
    game.OpenOptions();
    GameManager& manager = game.Manager();

    manager.MainMenu();
    game.RunFor(0.2f);
    EXPECT_EQ(manager.ActiveOptions(), nullptr);
    // Asking for the options during the change must have no effect, not even a delayed one.
    manager.OpenOptions();
    game.RunFor(0.2f);
    EXPECT_EQ(manager.ActiveOptions(), nullptr);
    EXPECT_FALSE(game.CanReach("optionsBtn"));

    game.WaitFor(AppState::Menu);
    // The state changes before the fade is over, so the button needs this extra time to come
    // within reach.
    game.RunFor(1.5f);
    EXPECT_TRUE(game.CanReach("optionsBtn"));
}

TEST(SceneFlow, FiresItsHookOnceWhenOneFadeTakesOverFromAnother) {
    Shell game;
    GameManager& manager = game.Manager();
    manager.WhiteIn(0.0f);
    game.Step(2);

    int fired = 0;
    manager.whiteoutCallback.Add([&] { ++fired; });
    manager.WhiteOut(1.0f);
    game.RunFor(0.5f);
    manager.WhiteIn(1.0f);
    // Adds 10 rather than 1, so that the final count of 1 rules out this callback as well as a
    // second call of the hook.
    manager.UnloadScene("neverLoaded", [&] { fired += 10; });
    game.RunFor(0.9f);
    // By now 1.4 s have passed since the first fade began, longer than its one second, so the fade
    // that was replaced did not fire the hook.
    EXPECT_EQ(fired, 0);

    game.RunFor(1.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(game.CanReach("newGame"));
}

} // namespace
} // namespace ostrel
