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
    if (next == tutorialStages.end() || (*next)->ostrelInteruptState != state) {
        return false;
    }

    current_tutorial = *next;
    StartTutorial();
    return true;
}

void OstrelStateManager::StartTutorial() {
    finished_run = std::exchange(tutorial_run, std::make_shared<TutorialRun>(current_tutorial));
    TutorialRun& run = *tutorial_run;
    run.Reset();

    if (!canvas_bubble) {
        canvas_bubble = MakeTutorialBubble(canvas);
        world_bubble = MakeTutorialBubble(canvas);
    }
    run.Bind(nullptr, nullptr, this, canvas_bubble, world_bubble);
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
        ostrel->CompleteOstrelTutorial(std::exchange(current_tutorial, nullptr)->AssetName());
    }
    finished_run = std::move(tutorial_run);
    RetireTutorialBubble(std::exchange(canvas_bubble, nullptr), tutorial_closing);
    RetireTutorialBubble(std::exchange(world_bubble, nullptr), tutorial_closing);
    ClearTutorialHints();
}

engine::Node* OstrelStateManager::GoldHolder() const {
    return displayGold ? displayGold->Self().Parent() : nullptr;
}

} // namespace ostrel
