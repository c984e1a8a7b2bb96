#include "home/model/ostrel.h"
#include "home/screens/ostrel_state_manager.h"
#include "interaction/input/prompt.h"
#include "interaction/tutorial/tutorial_stage.h"

namespace ostrel {

/// Stages start strictly in order: only the first that is not completed may.
bool OstrelStateManager::CheckForTutorial() {
    if (!tutorials_enabled || InTutorial()) {
        return false;
    }

    const auto next = std::ranges::find_if(tutorialStages, [this](const auto& stage) {
        return !ostrel->IsOstrelTutorialCompleted(stage->AssetName());
    });
    if (next == tutorialStages.end() || (*next)->ostrelInteruptState != state) {
        return false;
    }

    current_tutorial = *next;
    StartTutorial();
    return true;
}

// STAND-IN: makes the two bubbles (under `canvas` and `tutorialPromptHolder`) and runs the stage's first
// step.
void OstrelStateManager::StartTutorial() {
    TutorialComplete();
    SetState(state, {.retry = true});
}

void OstrelStateManager::TutorialComplete() {
    ostrel->CompleteOstrelTutorial(std::exchange(current_tutorial, nullptr)->AssetName());

    // STAND-IN: both bubbles and the hint bar lose their hooks and are hidden here.
    if (InputManager* input = InputManager::Find()) {
        input->RemoveInvokeSubmitOverrideDelegates();
    }
}

} // namespace ostrel
