/*
 * Boots the real game on a stage and steps it to its title, then offers ways on from there:
 * through taps, or with a given home put straight into a save slot. Each way relies on conditions
 * polled between steps, so control returns once the game has reached the state asked for.
 */
#include "support/game.h"

#include "app/atlas_cache.h"
#include "app/boot.h"
#include "app/options/options.h"
#include "app/title/menu_state_manager.h"
#include "content/quests/quest_manager.h"
#include "home/model/ostrel_save_data.h"
#include "interaction/audio/sound_manager.h"
#include "persistence/save_manager.h"

namespace ostrel {

Game::Game(const GameOptions& options)
    : Stage({.pixels = options.pixels,
             .pointer = options.pointer,
             .dataFolder = options.dataFolder,
             .assetFolders = options.assetFolders}) {
    Boot(GetEngine());
    // The settings are null at first, and the block below dereferences them.
    RunUntil([] { return PlayerSettings() != nullptr; });

    if (options.settings) {
        GameSettings& settings = *PlayerSettings();
        options.settings(settings);
        // The paper and the sound are given the settings explicitly, so that what the callback
        // changed reaches them.
        AtlasCache::SetPaper(settings.PaperType());
        Manager().Sound()->LoadSoundSettings(settings);
    }

    const auto titleIsIn = [this](MenuStateManager::State state) {
        // The menu manager may still be null while this is polled, so it is tested first.
        return Manager().menuManager && Manager().menuManager->CurrentState() == state;
    };
    RunUntil([&] { return titleIsIn(MenuStateManager::State::Intro); });

    if (options.skipIntro) {
        Tap(engine::Vec2(1.0f));
        RunUntil([&] { return titleIsIn(MenuStateManager::State::Title) && !Manager().WhitingOut(); });
    }
}

void Game::NewGame(int slot) {
    Tap("newGame");
    RunFor(0.5f);
    Tap(fmt::format("slot{}", slot));
    WaitFor(GameManager::State::Ostrel);
}

void Game::Play(const OstrelSaveData& home, int slot) {
    SaveManager& saves = *Manager().Saves();
    // The save gets its own copy of the home, so playing leaves the caller's unchanged.
    saves.PlayGame(saves.NewGame(slot, std::make_shared<OstrelSaveData>(home), false));
    WaitFor(GameManager::State::Ostrel);
}

OstrelSaveData Game::FreshHome() const {
    return OstrelSaveData::ForNewGame(Manager().Quests()->NumQuestsInAdvenutre(1), OstrelMode::Standard);
}

void Game::WaitFor(GameManager::State state) {
    RunUntil([&] { return Manager().CurrentState() == state && !Manager().WhitingOut(); });
}

void Game::Snap(std::string_view name) {
    // Without the variable nothing is written. With it, the name "title" gives title.png in that
    // folder.
    if (const char* folder = std::getenv("OSTREL_SHOTS")) {
        Shoot(std::filesystem::path(folder) / fmt::format("{}.png", name));
    }
}

void Game::ChooseLanguage(LOCALE language) {
    Tap(Manager().optionsBtn);
    RunFor(0.5f);
    Tap("languages");
    RunFor(0.5f);
    // English has a button name of its own; the others are built from the locale's code.
    Tap(language == LOCALE::EN ? std::string("lang_english") : fmt::format("lang_{}", LocaleCode(language)));
    RunFor(0.5f);
    // Searched for within the options pane, so that no other node named "close" is taken.
    Tap(Manager().optionsPane->Self().Find("close"));
    RunFor(1.0f);
}

} // namespace ostrel
