#pragma once

#include "app/game_manager.h"
#include "content/locale/locale.h"
#include "support/stage.h"

namespace ostrel {

struct OstrelSaveData;

struct GameOptions {
    engine::Int2 pixels{1920, 1080};
    PointerKind pointer = PointerKind::Touch;

    /// For a game that is started a second time.
    std::filesystem::path dataFolder;

    /// Left empty, the build's `data` and `fixtures`.
    std::vector<std::filesystem::path> assetFolders;

    /// Changes the player's settings as soon as they have been read.
    std::function<void(GameSettings&)> settings;

    /// False stops at the first step of the intro.
    bool skipIntro = true;
};

/// The real game on a stage, started and waiting on its title.
///
///     Game game({.settings = [](GameSettings& settings) { settings.SetBattleSpeed(5); }});
///     game.NewGame();
class Game : public Stage {
public:
    explicit Game(const GameOptions& options = {});

    GameManager& Manager() const { return *GameManager::instance; }

    // Each of these goes from the title to the home, and returns once that is in view.

    /// By tapping, as a player does. The slot must be empty.
    void NewGame(int slot = 0);

    /// Puts that home into a slot and plays it. Start from `FreshHome`.
    void Play(const OstrelSaveData& home, int slot = 0);

    /// What a new game starts with.
    OstrelSaveData FreshHome() const;

    /// Steps until the application is in that state and the white fade has cleared.
    void WaitFor(GameManager::State state);

    /// Saves a picture under that name when the environment's OSTREL_SHOTS names a folder.
    void Snap(std::string_view name);

    /// As a player does: opens the options by their button, picks the language from their list and closes
    /// them again.
    void ChooseLanguage(LOCALE language);
};

} // namespace ostrel
