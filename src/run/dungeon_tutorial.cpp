/*
 * Decides when a tutorial stage of the quest starts and when it ends. When the machine enters a
 * state, TutorialTakesOver looks for a stage due there, and CheckForBattleTutorial does the same
 * for a fight; both go through CheckForTutorial to BeginTutorial, which binds a TutorialRun and
 * starts its first step. A stage ends when its run completes, or early, when the player chooses
 * loot or moves past its moment. Since CanTutorial is false during a tutorial, stages do not
 * overlap.
 */
#include "app/widgets/confirm_prompt.h"
#include "battle/battle_manager.h"
#include "battle/views/battle_view.h"
#include "content/quests/quest_data.h"
#include "home/model/ostrel.h"
#include "interaction/tutorial/tutorial_prompt.h"
#include "interaction/tutorial/tutorial_run.h"
#include "interaction/tutorial/tutorial_stage.h"
#include "interaction/tutorial/tutorial_wait.h"
#include "run/dungeon_state_manager.h"
#include "run/loot/loot_selection.h"

namespace ostrel {

bool DungeonStateManager::CanTutorial() const {
    return tutorials_enabled && !InTutorial() && !quest->tutorialStages.empty();
}

void DungeonStateManager::AskAboutTutorial() {
    if (HasEnded()) {
        return;
    }

    const bool onOffer = tutorialModal && CanTutorial();
    // The prompt appears only if tutorials are on offer and the quest has a noTutorialStage;
    // otherwise the offer itself decides, without a question.
    if (!onOffer || !quest->noTutorialStage) {
        EnableTutorials(onOffer);
        return;
    }

    ConfirmPrompt& prompt = ConfirmPrompt::Ask("prompt_skip_tutorial");
    prompt.SubmitCallback.Add(this, [this] { EnableTutorials(true); });
    prompt.CancelCallback.Add(this, [this] {
        ostrel->CompleteDungeonTutorial();
        EnableTutorials(false);
    });
}

void DungeonStateManager::EnableTutorials(bool wanted) {
    if (!wanted && quest->noTutorialStage) {
        RunNoTutorialStage();
    }

    tutorials_enabled = wanted;
    // Releases the machine whichever way it was decided; if this were skipped with tutorials off,
    // a held run would not move on.
    advance_lock = false;
}

bool DungeonStateManager::TutorialTakesOver() {
    const bool started = CheckForTutorial([this](const TutorialStage& stage) {
        // `turn` is read before the entry action runs, so a stage set on NewTurn is compared with
        // the count EnterNewTurn has yet to raise.
        return stage.type == TutorialStage::StageType::DungeonTurn && stage.index == turn &&
               stage.dungeonInteruptState == state;
    });
    return started || TakeTutorialWait(tut_wait_state, state, tutWaitCallback);
}

bool DungeonStateManager::CheckForBattleTutorial(int battleRound) {
    const BattleManager* battle = GameManager::instance->ActiveBattle();
    return battle != nullptr && CheckForTutorial([&](const TutorialStage& stage) {
               // Here index is matched with monsters beaten, not turns: index 2 is due in a fight
               // begun with two monsters already defeated.
               return stage.type == TutorialStage::StageType::Battle && stage.index == monsters_defeated &&
                      stage.battleRound == battleRound && stage.battleInteruptState == battle->GetState();
           });
}

bool DungeonStateManager::CheckForTutorial(const std::function<bool(const TutorialStage&)>& isDue) {
    if (!CanTutorial()) {
        return false;
    }

    for (const auto& stage : quest->tutorialStages) {
        if (isDue(*stage)) {
            BeginTutorial(stage);
            return true;
        }
    }
    return false;
}

void DungeonStateManager::BeginTutorial(std::shared_ptr<const TutorialStage> stage) {
    TutorialRun& run = BeginTutorialRun(std::move(stage), canvas);

    // A stage that starts in place of the loot has no loot screen up yet, and keeps its bubbles on the
    // canvas: a bubble under a hidden screen would never grow.
    BattleManager* battle = state == State::Battle ? GameManager::instance->ActiveBattle() : nullptr;
    engine::Node* holder = canvas;
    if (auto* screen = battle ? dynamic_cast<engine::Component*>(battle->View()) : nullptr) {
        holder = &screen->Self();
    } else if (state == State::Loot && lootSelection && lootSelection->InLootSelection()) {
        holder = &lootSelection->Self();
    }
    for (TutorialPrompt* bubble : {canvas_bubble.Get(), world_bubble.Get()}) {
        if (bubble && holder) {
            bubble->Self().SetParent(holder, engine::Keep::LocalPose);
            bubble->Self().SetAsLastSibling();
        }
    }

    // The lessons on a loot speak of the offer: once the player has chosen, before or while they speak, they
    // end with it, and the sheet goes as it does after any loot.
    if (current_tutorial->dungeonInteruptState == State::Loot && lootSelection) {
        lootSelection->SelectionCallback.Add(this, [this, started = std::weak_ptr(tutorial_run)] {
            // The handler may outlive its run. The weak pointer keeps it from holding the run
            // alive, and the comparison from ending a later stage's run when another loot is
            // chosen.
            if (!started.expired() && started.lock() == tutorial_run && !tutorial_run->IsComplete()) {
                CompleteTutorial();
            }
        });
    }

    run.Bind(this, battle, nullptr, canvas_bubble, world_bubble);
    // Added before the first step, so a run that completes during GetNextStep still reaches
    // TutorialCompleted.
    run.CompleteCallback.Add(this, &DungeonStateManager::TutorialCompleted);
    run.GetNextStep();
}

void DungeonStateManager::CompleteTutorial() {
    if (tutorial_run && !tutorial_run->IsComplete()) {
        tutorial_run->Complete();
    }
    current_tutorial = nullptr;
}

void DungeonStateManager::EndTutorialOvertaken() {
    if (!current_tutorial || !tutorial_run || tutorial_run->IsComplete()) {
        return;
    }

    const TutorialStage& stage = *current_tutorial;
    const TutorialStep* step = tutorial_run->CurrentStep();
    bool overtaken = false;
    if (stage.type == TutorialStage::StageType::Battle) {
        overtaken = state == State::PostBattle || state == State::PostDreadBattle;
    } else if (stage.type == TutorialStage::StageType::DungeonTurn &&
               stage.dungeonInteruptState != State::Loot) {
        // Ending the turn is what an EndTurn step waits for, so it is not cut off here; a run with
        // no current step is.
        overtaken = state == State::EmptyHand &&
                    !(step && step->advanceTrigger == TutorialStep::AdvanceTrigger::EndTurn);
    }
    if (overtaken) {
        CompleteTutorial();
    }
}

void DungeonStateManager::TutorialCompleted() {
    current_tutorial = nullptr;
    EndTutorialRun();
}

// The caller checks that noTutorialStage exists. Its run is kept in finished_run, apart from
// tutorial_run and current_tutorial, and is bound with no fight or bubbles just long enough for
// one GetNextStep.
void DungeonStateManager::RunNoTutorialStage() {
    finished_run = std::make_shared<TutorialRun>(quest->noTutorialStage);
    TutorialRun& run = *finished_run;
    run.Reset();
    run.Bind(this, nullptr, nullptr, nullptr, nullptr);
    run.GetNextStep();
    run.Unbind();
}

} // namespace ostrel
