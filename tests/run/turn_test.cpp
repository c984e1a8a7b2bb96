/*
 * Plays whole turns of small quests and checks the rules that a turn must keep: the order of its
 * states, what is picked up and saved, who speaks, and what ends the run. Most tests change the
 * quest or the home before Begin, since the run is set up from them, and change the map after it.
 * PassTurn carries the game from one hand to the next. Where something between the hands matters,
 * the tests use EndTurnSubmit, RunTo or RunUntil to stop on the way.
 */
#include "battle/favour_data.h"
#include "content/hero.h"
#include "content/monster.h"
#include "content/quests/quest_data.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "home/model/ostrel.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "persistence/game_save_data.h"
#include "persistence/save_manager.h"
#include "presentation/figures/dungeon_hero.h"
#include "presentation/figures/ui_entity.h"
#include "run/dunegeon_session.h"
#include "run/dungeon/avalanche.h"
#include "run/dungeon/boss_director.h"
#include "run/hand_bar.h"
#include "run/objectives/objective_column.h"
#include "run/objectives/objective_label.h"
#include "run/summary/game_over_summary.h"
#include "support/proofreading.h"
#include "support/quest_game.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using enum DungeonState;
using States = std::vector<DungeonState>;

class Turns : public testing::Test {
protected:
    DungeonTile& At(int x, int y) const { return *game.Run().Map().getTileAt(x, y, false); }

    /// Every line that the boss's portrait says until the next hand.
    std::vector<std::string> Listen() {
        // Looks at the portrait as the game runs and notes a line when it differs from the last
        // one noted, so a bubble that stays up counts once. It stops at PlayCards, so it has to be
        // called before the hand is dealt, for instance at NewTurn; called during PlayCards it
        // would have next to nothing to hear.
        const engine::Ref portrait = dynamic_cast<UIEntity*>(game.Run().Boss().Barker());
        std::vector<std::string> lines;

        game.RunUntil([&] {
            if (portrait->IsBarking() && (lines.empty() || lines.back() != portrait->bubbleText->Text())) {
                lines.push_back(portrait->bubbleText->Text());
            }
            return game.Run().CurrentState() == PlayCards;
        });
        return lines;
    }

    QuestGame game;
};

TEST_F(Turns, GoThroughTheirStatesOneAStep) {
    DungeonStateManager& run = game.Begin("TrialEverything");
    States seen;
    std::int64_t lastStep = 0;
    const auto listener = run.stateChangeCallback.Add([&](DungeonState state) {
        // The exchange stores the current frame and returns the one of the state before. Two
        // states entered in the same frame would give equal numbers and fail.
        EXPECT_NE(std::exchange(lastStep, engine::FrameNumber()), engine::FrameNumber());
        seen.push_back(state);
    });

    game.PassTurn();
    // The run outlives this test's body, while the listener refers to its local variables, so it
    // is removed before they go.
    run.stateChangeCallback.Remove(listener);

    // DreadEffects and DreadBattle stand here twice: after DreadCollectFavour the dread part
    // starts over, and its second battle leads on to TimerEffects. The list ends at PlayCards,
    // where PassTurn hands back control.
    EXPECT_EQ(seen, (States{EmptyHand,
                            HeroMove,
                            Battle,
                            PostBattle,
                            Loot,
                            PostLoot,
                            CollectTreasure,
                            CollectTreasureComplete,
                            CollectFountain,
                            CollectFavour,
                            Arrive,
                            BossPostBattleChat,
                            BossMove,
                            BossBattle,
                            DreadInit,
                            DreadEffects,
                            DreadBattle,
                            PostDreadBattle,
                            DreadLoot,
                            DreadCollectFavour,
                            DreadEffects,
                            DreadBattle,
                            TimerEffects,
                            EndOfTurn,
                            NewTurn,
                            BossTurnChat,
                            DealCards,
                            PlayCards}));
    EXPECT_EQ(run.GoldEarned(), (GoldLines{.map = 1, .monsters = 2, .loot = 2}));
    EXPECT_EQ(run.GetHero()->Favour(), 1);
    EXPECT_EQ(run.GetHero()->Level(), 2);
    EXPECT_TRUE(run.GetHero()->Fountains().empty());
    EXPECT_EQ(CurrentOstrel()->discoveredMonsters, std::vector<std::string>{"Cellar Rat"});

    // The session is read from the active save and not from the run, so these checks show that the
    // turn was written out.
    const DunegeonSession& saved = *game.Manager().Saves()->ActiveGame->dunegeonSession;
    EXPECT_EQ(saved.turn, 1);
    EXPECT_EQ(saved.heroPos, (DunegeonSession::Position{1.0f, 0.0f}));
    EXPECT_EQ(saved.monstersDefeated, 2);
    EXPECT_EQ(saved.layout.size(), 8U);
}

TEST_F(Turns, AStateIsOnlyEnteredAgainOnRetryAndAForcedOneDoesNoWork) {
    DungeonStateManager& run = game.Begin("TrialWalk");
    States seen;
    const auto listener = run.stateChangeCallback.Add([&](DungeonState state) { seen.push_back(state); });

    // Begin has already brought the run to PlayCards, so this plain request is ignored. The same
    // request with retry enters the state again, and the list below therefore holds PlayCards
    // once.
    run.SetState(PlayCards);
    game.Step(2);
    run.SetState(PlayCards, {.retry = true});
    game.Step(2);
    run.SetState(NewTurn, {.force = true});
    game.Step(2);
    EXPECT_EQ(seen, (States{PlayCards, NewTurn}));

    bool waited = false;
    // With a wait set on NewTurn, the state calls tutWaitCallback and holds back its work. Turn
    // still being 0 covers this and the forced NewTurn above, which was announced but did not
    // count a turn.
    run.SetTutorialWait(NewTurn);
    run.tutWaitCallback.Add([&] { waited = true; });
    run.SetState(NewTurn, {.retry = true});
    game.Step(2);
    EXPECT_TRUE(waited);
    EXPECT_EQ(run.Turn(), 0);
    run.stateChangeCallback.Remove(listener);
}

TEST_F(Turns, AWalkPicksThingsUpWinsOnArrivalAndLeadsHome) {
    const int purse = CurrentOstrel()->Gold();
    DungeonStateManager& run = game.Begin("TrialWalk");
    // A fountain that came to a room after its view was built is drunk all the same.
    run.Map().getTileAt(1, 0, false)->Data()->fountain = FountainData::Name::Stupidity;
    game.PassTurn();
    game.PassTurn();
    EXPECT_TRUE(run.GetHero()->HasFountain(FountainData::Name::Heroism));
    EXPECT_TRUE(run.GetHero()->HasFountain(FountainData::Name::Stupidity));

    // Two turns bring the hero past both fountains and the third to the goal, which wins at once.
    game.PassTurn();
    EXPECT_EQ(run.Outcome(), VictoryState::Win);

    game.AwaitSummary();
    game.RunFor(2.0f);
    // The total on the page and the gold in the save must agree: 25 shown, 25 more than the purse
    // held at the start.
    EXPECT_EQ(game.Find("total").Children().back()->Get<engine::Label>()->Text(), "25");
    EXPECT_EQ(game.Manager().Saves()->ActiveGame->ostrelData->gold, purse + 25);

    game.Tap("btn_home");
    game.WaitFor(GameManager::State::Ostrel);
    EXPECT_EQ(game.Manager().dungeon, nullptr);
}

TEST_F(Turns, TraitsBringGraveLootAndFavourAndPassOverCoins) {
    const auto heirloom = CurrentOstrel()->GetLevelEquipment(1)->front();
    CurrentOstrel()->graveyard_equipment = {heirloom};
    HeroData& record = *CurrentOstrel()->wendrakes.front()->heroData();
    // The scars and the heirloom have to be in place before Begin, because the hero gets the
    // traits, the item and the favour when the run is set up.
    record.scars = {Trait::OstrelDigger, Trait::Favoured, Trait::Trickster2};

    DungeonStateManager& run = game.Begin("TrialWalk");
    EXPECT_EQ(run.GetHero()->GetSlotItem(heirloom->slot), heirloom);
    EXPECT_EQ(record.graveloot, heirloom->AssetName());
    EXPECT_EQ(run.GetHero()->Favour(), 2);

    game.PassTurn();
    // No treasure is left in the room, yet no loot gold has been counted for it.
    EXPECT_EQ(At(1, 0).Treasure(), nullptr);
    EXPECT_EQ(run.GoldEarned().loot, 0);
}

TEST_F(Turns, ABeatenCrewmateHeartensTheRestOfTheCrew) {
    DungeonStateManager& run = game.Begin("TrialFight");
    const auto mate = At(2, 0).AddMonster(run.Quest()->monsters.front().monster, true);
    mate->AddTrait(Trait::Crewmate);
    At(1, 0).GetMonster()->AddTrait(Trait::Crewmate);
    // Read after the trait is added and before the turn, so that the one extra heart can come only
    // from what happens during the turn, when the crewmate at (1, 0) is beaten.
    const int hearts = mate->Health();

    game.PassTurn();
    EXPECT_EQ(mate->Health(), hearts + 1);
}

TEST_F(Turns, TheHeroGrowsRestlessAndATapQuietensThem) {
    DungeonStateManager& run = game.Begin("TrialWalk");
    // The two checks stand at 19.5 and 20.5 seconds without input, so the hero must begin to speak
    // somewhere between them.
    game.RunFor(19.5f);
    EXPECT_FALSE(run.GetHero()->IsBarking());
    game.RunFor(1.0f);
    EXPECT_TRUE(run.GetHero()->IsBarking());

    game.Tap(engine::Vec2(500.0f, 500.0f));
    EXPECT_FALSE(run.GetHero()->IsBarking());
}

TEST_F(Turns, AFavourWithoutAnActionCostsNothing) {
    DungeonStateManager& run = game.Begin("TrialWalk");
    FavourData idle;
    idle.cost = 1;
    idle.canPerformInDungeon = true;
    // The hero has no favour yet and the cost is 1, so the attempt is refused. With 1 in hand it
    // is accepted, but as there is no action to perform, the favour stays at 1 and the state at
    // PlayCards.
    EXPECT_FALSE(run.AttemptFavour(idle));

    run.GetHero()->AddFavour(1);
    EXPECT_TRUE(run.AttemptFavour(idle));
    game.Step(2);
    EXPECT_EQ(run.CurrentState(), PlayCards);
    EXPECT_EQ(run.GetHero()->Favour(), 1);
}

TEST_F(Turns, ABossSpeaksTakesItsRoomAndWalksNoMoreOnceBeaten) {
    const auto quest = game.Quest("TrialBoss");
    // A second objective that one beaten boss cannot meet keeps the run open, so the turns after
    // the boss's end can be played.
    quest->objectives.push_back({.type = ObjectiveType::Defeat, .quantity = 5});
    DungeonStateManager& run = game.Enter(quest);
    game.RunTo(NewTurn);

    EXPECT_EQ(Listen(), (std::vector<std::string>{"WHO SENT A CHUMP?",
                                                  "Stay where you are, Chump. I am coming to you."}));
    EXPECT_EQ(run.Boss().OnMap()->CurrentTile(), &At(6, 0));
    EXPECT_TRUE(run.Boss().OnMap()->HasTrait(Trait::Sleepy));

    for (int turn = 0; turn < 3; ++turn) {
        game.PassTurn();
    }
    EXPECT_EQ(run.MonstersDefeated(), 1);
    EXPECT_EQ(run.Boss().OnMap(), nullptr);
    EXPECT_EQ(run.Objectives().Open().size(), 1U);

    // One more turn after the boss is gone: the turn is counted, but the number of beaten monsters
    // stays at 1.
    game.PassTurn();
    EXPECT_EQ(run.Turn(), 4);
    EXPECT_EQ(run.MonstersDefeated(), 1);
}

TEST_F(Turns, AHostageGoesOnTalkingAndSkipsNoLine) {
    DungeonStateManager& run = game.Begin("TrialHostage");
    EXPECT_NE(At(2, 1).Hostage(), nullptr);

    for (const auto& speech :
         {std::vector<std::string>{"Still here.", "Take your time."}, {"Hello?", "Anyone?"}}) {
        // PassTurn would run on to the next hand, past the talk. Stopping at NewTurn lets Listen
        // hear it from its start, and the second round must bring the next two lines and not the
        // first two again.
        run.EndTurnSubmit();
        game.RunTo(NewTurn);
        EXPECT_EQ(Listen(), speech);
    }
}

TEST_F(Turns, ADialogueCanSpawnAMonsterWithTraits) {
    const auto quest = game.Quest("TrialHostage");
    // One line is kept and turned into a summons. Its target names the tile to spawn on, the one
    // at (2, 1), and its traits are shared out by target: Sleepy to the monster, Agile to the
    // hero.
    quest->dialogueLines.resize(1);
    DialogueLines& summons = quest->dialogueLines.front();
    summons.postFunc = DialogueLines::PostFunc::SpawnMonster;
    summons.target = "cell";
    summons.monsterData = quest->monsters.front().monster;
    summons.traits.list = {{TraitState::Target::Monster, Trait::Sleepy},
                           {TraitState::Target::Hero, Trait::Agile}};

    DungeonStateManager& run = game.Begin(quest);
    game.RunUntil([this] { return At(2, 1).GetMonster() != nullptr; });

    EXPECT_TRUE(At(2, 1).GetMonster()->HasTrait(Trait::Sleepy));
    EXPECT_TRUE(run.GetHero()->HasTrait(Trait::Agile));
}

TEST_F(Turns, ASpawnerSpawnsOnceForEachCooldown) {
    const auto quest = game.Quest("TrialSpawner");
    game.Begin(quest);

    std::vector<bool> spawned;
    for (int turn = 0; turn < 4; ++turn) {
        game.PassTurn();
        // DestroyMonster tells whether a monster stood there and also clears the room, so one left
        // from an earlier turn is not taken for a new one. The spawns fall on the second and
        // fourth turns.
        spawned.push_back(At(3, 0).DestroyMonster(true) != nullptr);
    }
    EXPECT_EQ(spawned, (std::vector{false, true, false, true}));
}

TEST_F(Turns, TheAvalancheTakesARowEverySecondTurnAndTheHeroInTheEnd) {
    DungeonStateManager& run = game.Begin("TrialAvalanche");

    // The numbers are the avalanche's row after each turn: 3, then two turns at 2 and two at 1.
    // The cells looked at lie in row 2, so from the second turn on they must be covered and have
    // lost their monster and treasure. The sixth turn reaches the hero.
    for (const int row : {3, 2, 2, 1, 1}) {
        game.PassTurn();
        ASSERT_FALSE(run.HasEnded());
        EXPECT_EQ(run.GetAvalanche()->Position(), row);
        EXPECT_FALSE(run.Map().IsInLimits(0, row));
        EXPECT_EQ(At(-1, 2).IsCovered(), row <= 2);
        EXPECT_EQ(At(-1, 2).GetMonster() == nullptr, row <= 2);
        EXPECT_EQ(At(0, 2).Treasure() == nullptr, row <= 2);
    }

    game.PassTurn();
    EXPECT_EQ(run.Outcome(), VictoryState::Lose);
}

// The wall that reaches the hero buries it with its badge, which does not show through the snow.
TEST(Avalanche, BuriesTheHerosBadgeWithTheHero) {
    for (const engine::Int2 pixels : {engine::Int2(1280, 720), {2400, 1080}, {1024, 768}}) {
        SCOPED_TRACE(pixels.x);
        QuestGame game({.pixels = pixels});
        DungeonStateManager& run = game.Begin("TrialAvalanche");
        // Five turns leave the avalanche one turn short of the hero, so the badge can still be
        // seen live before the last one.
        for (int turn = 0; turn < 5; ++turn) {
            game.PassTurn();
        }
        const engine::Label& badge = *dynamic_cast<DungeonHero&>(*run.GetHero()->DungeonView()).level;
        ASSERT_TRUE(badge.IsLive());

        // The button may not yet take a tap when the hand arrives, so the test waits until it can
        // be reached.
        game.RunUntil([&] { return game.CanReach(run.handBar->endturn_btn); });
        game.Tap(run.handBar->endturn_btn);
        game.RunUntil([&] { return run.HasEnded(); });
        game.RunFor(0.5f);
        game.Snap(fmt::format("avalanche-defeat-{}", pixels.x));
        EXPECT_EQ(run.Outcome(), VictoryState::Lose);
        EXPECT_FALSE(badge.IsLive());
        for (const std::string& fault : FindCoveredText(game.GetWorld())) {
            ADD_FAILURE() << fault;
        }
    }
}

TEST(TurnTimer, CountsDownAndThenActsOnce) {
    struct Case {
        TurnTimerAction::Type type;
        bool loses;
        // The hearts and fights are what the action must add, so 0 means that it leaves that count
        // alone.
        int hearts;
        int fights;
    };
    using enum TurnTimerAction::Type;

    for (const Case& each : {Case{FailDungeon, true, 0, 0},
                             {HeroHealth, false, 2, 0},
                             {Survive, false, 0, 0},
                             {BossChat, false, 0, 1}}) {
        SCOPED_TRACE(engine::EnumName(each.type));
        QuestGame game;
        const auto quest = game.Quest("TrialTimer");
        TurnTimerAction& action = quest->turnLimitActions.front();
        // The amount is 2.7 and HeroHealth must give 2 hearts, so the fraction is dropped and not
        // rounded. The 2 after it is the number of turns. The quest's own descriptions are passed
        // back in, because the assignment replaces the whole action.
        action = {each.type, "late", 2.7f, 2, action.descriptions};

        DungeonStateManager& run = game.Begin(quest);
        const int hearts = run.GetHero()->Health();
        EXPECT_EQ(run.Objectives().Timer()->Text(), "2 turns left");
        game.PassTurn();
        EXPECT_EQ(run.Objectives().Timer()->Text(), "Last turn!");

        // The second turn uses up the limit. The timer must then be gone, and the exact counts
        // below would show an action that ran twice.
        game.PassTurn();
        game.RunFor(2.0f);
        EXPECT_EQ(run.Objectives().Timer(), nullptr);
        EXPECT_EQ(run.HasEnded(), each.loses);
        EXPECT_EQ(run.GetHero()->Health(), hearts + each.hearts);
        EXPECT_EQ(run.MonstersDefeated(), each.fights);
    }
}

} // namespace
} // namespace ostrel
