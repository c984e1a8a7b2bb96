/*
 * Drives the real game from a new home into a quest and through its turns, stepping the clock
 * until what it waits for has come. Begin goes through Enter and then RunTo, which repeats
 * StepPastFights so that neither battles nor loot hold up the run. PassTurn and WalkIntoBattle
 * both tap the end-turn button, but the second leaves the battle to the caller.
 */
#include "support/quest_game.h"

#include "battle/battle_manager.h"
#include "content/hero.h"
#include "content/quests/quest_data.h"
#include "engine/assets/loader.h"
#include "home/model/ostrel.h"
#include "persistence/game_settings.h"
#include "run/hand_bar.h"
#include "run/loot/loot_selection.h"
#include "run/summary/game_over_summary.h"

#include "engine/ui/button.h"

namespace ostrel {

namespace {

constexpr float TopSpeed = 5.0f;
constexpr float LongestTurn = 90.0f;

GameOptions Hurried(GameOptions options) {
    // A settings callback from the caller replaces this one whole, so the battle speed is then
    // left to that callback.
    if (!options.settings) {
        options.settings = [](GameSettings& settings) { settings.SetBattleSpeed(TopSpeed); };
    }
    return options;
}

} // namespace

QuestGame::QuestGame(GameOptions options) : Game(Hurried(std::move(options))) {
    Play(FreshHome());
    // Enter sends the front wendrake, so the list must not be empty.
    if (CurrentOstrel()->wendrakes.empty()) {
        CurrentOstrel()->HireWendrakes();
    }
}

std::shared_ptr<QuestData> QuestGame::Quest(std::string_view name) {
    return std::make_shared<QuestData>(*QuestData::Resolve(Assets(), name));
}

DungeonStateManager& QuestGame::Enter(std::shared_ptr<const QuestData> quest, bool rematch) {
    Manager().WhiteIn(0.0f);
    Manager().EnterDungeon({.hero = CurrentOstrel()->wendrakes.front()->heroData(),
                            .quest = std::move(quest),
                            .rematch = rematch});
    // Run() dereferences the dungeon pointer, so it may not be called before this wait is over.
    RunUntil([this] { return Manager().dungeon != nullptr; });
    return Run();
}

DungeonStateManager& QuestGame::Begin(std::shared_ptr<const QuestData> quest) {
    Enter(std::move(quest));
    RunTo(DungeonState::PlayCards);
    return Run();
}

DungeonStateManager& QuestGame::Begin(std::string_view name) {
    return Begin(QuestData::Resolve(Assets(), name));
}

void QuestGame::StepPastFights() {
    BattleManager* battle = Manager().ActiveBattle();
    // A battle in any other state is left to run on by the step below, until the hero may play.
    if (battle != nullptr && battle->IsRunning() && battle->GetState() == BattleState::HeroPlay) {
        battle->GameOver(battleOutcome);
    }

    if (Run().lootSelection && Run().lootSelection->AwaitsChoice()) {
        Run().lootSelection->OnSkip();
    }
    Step();
}

void QuestGame::RunTo(DungeonState state) {
    // The state is tested before the steps left, so reaching it on the very last step still
    // counts. The loop also stops when the run has ended, so a caller can't take the state for
    // granted.
    for (auto steps = engine::StepsIn(LongestTurn); Run().CurrentState() != state && !Run().HasEnded();
         --steps) {
        if (steps == 0) {
            throw engine::Error("The run is stuck in {}", engine::EnumName(Run().CurrentState()));
        }
        StepPastFights();
    }
}

void QuestGame::PassTurn() {
    RunUntil([this] { return CanReach(Run().handBar->endturn_btn); });
    Tap(Run().handBar->endturn_btn);
    // RunTo tests before it steps, so asking for PlayCards at once could be met by the turn that
    // is just ending.
    RunTo(DungeonState::HeroMove);
    RunTo(DungeonState::PlayCards);
}

BattleManager& QuestGame::WalkIntoBattle() {
    RunUntil([this] { return CanReach(Run().handBar->endturn_btn); });
    Tap(Run().handBar->endturn_btn);
    // RunTo would not do here, since StepPastFights ends a battle as soon as it reaches HeroPlay.
    RunUntil([this] {
        const BattleManager* battle = Manager().ActiveBattle();
        return battle != nullptr && battle->GetState() == BattleState::HeroPlay;
    });
    RunFor(1.0f);
    return *Manager().battle;
}

GameOverSummary& QuestGame::AwaitSummary() {
    RunUntil([this] { return Run().Summary() != nullptr && CanReach("btn_home"); });
    RunFor(0.5f);
    return *Run().Summary();
}

} // namespace ostrel
