#include "playtest/tutorial_guide.h"

#include "app/game_manager.h"
#include "engine/render/screen_space.h"
#include "home/screens/ostrel_state_manager.h"
#include "interaction/input/input_manager.h"
#include "interaction/tutorial/tutorial_prompt.h"
#include "interaction/tutorial/tutorial_run.h"
#include "run/dungeon_state_manager.h"

namespace ostrel::playtest {

namespace {

constexpr int ReadSteps = 20;

/// The hasty one taps a lesson at once, as it grows in, or up to this long after.
constexpr int MostHaste = 4 * engine::StepsPerSecond;

/// The question about the tutorial is the only one that a quest asks before its first turn.
bool AsksAboutTutorial(const GameManager& game) {
    const DungeonStateManager* run = game.dungeon.Get();
    return game.confirmPrompt && run != nullptr && run->Turn() == 0 &&
           (run->CurrentState() == DungeonState::Setup || run->CurrentState() == DungeonState::FirstLoot);
}

} // namespace

const TutorialRun* TutorialGuide::Running() {
    const GameManager* game = GameManager::instance;
    if (game == nullptr) {
        return nullptr;
    }
    // Also while the options lie over the screen.
    if (const DungeonStateManager* run = game->dungeon.Get()) {
        return run->RunningTutorial();
    }
    if (const OstrelStateManager* home = game->ostrel.Get()) {
        return home->RunningTutorial();
    }
    return nullptr;
}

bool TutorialGuide::Act(engine::PointerDriver& pointer) {
    const GameManager* game = GameManager::instance;
    if (game == nullptr || game->Input() == nullptr) {
        return false;
    }

    if (AsksAboutTutorial(*game)) {
        if (--patience <= 0 && !game->WhitingOut()) {
            pointer.Tap(careful || random.Range(0, 2) == 0 ? "btn_yes" : "btn_no");
            patience = ReadSteps;
        }
        return true;
    }

    if (!AwaitsTap()) {
        return false;
    }
    const TutorialRun* run = Running();
    if (hasty) {
        return Hurry(pointer, *run);
    }

    // A bubble is read once it has grown; a tap on it is what it asks for.
    const TutorialPrompt* bubble = run->CurrentBubble();
    if (bubble == nullptr || !bubble->IsShown() || game->Input()->IsLocked() || game->ActiveOptions() ||
        game->WhitingOut() || --patience > 0) {
        return true;
    }

    pointer.Tap(bubble->Panel());
    patience = ReadSteps;
    return true;
}

bool TutorialGuide::AwaitsTap() {
    const TutorialRun* run = Running();
    const TutorialStep* step = run ? run->CurrentStep() : nullptr;
    return step != nullptr && step->advanceTrigger == TutorialStep::AdvanceTrigger::Click;
}

bool TutorialGuide::Hurry(engine::PointerDriver& pointer, const TutorialRun& run) {
    if (std::string lesson = fmt::format("{}/{}", run.Name(), run.StepNumber()); lesson != hurried) {
        hurried = std::move(lesson);
        // One lesson in three is tapped as it comes.
        patience = random.Range(0, 3) == 0 ? random.Range(0, ReadSteps) : random.Range(ReadSteps, MostHaste);
    }

    const GameManager* game = GameManager::instance;
    const TutorialPrompt* bubble = run.CurrentBubble();
    if (bubble == nullptr || game->ActiveOptions() || game->WhitingOut() || --patience > 0) {
        return false;
    }

    // Before it has grown it is tapped where it grows in.
    const std::optional<engine::Vec2> aim =
        bubble->IsShown() ? pointer.TryAim(bubble->Panel()) : engine::ScreenPositionOf(bubble->Panel());
    if (!aim) {
        return false;
    }
    pointer.Tap(*aim);
    patience = ReadSteps;
    return true;
}

} // namespace ostrel::playtest
