/*
 * Starts the game and reports on it to whatever drives the playtest. Start keeps the options and
 * boots; Observe, meant to be called again and again after that, applies them once the settings
 * exist and keeps the tally up to date. The texts build on each other: ScreenState adds a tutorial
 * bubble to ScreenWithoutBubble, and Progress adds finer detail to ScreenState. An empty screen
 * name stands for a moment with no screen to name, such as the white fade.
 */
#include "playtest/game_subject.h"

#include "interaction/tutorial/tutorial_prompt.h"
#include "interaction/tutorial/tutorial_run.h"
#include "playtest/tutorial_guide.h"

#include "app/boot.h"
#include "app/game_manager.h"
#include "app/options/options.h"
#include "app/title/credits.h"
#include "app/title/menu_state_manager.h"
#include "engine/scene/world.h"
#include "home/model/ostrel.h"
#include "home/screens/ostrel_state_manager.h"
#include "interaction/input/input_manager.h"
#include "map/dungeon_layout.h"
#include "persistence/game_settings.h"
#include "run/dungeon_state_manager.h"

namespace ostrel::playtest {

namespace {

std::string HomeDiagnosis(const OstrelStateManager* home) {
    // Diagnosis passes on whatever home there is, even none, which then adds nothing to its
    // report.
    if (home == nullptr || !home->ostrel) {
        return {};
    }
    std::string diagnosis = fmt::format("home: {}\nready to advance: {}\nliving heroes: {}",
                                        engine::EnumName(home->CurrentState()), home->ReadyToAdvance(),
                                        home->ostrel->wendrakes.size());
    if (home->CurrentState() == OstrelState::PlayCards) {
        diagnosis += fmt::format("\ncells that take the room card: {}",
                                 home->dungeonLayout->GetValidHighlights(RoomData::Exits::NESW).size());
    }
    return diagnosis;
}

} // namespace

void GameSubject::Start(engine::Engine& engine, const Options& chosen) {
    options = chosen;

    // With neither of the two chosen there is no launcher, and Observe skips it.
    if (options.quest || options.heroClass) {
        launcher.emplace(options);
    }
    Boot(engine);
}

void GameSubject::Observe(Tally& tally) {
    const GameManager* game = GameManager::instance;
    if (!game) {
        return;
    }

    // The settings may not exist yet in the first steps, so this waits for them. It happens once
    // only, or a language changed during play would be set back each time.
    if (!settingsApplied && PlayerSettings()) {
        ApplySettings();
    }

    // The exchange stores the new state and hands back the last one, so a battle counts once, when
    // it is first seen to be over. One that is still going on at the end is not counted.
    const bool wasInBattle = std::exchange(inBattle, game->CurrentState() == GameManager::State::Battle);
    if (wasInBattle && !inBattle) {
        ++tally.battles;
    }

    quests.Observe(tally);
    if (launcher) {
        launcher->Update();
    }

    // Worked out anew each time, while creditsReached stays true once it is set.
    tally.tutorialFinished = CurrentOstrel() != nullptr && CurrentOstrel()->dungeonTutorialCompleted;
    if (game->ostrel && game->ostrel->CurrentState() == OstrelState::Credits) {
        tally.creditsReached = true;
    }
}

std::string GameSubject::ScreenState() const {
    std::string screen = ScreenWithoutBubble();
    const TutorialRun* tutorial = TutorialGuide::Running();
    const TutorialPrompt* bubble = tutorial ? tutorial->CurrentBubble() : nullptr;
    if (bubble == nullptr || !bubble->IsShown()) {
        return screen;
    }

    // A bubble also waits in a state that otherwise passes by itself, as the deal does.
    const GameManager* game = GameManager::instance;
    // The fade, the options, the prompt and a battle are ruled out, so that only a state of the
    // dungeon itself gets this name.
    if (screen.empty() && game->dungeon && !game->WhitingOut() && !game->ActiveOptions() &&
        !game->confirmPrompt && !game->ActiveBattle()) {
        screen = fmt::format("Dungeon-{}", engine::EnumName(game->dungeon->CurrentState()));
    }
    if (screen.empty()) {
        return screen;
    }

    // Each bubble gets a picture of its own.
    const std::string& stage = tutorial->Name();
    // Uses what follows the last slash. Without a slash, rfind gives npos, and npos + 1 is 0,
    // which keeps the whole name. Stage "a/b" at step 2 on the screen "Dungeon-X" becomes
    // "Dungeon-X-b2".
    return fmt::format("{}-{}{}", screen, stage.substr(stage.rfind('/') + 1), tutorial->StepNumber());
}

std::string GameSubject::ScreenWithoutBubble() const {
    const GameManager* game = GameManager::instance;
    if (!game || game->WhitingOut()) {
        return {};
    }

    // With the options or a prompt on top, the quest does not name the screen, and the names
    // further down apply.
    if (game->dungeon && !game->ActiveOptions() && !game->confirmPrompt) {
        return QuestScreen(*game->dungeon);
    }

    if (const OstrelStateManager* home = game->ActiveOstrel()) {
        return fmt::format("Ostrel-{}", engine::EnumName(home->CurrentState()));
    }
    if (const MenuStateManager* title = game->ActiveMainMenu()) {
        return fmt::format("Menu-{}", engine::EnumName(title->CurrentState()));
    }

    // Each of the options' panes and their credits counts as a screen of its own.
    const ostrel::Options* pane = game->ActiveOptions();
    return fmt::format("{}{}{}", engine::EnumName(game->CurrentState()),
                       pane ? fmt::format("-Options-{}", engine::EnumName(pane->CurrentState())) : "",
                       game->confirmPrompt ? "-Confirm" : "");
}

std::string GameSubject::Progress() const {
    const GameManager* game = GameManager::instance;
    // A stall shows as a text that stays the same, so whatever counts as movement has to appear in
    // it.
    std::string progress = ScreenState() + (game && game->dungeon ? QuestProgress(*game->dungeon) : "");

    // The credits roll for as long as their music plays, which is longer than a stall takes.
    if (game && game->ostrel && game->ostrel->CurrentState() == OstrelState::Credits) {
        for (const Credits* credits : game->GetWorld().Root().GetAllInChildren<Credits>()) {
            // Two decimals set how fine a movement shows: from 1.231 to 1.234 the text stays the
            // same, at 1.241 it changes.
            progress += fmt::format("-{:.2f}", credits->Rolled());
        }
    }
    return progress;
}

std::string GameSubject::Diagnosis() const {
    const GameManager* game = GameManager::instance;
    // The report below uses the input without another check, so it needs both.
    if (!game || !game->Input()) {
        return "The game has not started";
    }

    return fmt::format("application: {}\nwhite fade: {}\noptions open: {}\nconfirmation shown: {}\n"
                       "input locked: {}\nwaiting for a tap: {}\n{}",
                       engine::EnumName(game->CurrentState()), game->WhitingOut(),
                       game->ActiveOptions() != nullptr, static_cast<bool>(game->confirmPrompt),
                       game->Input()->IsLocked(), game->Input()->SubmitOverrideCallback.IsArmed(),
                       game->dungeon ? QuestDiagnosis(*game->dungeon) : HomeDiagnosis(game->ostrel));
}

// The node of the open options pane, or null when there is none or the game has not started.
const engine::Node* GameSubject::Foreground() const {
    const ostrel::Options* pane = GameManager::instance ? GameManager::instance->ActiveOptions() : nullptr;
    return pane != nullptr ? &pane->Self() : nullptr;
}

void GameSubject::ApplySettings() {
    settingsApplied = true;

    // An option that was not given leaves the player's setting as it is.
    if (options.locale) {
        PlayerSettings()->SetLocale(*options.locale);
    }
    if (options.speed) {
        PlayerSettings()->SetBattleSpeed(*options.speed);
    }
}

} // namespace ostrel::playtest
