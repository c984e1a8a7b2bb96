/*
 * Runs the home screen's tutorials: CheckForTutorial chooses a stage, StartTutorial binds a run to
 * this screen and asks for its first step, and TutorialComplete records the stage and ends the
 * run.
 */
#include "engine/text/label.h"
#include "home/model/ostrel.h"
#include "home/screens/ostrel_state_manager.h"
#include "interaction/input/prompt.h"
#include "interaction/tutorial/tutorial_prompt.h"
#include "interaction/tutorial/tutorial_run.h"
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
    // A stage waiting for another state holds back those after it: if the first open stage wants
    // Map and the second Idle, nothing starts in Idle.
    if (next == tutorialStages.end() || (*next)->ostrelInteruptState != state) {
        return false;
    }

    current_tutorial = *next;
    StartTutorial();
    return true;
}

void OstrelStateManager::StartTutorial() {
    TutorialRun& run = BeginTutorialRun(current_tutorial, canvas);
    run.Bind(nullptr, nullptr, this, canvas_bubble, world_bubble);
    // Added before the first step is requested, so completion during that call would be heard.
    run.CompleteCallback.Add(this, &OstrelStateManager::TutorialComplete);
    run.GetNextStep();
}

void OstrelStateManager::TutorialComplete() {
    if (tutorial_run && !tutorial_run->IsComplete()) {
        // Ended from outside: completing calls this once more, and that does the rest.
        tutorial_run->Complete();
        return;
    }

    if (current_tutorial) {
        // The exchange clears current_tutorial, so a stage is recorded once.
        ostrel->CompleteOstrelTutorial(std::exchange(current_tutorial, nullptr)->AssetName());
    }
    EndTutorialRun();
}

engine::Node* OstrelStateManager::GoldHolder() const {
    return displayGold ? displayGold->Self().Parent() : nullptr;
}

} // namespace ostrel
