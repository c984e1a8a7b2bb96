/*
 * Plays short quests from start to summary and checks what stays reachable, loaded or changeable
 * on the way. The helpers open the options and the question about abandoning, with a pause after
 * each tap for the pane to appear. Several tests depend on order: the question is put first, the
 * battle or quest is then won behind it, and only afterwards is the answer given.
 */
#include "battle/battle_manager.h"
#include "engine/ui/toggle.h"
#include "home/model/ostrel.h"
#include "persistence/game_settings.h"
#include "presentation/battle/battle_canvas.h"
#include "support/quest_game.h"

namespace ostrel {
namespace {

using AppState = GameManager::State;

void OpenOptions(Game& game) {
    game.Tap("optionsBtn");
    game.RunFor(0.3f);
}

void AskToAbandon(Game& game) {
    OpenOptions(game);
    game.Tap("actions/abandon");
    game.RunFor(0.3f);
}

// Joins the names of the open gates, so a single name shows that the others are shut, and an empty
// string that all three are.
std::string OpenGates(const GameManager& manager) {
    return fmt::format("{}{}{}", manager.ActiveOstrel() != nullptr ? "home" : "",
                       manager.ActiveDungeon() != nullptr ? "dungeon" : "",
                       manager.ActiveBattle() != nullptr ? "battle" : "");
}

TEST(QuestFlow, OnlyTheBattlesGateStaysOpenUnderTheOptionsAndNoneUnderAQuestion) {
    QuestGame game;
    // Reads the gates three times: uncovered, under the options and under the question. It then
    // answers no and closes the options, so that the second call starts from an uncovered screen
    // again.
    const auto gatesUnderEachCover = [&] {
        std::vector<std::string> gates{OpenGates(game.Manager())};
        OpenOptions(game);
        gates.push_back(OpenGates(game.Manager()));
        game.Tap("actions/abandon");
        game.RunFor(0.3f);
        gates.push_back(OpenGates(game.Manager()));

        game.Tap("btn_no");
        game.Tap("options/close");
        game.Step();
        return gates;
    };

    game.Begin("TrialFight");
    game.WaitFor(AppState::Dungeon);
    EXPECT_EQ(gatesUnderEachCover(), (std::vector<std::string>{"dungeon", "", ""}));

    game.WalkIntoBattle();
    EXPECT_EQ(gatesUnderEachCover(), (std::vector<std::string>{"battle", "battle", ""}));
    // Both questions were answered with no, so the run must still be going.
    EXPECT_FALSE(game.Run().HasEnded());
}

TEST(QuestFlow, TheScenesReplaceOneAnotherAndEachDungeonHasOneBattleScreen) {
    QuestGame game;
    GameManager& manager = game.Manager();
    game.Begin("TrialFight");
    EXPECT_FALSE(manager.ostrel);

    int results = 0;
    // Held as a reference that turns false once the battle is gone, which the end of this test
    // relies on.
    const engine::Ref<BattleManager> battle = &game.WalkIntoBattle();
    manager.battleResultCallback.Add([&](VictoryState) { ++results; });
    battle->GameOver(VictoryState::Win);
    game.RunUntil([&] { return manager.CurrentState() == AppState::Dungeon; });
    EXPECT_EQ(results, 1);
    // The hook is used up by firing, so a later battle does not report to this listener.
    EXPECT_FALSE(manager.battleResultCallback.IsArmed());

    bool loadedAtOnce = false;
    // The battle screen is already there, so the callback runs within the call, and no second
    // canvas may appear.
    manager.LoadBattle([&] { loadedAtOnce = true; }, {});
    EXPECT_TRUE(loadedAtOnce);
    EXPECT_EQ(game.GetWorld().Root().GetAllInChildren<BattleCanvas>().size(), 1u);

    game.Run().GameOver(VictoryState::Win);
    game.AwaitSummary();
    game.Tap("btn_home");
    // Stops short of the full whiteout, when the dungeon must still be in place behind the fade.
    game.RunFor(0.9f);
    EXPECT_TRUE(manager.dungeon) << "the dungeon went before the screen was white";

    game.WaitFor(AppState::Ostrel);
    EXPECT_FALSE(manager.dungeon);
    EXPECT_FALSE(battle);
}

TEST(QuestFlow, TheHelpingOptionsCannotBeChangedOnAQuest) {
    QuestGame game;
    game.Begin("TrialWalk");
    game.WaitFor(AppState::Dungeon);
    OpenOptions(game);

    for (const char* option : {"healthSwitch", "goldSwitch"}) {
        auto& toggle = game.Find<engine::Toggle>(option);
        EXPECT_FALSE(toggle.IsInteractable()) << option;
        // Sets the toggle from code, past its lock, to show that the setting itself does not
        // follow either.
        toggle.SetOn(true);
    }
    EXPECT_FALSE(PlayerSettings()->BonusHealth());
    EXPECT_FALSE(PlayerSettings()->BonusGold());
}

TEST(Abandon, InABattleLosesItAndTheQuestEvenWhileItsVictoryPlays) {
    // Zero leaves the battle undecided. The other values answer the question at different moments
    // of the victory.
    for (const int stepsOfVictory : {0, 1, 20, 60, 100}) {
        SCOPED_TRACE(stepsOfVictory);
        QuestGame game({.settings = [](GameSettings&) {}});
        game.Begin("TrialFight");
        BattleManager& battle = game.WalkIntoBattle();

        AskToAbandon(game);
        if (stepsOfVictory > 0) {
            battle.GameOver(VictoryState::Win);
            game.Step(stepsOfVictory);
        }
        // Had the battle closed by now, the answer would no longer be given inside it and the case
        // would prove nothing.
        ASSERT_EQ(game.Manager().CurrentState(), AppState::Battle);
        game.Tap("btn_yes");
        game.AwaitSummary();
        // Time for a leftover of the victory to come through. It must not overturn the loss,
        // return to the battle or bury a second hero.
        game.RunFor(5.0f);

        EXPECT_EQ(game.Run().Outcome(), VictoryState::Lose);
        EXPECT_EQ(game.Manager().CurrentState(), AppState::Dungeon);
        EXPECT_EQ(CurrentOstrel()->deadWendrakes.size(), 1u);
    }
}

TEST(Abandon, ConfirmedAfterTheQuestIsWonDoesNothingAndIsNotOfferedAgain) {
    QuestGame game;
    DungeonStateManager& run = game.Begin("TrialWalk");
    game.WaitFor(AppState::Dungeon);

    AskToAbandon(game);
    // The win arrives while the question is still open, so the yes below comes too late: the
    // outcome stands and nobody dies.
    run.GameOver(VictoryState::Win);
    game.Step();
    game.Tap("btn_yes");
    game.AwaitSummary();

    EXPECT_EQ(run.Outcome(), VictoryState::Win);
    EXPECT_TRUE(CurrentOstrel()->deadWendrakes.empty());

    OpenOptions(game);
    EXPECT_FALSE(game.CanReach("actions/abandon"));
}

} // namespace
} // namespace ostrel
