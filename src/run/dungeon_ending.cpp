/*
 * Brings a run to its end and shows the summary. GameOver accepts the first real outcome, EndRun
 * stops whatever is under way, and the summary is built once its prefab has loaded. A win waits
 * for the hero's celebration before the panel is loaded, while a loss goes straight to it.
 */
#include "app/prefab_cache.h"
#include "content/hero.h"
#include "interaction/audio/sound_manager.h"
#include "presentation/battle/dungeon_ui_particles.h"
#include "run/dungeon/boss_director.h"
#include "run/dungeon/dread_phase.h"
#include "run/dungeon_state_manager.h"
#include "run/hand_bar.h"
#include "run/loot/loot_selection.h"
#include "run/objectives/objective_column.h"
#include "run/summary/game_over_summary.h"

namespace ostrel {

namespace {

constexpr float SummaryDelay = 0.3f;

} // namespace

void DungeonStateManager::GameOver(VictoryState outcome) {
    const bool isEnding = outcome != VictoryState::None && outcome != VictoryState::Cancel;
    // The first outcome stands: a Win reported after a Lose changes nothing. None and Cancel do
    // not end a run.
    if (!isEnding || victory_state != VictoryState::None || HasEnded()) {
        return;
    }

    // A run that is given up while it loads ends as soon as there is a map to end on.
    victory_state = outcome;
    if (laidOut) {
        EndRun();
    }
}

void DungeonStateManager::EndRun() {
    // Both are set directly, so a state that was already due next is dropped.
    state = State::GameOver;
    next_state = State::GameOver;
    HaltPlay();

    if (IsWin(victory_state)) {
        hero->Celebrate({this, &DungeonStateManager::LoadGameOverPanel});
        CheckAchievements(*ostrel, *hero, *quest);
    } else {
        hero->SetExpression(Expression::Dead);
        LoadGameOverPanel();
    }
}

/// The player can give up at any moment, so anything may be under way.
void DungeonStateManager::HaltPlay() {
    // Otherwise the treasure animation would go on after the end, add its gold and ask for the
    // next state.
    collecting.Stop();
    boss->EndDialogue();
    dread->End();
    lootSelection->Self().SetActive(false);

    // Comes before the hand is made unplayable, while the card being placed can still be put back.
    if (PlacingCard()) {
        CancelPlaying();
    }
    // A card's details opened by a tap would stay up under the summary, with nothing left to close them.
    CloseHandDetails();
    SetHandUnplayable(false);
    handBar->HideCardsLeft();
    handBar->ShowEndTurn(false);
}

void DungeonStateManager::LoadGameOverPanel() {
    CompleteTutorial();
    objectives->HideObjectives();
    ClearNavList();
    GameManager::instance->Sound()->ClearRegionMusic();

    PrefabCache::LoadPrefabCallback("Dungeon", "GameOverSummary",
                                    {this, [this](const PrefabCache::Prefab&) { showGameOver(); }});
}

void DungeonStateManager::showGameOver() {
    GameManager& game = *GameManager::instance;
    // Takes the plain gold totals, without the equipment that SetGold adds for the display. The
    // result is moved into the summary below, so it cannot be read after that.
    Settlement settlement = Settle(*ostrel, *hero, *quest,
                                   {.won = IsWin(victory_state),
                                    .rematch = rematch,
                                    .debugRun = game.IsDebugDungeonRun(),
                                    .gold = gold,
                                    .snowmanShare = snowman_gold,
                                    .monstersDefeated = monsters_defeated});

    gameover_summary = PrefabCache::Instantiate<GameOverSummary>("GameOverSummary", canvas);
    // Both callbacks are in place before Show, so neither event can be missed.
    gameover_summary->closeCallback.Add(&game, &GameManager::CloseDungeon);
    gameover_summary->showCallback.Add(
        this, [this] { RebuildInputList(InterestMode::None, false, NavMinDistance); });
    gameover_summary->SetGameOver(*hero, *quest, std::move(settlement),
                                  {gameOverTrophyParticles, gameOverScarParticles});
    gameover_summary->Show(SummaryDelay);
}

} // namespace ostrel
