/*
 * Walks one game from the intro through the title, the slot chooser, the options and the credits,
 * at each of three screen shapes, and fails on a live label whose text overflows its box. The walk
 * is a single chain: each step starts from the screen that the previous one left open, so a step
 * taken out strands those after it.
 */
#include "app/shell_fixture.h"

namespace ostrel {
namespace {

class ShellAtShape : public testing::TestWithParam<engine::Int2> {};

// With OSTREL_SHOTS set, this also draws each of the screens.
TEST_P(ShellAtShape, KeepsEveryControlInReachAndEveryTextInItsBox) {
    Shell game({.pixels = GetParam(), .skipIntro = false});
    const auto inspect = [&](std::string_view name) {
        game.Snap(fmt::format("{}_{}x{}", name, GetParam().x, GetParam().y));
        for (engine::Label* label : game.GetWorld().Root().GetAllInChildren<engine::Label>()) {
            EXPECT_FALSE(label->IsLive() && label->Overflows()) << label->Self().Path();
        }
    };

    OstrelSaveData home = game.FreshHome();
    home.gold = 12345;
    // Slot 0 has to be in use, or tapping it in the chooser would not raise the question that
    // btn_no answers.
    game.Saves().ActiveGame = game.Saves().NewGame(0, std::make_shared<OstrelSaveData>(home), false);
    game.Saves().NewGame(2, nullptr, true);

    // At 2.3 seconds the intro is still playing; 3 more make 5.3, past its end.
    game.RunFor(2.3f);
    inspect("intro");
    game.RunFor(3.0f);
    inspect("title");

    game.Open("newGame");
    inspect("slots");
    game.Open("slot0");
    inspect("overwrite");
    game.Open("btn_no");
    game.Open("save_back");

    game.OpenOptions();
    inspect("gameplay");
    game.Open("languages");
    inspect("languages");
    game.Open("lang_english");
    game.Open("audio");
    game.Tap("music/bar5");
    game.Open("narrator/mute");
    inspect("audio");
    game.Open("video");
    inspect("video");

    game.Open("credits");
    inspect("credits");
    game.RunFor(55.0f);
    inspect("credits_rolling");
    game.Open("Credits/close");
    game.Open("options/close");
    EXPECT_TRUE(game.CanReach("continue"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShellAtShape,
                         testing::Values(engine::Int2(1920, 1080), engine::Int2(2400, 1080),
                                         engine::Int2(1440, 1080)));

} // namespace
} // namespace ostrel
