#include "interaction/tutorial/tutorial_run.h"

#include "home/screens/ostrel_state_manager.h"

// A lesson at home does not wait for what the player has already done: opened the page that it leads to, or
// gone on from the page where it was read.
namespace ostrel {

int TutorialRun::PageDepth() const {
    const OstrelStateManager* home = Home();
    switch (home ? home->CurrentState() : OstrelState::None) {
    case OstrelState::Idle:
        return 0;
    case OstrelState::Map:
        return 1;
    case OstrelState::MapAdventure:
        return 2;
    default:
        return -1;
    }
}

int TutorialRun::PageOfLesson(const TutorialStep& step) {
    if (step.action != TutorialStep::Action::Prompt ||
        step.advanceTrigger != TutorialStep::AdvanceTrigger::Ostrel) {
        return -1;
    }
    if (step.advanceTriggerId == "Map") {
        return 0;
    }
    if (step.advanceTriggerId == "Adventure") {
        return 1;
    }
    return step.advanceTriggerId == "EnterDungeon" ? 2 : -1;
}

void TutorialRun::KeepUpWithHome() {
    if (Home() == nullptr || cur_step == nullptr || leaving || completed) {
        return;
    }
    const int depth = PageDepth();
    if (depth < 0) {
        return;
    }

    const int page = PageOfLesson(*cur_step);
    if (IsAheadOfLesson(depth, page)) {
        Advance();
    } else if (depth < page) {
        GoBackToLessonOf(depth);
    }
}

bool TutorialRun::IsAheadOfLesson(int depth, int page) const {
    if (page < 0) {
        // A lesson read at home is passed by once the player has gone on into the map.
        return cur_step->action == TutorialStep::Action::Prompt && takenAt >= 0 && depth > takenAt;
    }
    return depth > page;
}

} // namespace ostrel
