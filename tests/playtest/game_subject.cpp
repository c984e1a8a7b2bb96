#include "playtest/game_subject.h"

#include "app/boot.h"
#include "app/game_manager.h"
#include "interaction/input/input_manager.h"
#include "persistence/game_settings.h"

namespace ostrel::playtest {

void GameSubject::Start(engine::Engine& engine, const Options& chosen) {
    options = chosen;

    // STAND-IN
    if (options.quest || options.heroClass) {
        throw engine::Error("--quest and --class cannot set a run up yet");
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

    // STAND-IN: quests, the tutorial and the credits are counted here.
}

// STAND-IN: each screen adds its own state to this and to the diagnosis.
std::string GameSubject::ScreenState() const {
    const GameManager* game = GameManager::instance;
    if (!game || game->WhitingOut()) {
        return {};
    }

    return fmt::format("{}{}{}", engine::EnumName(game->CurrentState()),
                       game->ActiveOptions() ? "-Options" : "", game->confirmPrompt ? "-Confirm" : "");
}

std::string GameSubject::Diagnosis() const {
    const GameManager* game = GameManager::instance;
    if (!game || !game->Input()) {
        return "The game has not started";
    }

    return fmt::format("application: {}\nwhite fade: {}\noptions open: {}\nconfirmation shown: {}\n"
                       "input locked: {}\nwaiting for a tap: {}",
                       engine::EnumName(game->CurrentState()), game->WhitingOut(),
                       game->ActiveOptions() != nullptr, static_cast<bool>(game->confirmPrompt),
                       game->Input()->IsLocked(), game->Input()->SubmitOverrideCallback.IsArmed());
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
