#include "app/widgets/confirm_prompt.h"
#include "battle/battle_manager.h"
#include "content/quests/quest_data.h"
#include "home/model/ostrel.h"
#include "interaction/tutorial/tutorial_stage.h"
#include "run/dungeon_state_manager.h"

namespace ostrel {

bool DungeonStateManager::CanTutorial() const {
    return tutorials_enabled && !InTutorial() && !quest->tutorialStages.empty();
}

void DungeonStateManager::AskAboutTutorial() {
    if (HasEnded()) {
        return;
    }

    const bool onOffer = tutorialModal && CanTutorial();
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
    advance_lock = false;
}

bool DungeonStateManager::TutorialTakesOver() {
    const bool started = CheckForTutorial([this](const TutorialStage& stage) {
        return stage.type == TutorialStage::StageType::DungeonTurn && stage.index == turn &&
               stage.dungeonInteruptState == state;
    });
    if (started) {
        return true;
    }

    if (tut_wait_state == State::None || tut_wait_state != state) {
        return false;
    }

    tut_wait_state = State::None;
    tutWaitCallback.TakeAndFire();
    return true;
}

bool DungeonStateManager::CheckForBattleTutorial(int battleRound) {
    const BattleManager* battle = GameManager::instance->ActiveBattle();
    return battle != nullptr && CheckForTutorial([&](const TutorialStage& stage) {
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

// STAND-IN: these three make the prompts and run the stage's steps once there is something to run them.
void DungeonStateManager::BeginTutorial(std::shared_ptr<const TutorialStage> stage) {
    current_tutorial = std::move(stage);
}

void DungeonStateManager::CompleteTutorial() {
    current_tutorial = nullptr;
}

void DungeonStateManager::RunNoTutorialStage() {}

} // namespace ostrel
