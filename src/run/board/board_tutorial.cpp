/*
 * Starts and ends the run of a tutorial stage together with its two bubbles, moving the outgoing
 * run into finished_run each time so that it is not destroyed at once.
 */
#include "interaction/tutorial/tutorial_prompt.h"
#include "interaction/tutorial/tutorial_run.h"
#include "interaction/tutorial/tutorial_stage.h"
#include "run/board/common_dungeon_manager.h"

namespace ostrel {

TutorialRun& CommonDungeonManager::BeginTutorialRun(std::shared_ptr<const TutorialStage> stage,
                                                    engine::Node* canvas) {
    // Copied before the next statement moves the pointer into the new run.
    current_tutorial = stage;
    finished_run = std::exchange(tutorial_run, std::make_shared<TutorialRun>(std::move(stage)));
    tutorial_run->Reset();

    // Both bubbles are made and retired together, so testing one is enough.
    if (!canvas_bubble) {
        canvas_bubble = MakeTutorialBubble(canvas);
        world_bubble = MakeTutorialBubble(canvas);
    }
    return *tutorial_run;
}

void CommonDungeonManager::EndTutorialRun() {
    finished_run = std::move(tutorial_run);
    RetireTutorialBubble(std::exchange(canvas_bubble, nullptr), tutorial_closing);
    RetireTutorialBubble(std::exchange(world_bubble, nullptr), tutorial_closing);
    ClearTutorialHints();
}

} // namespace ostrel
