#include "playtest/game_subject.h"

#include "app/boot.h"
#include "app/game_manager.h"
#include "interaction/input/input_manager.h"
#include "persistence/game_settings.h"
#include "run/dungeon_state_manager.h"

namespace ostrel::playtest {

void GameSubject::Start(engine::Engine& engine, const Options& chosen) {
    options = chosen;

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

    if (!settingsApplied && PlayerSettings()) {
        ApplySettings();
    }

    const bool wasInBattle = std::exchange(inBattle, game->CurrentState() == GameManager::State::Battle);
    if (wasInBattle && !inBattle) {
        ++tally.battles;
    }

    quests.Observe(tally);
    if (launcher) {
        launcher->Update();
    }

    // STAND-IN: the tutorial and the credits are counted here.
}

// STAND-IN: each screen adds its own state to this and to the diagnosis.
std::string GameSubject::ScreenState() const {
    const GameManager* game = GameManager::instance;
    if (!game || game->WhitingOut()) {
        return {};
    }

    if (game->dungeon && !game->ActiveOptions() && !game->confirmPrompt) {
        return QuestScreen(*game->dungeon);
    }

    return fmt::format("{}{}{}", engine::EnumName(game->CurrentState()),
                       game->ActiveOptions() ? "-Options" : "", game->confirmPrompt ? "-Confirm" : "");
}

std::string GameSubject::Progress() const {
    const GameManager* game = GameManager::instance;
    return ScreenState() + (game && game->dungeon ? QuestProgress(*game->dungeon) : "");
}

std::string GameSubject::Diagnosis() const {
    const GameManager* game = GameManager::instance;
    if (!game || !game->Input()) {
        return "The game has not started";
    }

    return fmt::format("application: {}\nwhite fade: {}\noptions open: {}\nconfirmation shown: {}\n"
                       "input locked: {}\nwaiting for a tap: {}\n{}",
                       engine::EnumName(game->CurrentState()), game->WhitingOut(),
                       game->ActiveOptions() != nullptr, static_cast<bool>(game->confirmPrompt),
                       game->Input()->IsLocked(), game->Input()->SubmitOverrideCallback.IsArmed(),
                       game->dungeon ? QuestDiagnosis(*game->dungeon) : "");
}

void GameSubject::ApplySettings() {
    settingsApplied = true;

    if (options.locale) {
        PlayerSettings()->SetLocale(*options.locale);
    }
    if (options.speed) {
        PlayerSettings()->SetBattleSpeed(*options.speed);
    }
}

} // namespace ostrel::playtest
