/*
 * Checks which screen receives a key, button or stick push, in what order, and how locks,
 * overrides and holds change that. The routing tests open some receivers with Show, send events
 * and compare the recorded calls. The tests at the end need no fixture: they check the errors
 * ActionSet throws for bad descriptions and the target NavFind chooses among points on the screen.
 */
#include "engine/input/action_set.h"
#include "interaction/input/input_fixture.h"

namespace ostrel {
namespace {

using engine::KeyChanged;
using engine::PadAxis;
using engine::PadAxisMoved;
using engine::PadButton;
using engine::PadFamily;
using engine::Vec2;
using enum InputReceiver;

using InputRouting = InputFixture;

TEST_F(InputRouting, EachKeyReachesTheOneScreenThatShouldHaveIt) {
    struct Case {
        std::vector<InputReceiver> shown;
        Key key;
        Calls expected;
    };
    // Expected calls cover both press and release. A prompt takes submit and cancel away from the
    // options beneath it, yet directions pass it by: with both open, W moves in Options. Title
    // treats E as a submit, while Battle gets keys as plain buttons. "close options" appears
    // because the screens here report the cancel as unused.
    const Case cases[] = {
        {{Prompt, Options}, Key::Enter, {"Prompt submit"}},
        {{Options, Battle}, Key::NumpadEnter, {"Options submit", "Options button Submit"}},
        {{Ostrel}, Key::Enter, {"Ostrel submit", "Ostrel button Submit"}},
        {{Title}, Key::Enter, {"Title submit"}},
        {{Title}, Key::E, {"Title submit"}},
        {{Developer}, Key::Enter, {"Developer button Submit"}},
        {{Battle}, Key::Q, {"Battle button Context2"}},
        {{Prompt, Options}, Key::Escape, {"Prompt cancel"}},
        {{Options}, Key::Escape, {"Options cancel", "close options", "Options button Cancel"}},
        {{Dungeon}, Key::Escape, {"Dungeon cancel", "Dungeon button Cancel"}},
        {{Prompt, Options}, Key::W, {"Options move 0.0 1.0"}},
        {{Title}, Key::LeftArrow, {"Title move -1.0 0.0"}},
        {{Battle}, Key::PageDown, {"Battle bump -1"}},
        {{Title}, Key::PageUp, {}},
        {{Prompt, Options}, Key::PageUp, {}},
        {{Ostrel}, Key::P, {"Ostrel trigger 1"}},
        {{Options, Battle}, Key::O, {"Options trigger -1"}},
        {{Battle}, Key::O, {}},
        {{Dungeon}, Key::Home, {}},
    };

    for (const Case& row : cases) {
        Show(row.shown);
        Press(row.key);
        // TakeCalls also empties the list, so one row's calls cannot leak into the next.
        EXPECT_EQ(TakeCalls(), row.expected) << "row " << &row - cases;
    }
}

TEST_F(InputRouting, PadFamiliesConfirmWithTheirOwnButton) {
    Show({Prompt});
    Press(PadButton::South, PadFamily::Xbox);
    Press(PadButton::East, PadFamily::Sony);
    Press(PadButton::East, PadFamily::Switch);
    Press(PadButton::South, PadFamily::Switch);

    // East cancels on a Sony pad but submits on a Switch pad, where South cancels in its place.
    EXPECT_EQ(calls, (Calls{"Prompt submit", "Prompt cancel", "Prompt submit", "Prompt cancel"}));
}

TEST_F(InputRouting, AnOverrideTakesSubmitEvenFromAPromptAndMayArmItselfAgain) {
    Show({Prompt});
    int fired = 0;
    // The callback arms a second override while it runs. The first Enter therefore fires the outer
    // one, the second fires the inner one, and the third is the first to reach the prompt.
    input.SubmitOverrideCallback.Add([&] { input.SubmitOverrideCallback.Add([&] { ++fired; }); });

    Step({KeyChanged{Key::Enter, true}}, [&] { EXPECT_TRUE(input.SubmitPressedThisFrame()); });
    Step({KeyChanged{Key::Enter, false}}, [&] { EXPECT_FALSE(input.SubmitPressedThisFrame()); });
    Press(Key::Enter);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(calls, Calls{});

    Press(Key::Enter);
    EXPECT_EQ(calls, Calls{"Prompt submit"});
}

TEST_F(InputRouting, OnlyTheDungeonAndTheHomeClaimSubmit) {
    screensUseInput = true;
    for (const auto& [receiver, claims] : {std::pair{Dungeon, true}, {Ostrel, true}, {Battle, false}}) {
        Show({receiver});
        bool pressed = false;
        Step({KeyChanged{Key::Enter, true}}, [&] { pressed = input.SubmitPressedThisFrame(); });
        Step({KeyChanged{Key::Enter, false}});
        // The two must differ: a screen that claims the submit hides it from
        // SubmitPressedThisFrame, and one that does not leaves it visible.
        EXPECT_NE(pressed, claims);
    }
}

TEST_F(InputRouting, AnUnusedCancelOpensTheOptionsInTheKeyboardStyleOnly) {
    Press(Key::Escape);
    EXPECT_EQ(TakeCalls(), Calls{});

    input.SetStyle(Style::Keyboard);
    Press(Key::Escape);
    EXPECT_EQ(TakeCalls(), Calls{"open options"});

    // Once Options reports the cancel as used, the pane is no longer closed, though the screen
    // still gets the plain button call.
    screensUseInput = true;
    Show({Options});
    Press(Key::Escape);
    EXPECT_EQ(TakeCalls(), (Calls{"Options cancel", "Options button Cancel"}));
}

TEST_F(InputRouting, MenuTogglesTheOptionsUnlessAPromptIsShown) {
    for (const InputReceiver shown : {Title, Options, Prompt}) {
        Show({shown});
        Press(PadButton::Start);
    }
    EXPECT_EQ(TakeCalls(), (Calls{"open options", "close options"}));

    // A lock silences the button, but the handler itself does not ask.
    Show({});
    input.Lock();
    // Enable turns the actions back on while the lock is still held, so the press gets as far as
    // the handler.
    input.Enable();
    Press(PadButton::Start);
    EXPECT_EQ(calls, Calls{"open options"});
}

TEST_F(InputRouting, AStickMovesOnceForEachPush) {
    Show({Title});
    // 0.4 is too weak to count and 1.0 moves once. 0.8 and the second 1.0 belong to that same
    // push, 0.3 ends it, and -1.0 is then a new push to the left.
    for (const float x : {0.4f, 1.0f, 0.8f, 1.0f, 0.3f, -1.0f}) {
        Step({PadAxisMoved{.axis = PadAxis::LeftX, .value = x}});
    }
    EXPECT_EQ(calls, (Calls{"Title move 1.0 0.0", "Title move -1.0 0.0"}));
}

TEST_F(InputRouting, ALockDuringAPushDoesNotCostTheNextOne) {
    Show({Title});
    Step({KeyChanged{Key::D, true}});
    input.Lock();
    // D is let go and Enter pressed while locked. The release must not be lost, or S would not
    // move, and the Enter still held at the unlock must not turn into a submit.
    Step({KeyChanged{Key::D, false}});
    Step({KeyChanged{Key::Enter, true}});
    input.Unlock();

    Press(Key::S);
    EXPECT_EQ(calls, (Calls{"Title move 1.0 0.0", "Title move 0.0 -1.0"}));
}

TEST_F(InputRouting, TheRightStickScrollsTheMapUntilItRestsOrIsUnplugged) {
    Show({Ostrel});
    // A push of 0.05 is too small to be reported at all. Removing the pad later brings a zero push
    // and then the release.
    Step({PadAxisMoved{.axis = PadAxis::RightX, .value = 0.05f}});
    Step({PadAxisMoved{.axis = PadAxis::RightX, .value = 1.0f}});
    Step({engine::PadRemoved{}});

    EXPECT_EQ(calls, (Calls{"Ostrel stick 1", "Ostrel stick 0", "Ostrel stick released"}));
}

TEST_F(InputRouting, EndingTheTurnTakesAHoldOfOneSecond) {
    Show({Dungeon});
    Press(Key::Q);
    stage.RunFor(2.0f);
    EXPECT_EQ(TakeCalls(), (Calls{"Dungeon button Context2", "Dungeon hold 1", "Dungeon let go"}));

    Step({KeyChanged{Key::Q, true}});
    TakeCalls();
    // The hold began with the key press above, so one step less than a second must not end the
    // turn and the next step must. Only the stage is stepped here, so the hold runs on without
    // further calls to input.Update.
    stage.Step(engine::StepsPerSecond - 1);
    EXPECT_EQ(calls, Calls{});
    stage.Step();
    EXPECT_EQ(TakeCalls(), Calls{"Dungeon end turn"});

    Step({KeyChanged{Key::Q, false}});
    Step({KeyChanged{Key::Q, true}});
    TakeCalls();
    // Locking drops the hold even when the unlock follows at once, and the key still being down
    // does not start it again.
    input.Lock();
    input.Unlock();
    stage.RunFor(2.0f);
    EXPECT_EQ(calls, Calls{"Dungeon let go"});
}

TEST_F(InputRouting, TheDeveloperShortcutNeedsItsModifier) {
    int fired = 0;
    input.onDeveloperShortcut.Add([&] { ++fired; });

    Press(Key::D);
    EXPECT_EQ(fired, 0);
    Step({KeyChanged{Key::RightCommand, true}});
    Press(Key::D);
    EXPECT_EQ(fired, 1);
}

TEST(ActionSet, NamesWhatIsWrongWithADescription) {
    // Everything around the binding is valid, so an error can only come from the binding itself.
    const auto with = [](const std::string& binding) {
        return R"({"name": "A", "maps": [{"name": "M", "actions": [{"name": "Go", "type": "Button"}],
                   "bindings": [{)" +
               binding + "}]}]}";
    };
    const std::pair<std::string, std::string> cases[] = {
        {"{", "malformed"},
        {with(R"("action": "Go", "path": "<Keyboard>/entre")"), "entre"},
        {with(R"("action": "Stop", "path": "<Keyboard>/a")"), "Stop"},
        {with(R"("action": "Go", "path": "<Keyboard>/a", "interactions": "Tickle")"), "Tickle"},
        {with(R"("action": "Go", "path": "<Keyboard>/a", "isPartOfComposite": true)"), "no composite"},
    };

    for (const auto& [description, named] : cases) {
        try {
            engine::ActionSet actions(description);
            // Reached only when the constructor accepts the description without throwing.
            ADD_FAILURE() << description;
        } catch (const engine::Error& error) {
            EXPECT_NE(std::string_view(error.what()).find(named), std::string_view::npos) << error.what();
        }
    }
}

struct Spot : engine::Object, INavigable {
    Spot(float x, float y) : place(x, y, 0.0f) {}

    engine::Vec3 ScreenPosition() const override { return place; }
    void OnNavFocus() override {}
    void OnNavDefocus() override {}
    bool IsActive() const override { return active; }

    engine::Vec3 place;
    bool active = true;
};

TEST(NavFind, PicksTheNearestInsideTheCone) {
    struct Case {
        std::vector<Spot> spots;
        Vec2 direction;
        NavSearch search;
        std::optional<size_t> expected;
    };
    // The search starts at the origin and `expected` is an index into spots. The cone's edge is at
    // a cosine of 0.6 and belongs to it: (3, 4) has 3/5 and wins at distance 5, while (3, 4.01)
    // falls just outside and loses to (10, 0). A zero direction or force ignores the cone, and a
    // tie goes to the earlier spot. With dotCheck, alignment beats distance, so (10, 0) is taken
    // before the nearer (4, 3), and even a lone spot straight behind is accepted.
    Case cases[] = {
        {{{0, 5}, {10, 8}, {10, 0}}, {1, 0}, {}, 2},
        {{{10, 0}, {0, 5}}, {0, 0}, {}, 1},
        {{{10, 0}, {-5, 0}}, {1, 0}, {.force = true}, 1},
        {{{10, 0}, {3, 4}}, {1, 0}, {}, 1},
        {{{10, 0}, {3, 4.01f}}, {1, 0}, {}, 0},
        {{{4, 3}, {4, -3}}, {1, 0}, {}, 0},
        {{{0, 0}, {0.5f, 0}}, {1, 0}, {.minDist = 1}, std::nullopt},
        {{{0, 20}, {10, 0}, {4, 3}}, {1, 0}, {.dotCheck = true}, 1},
        {{{-10, 0}}, {1, 0}, {.dotCheck = true}, 0},
    };

    for (Case& row : cases) {
        NavList navs;
        for (Spot& spot : row.spots) {
            navs.emplace_back(&spot);
        }
        EXPECT_EQ(InputManager::NavFind(navs, {}, row.direction, row.search),
                  row.expected ? &row.spots[*row.expected] : nullptr)
            << "row " << &row - cases;
    }
}

TEST(NavFind, SkipsWhatIsDestroyedInactiveOrIgnored) {
    auto destroyed = std::make_unique<Spot>(1, 0);
    Spot inactive(2, 0);
    Spot ignored(3, 0);
    Spot wanted(4, 0);
    // The candidates stand at distances 1 to 4 with the wanted one farthest, so failing to skip a
    // nearer one would change the result. The first spot is destroyed after it was listed, so the
    // list has to notice that its object is gone.
    const NavList navs{nullptr, destroyed.get(), &inactive, &ignored, &wanted};
    destroyed.reset();
    inactive.active = false;

    EXPECT_EQ(InputManager::NavFind(navs, {}, {1, 0}, {.ignores = {&ignored}}), &wanted);
}

} // namespace
} // namespace ostrel
