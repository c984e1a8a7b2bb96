/*
 * Gives up quests at different moments and checks that the run ends once, pays once and leads
 * home. The main test is repeated for the states that a run can be in, with a fixture that plays
 * up to the state asked for. The others go through the options menu as a player would, pressing
 * the abandon button and answering its question, and look for text that is covered.
 */
#include "battle/favour_data.h"
#include "content/hero.h"
#include "content/quests/quest_data.h"
#include "home/model/ostrel.h"
#include "persistence/game_save_data.h"
#include "persistence/save_manager.h"
#include "presentation/battle/favour.h"
#include "presentation/cards/mono_card.h"
#include "run/sheet/character_sheet.h"
#include "run/summary/game_over_summary.h"
#include "support/proofreading.h"
#include "support/quest_game.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using enum DungeonState;

// Takes the states from the enum itself, so a new one is tested without being added here. The two
// left out are those in which the run is already ending.
std::vector<DungeonState> StatesOfPlay() {
    std::vector<DungeonState> states;
    for (const DungeonState state : engine::EnumValues<DungeonState>()) {
        if (state != GameOver && state != Exiting) {
            states.push_back(state);
        }
    }
    return states;
}

// The members depend on their order: the quest is entered first, then the home is looked up, and
// the purse is read before anything has been paid.
class Abandoning : public testing::TestWithParam<DungeonState> {
protected:
    // Plays to the card phase first if the state has a higher value than PlayCards, so it relies
    // on the order of the enum. Some of those states need an act of the player, such as pressing a
    // card; the rest are reached by ending the turn.
    void Reach(DungeonState state) {
        const bool needsPlayer =
            state == PlayingCard || state == FavourOpen || state == Favouring || state == DeckDisplay;
        if (state > PlayCards) {
            game.RunTo(PlayCards);
        }

        if (state == PlayingCard) {
            // Takes the second card, so the hand needs at least two. The pointer is left pressed,
            // and the test has to release it later.
            game.Press(CommonDungeonManager::ViewOf(*run.hand.at(1)));
        } else if (state == FavourOpen) {
            run.SetState(FavourOpen);
        } else if (state == Favouring) {
            // The favour is granted first, so that the hero has some to spend on the attempt.
            run.GetHero()->AddFavour(3);
            run.AttemptFavour(*run.favour->action3);
        } else if (state == DeckDisplay) {
            run.charsheet->OnDeckButton();
        } else if (state > PlayCards && !needsPlayer) {
            run.EndTurnSubmit();
        }
        game.RunTo(state);
    }

    QuestGame game{{.pointer = PointerKind::Mouse}};
    DungeonStateManager& run = game.Enter(game.Quest("TrialEverything"));
    const Ostrel& home = *CurrentOstrel();
    const int purse = home.Gold();
};

TEST_P(Abandoning, SettlesOnceAndLeadsHome) {
    Reach(GetParam());
    ASSERT_EQ(run.CurrentState(), GetParam());

    // Once the battle screen is up, giving up is losing the battle.
    game.battleOutcome = VictoryState::Lose;
    if (game.Manager().ActiveBattle() != nullptr) {
        game.RunTo(GameOver);
    }
    // The first ending has to stand. The Win that follows, and the Lose after the summary, must
    // change neither the outcome nor the gold, and add no second summary or second death.
    run.GameOver(VictoryState::Lose);
    run.GameOver(VictoryState::Win);
    if (GetParam() == PlayingCard) {
        game.Release();
    }

    // What was paid is read from the summary, and both the live home and the saved game must then
    // hold the old purse plus exactly that sum.
    const int paid = game.AwaitSummary().Shown().payout.Paid();
    run.GameOver(VictoryState::Lose);
    // A long wait, so that a second payment or summary that came late would still be caught below.
    game.RunFor(8.0f);

    EXPECT_EQ(run.CurrentState(), GameOver);
    EXPECT_EQ(run.Outcome(), VictoryState::Lose);
    EXPECT_EQ(run.Self().GetAllInChildren<GameOverSummary>().size(), 1U);
    EXPECT_EQ(home.deadWendrakes.size(), 1U);
    EXPECT_EQ(home.Gold(), purse + paid);
    EXPECT_EQ(game.Manager().Saves()->ActiveGame->ostrelData->gold, purse + paid);

    game.Tap("btn_home");
    game.WaitFor(GameManager::State::Ostrel);
}

INSTANTIATE_TEST_SUITE_P(In, Abandoning, testing::ValuesIn(StatesOfPlay()),
                         [](const auto& state) { return std::string(engine::EnumName(state.param)); });

TEST(AbandonButton, EndsTheRunInTheMiddleOfTheDeal) {
    QuestGame game({.settings = [](GameSettings&) {}});
    DungeonStateManager& run = game.Enter(game.Quest("TrialWalk"));
    game.RunTo(DealCards);

    game.Tap(game.Manager().optionsBtn);
    game.RunFor(0.5f);
    game.Tap("abandon");
    game.RunFor(0.3f);
    // Opening the options and being asked must not have moved the deal on, or the run would be
    // given up in some other state than the one meant.
    ASSERT_EQ(run.CurrentState(), DealCards);
    game.Tap("btn_yes");

    EXPECT_FALSE(game.AwaitSummary().Shown().won);
    game.RunFor(3.0f);
    EXPECT_EQ(run.CurrentState(), GameOver);
}

// The options' own close button hides none of the quest's goals, and their question hides none of them.
TEST(OptionsInARun, HideNoneOfTheQuestsGoalsNorAreHalfHiddenByTheirQuestion) {
    // The windows are 16:9, 20:9 and 4:3, so the layout is tried both wider and narrower than the
    // first. The trace adds the width to a failure.
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
        SCOPED_TRACE(pixels.x);
        QuestGame game({.pixels = pixels, .pointer = PointerKind::Mouse});
        game.Begin("2-Turnpike-B");

        game.Tap(game.Manager().optionsBtn);
        game.RunFor(1.5f);
        game.Snap(fmt::format("options-in-a-run-{}", pixels.x));
        for (const std::string& fault : FindCoveredText(game.GetWorld())) {
            ADD_FAILURE() << fault;
        }
        EXPECT_TRUE(game.CanReach("abandon"));

        // Asked whether to give up, the player has the question before all else, and reads nothing half
        // hidden behind it.
        game.Tap("abandon");
        game.RunFor(0.5f);
        game.Snap(fmt::format("abandon-prompt-{}", pixels.x));
        for (const std::string& fault : FindCoveredText(game.GetWorld())) {
            ADD_FAILURE() << "asked: " << fault;
        }
        // Refusing must put the question away and leave the options as they were, with the abandon
        // button in reach again.
        game.Tap("btn_no");
        game.RunFor(0.5f);
        EXPECT_TRUE(game.CanReach("abandon"));
    }
}

} // namespace
} // namespace ostrel
