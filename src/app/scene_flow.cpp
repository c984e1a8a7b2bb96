/*
 * Moves the game between its title, ostrel and dungeon scenes. Each move is a sequence that takes
 * the steps it needs from one pattern: cover the screen in white, tell the old controller to exit,
 * unload its scene, clear the caches, load the next scene. The new controller gets its data
 * through sceneLoadCallback, which must be filled before LoadScene is called. sceneHandles records
 * what is loaded, and UnloadScene relies on it.
 */
#include "app/atlas_cache.h"
#include "app/game_manager.h"
#include "app/options/options.h"
#include "app/prefab_cache.h"
#include "app/widgets/fader.h"
#include "app/widgets/frame.h"
#include "engine/platform/memory.h"
#include "engine/scene/world.h"
#include "home/screens/ostrel_state_manager.h"
#include "interaction/audio/sound_manager.h"
#include "interaction/input/input_manager.h"
#include "run/dungeon_state_manager.h"

namespace ostrel {

namespace {

constexpr const char* MenuScene = "menuScene";
constexpr const char* OstrelScene = "ostrelScene";
constexpr const char* DungeonScene = "dungeonScene";

constexpr float CoverSeconds = 0.5f;
constexpr float CloseDungeonSeconds = 1.0f;

/// Enough for `WhitingOut` to hold from the moment that a white-in begins.
constexpr float BarelyWhite = 0.000001f;

// Throws both when no node has the tag and when the node lacks the controller, so callers can use
// the result unchecked.
template <class Controller>
Controller& FindController(std::string_view tag) {
    const engine::Node* node = engine::World::Current().FindWithTag(tag);
    Controller* controller = node != nullptr ? node->Get<Controller>() : nullptr;
    if (controller == nullptr) {
        throw engine::Error("The scene has no controller tagged {}", tag);
    }
    return *controller;
}

} // namespace

void GameManager::LoadScene(const std::string& sceneName, bool active) {
    const auto loaded = [this, sceneName, active](engine::Node* scene) {
        // The handle and activeScene are set before the callback fires, so whatever it runs
        // already finds the new scene recorded.
        sceneHandles[sceneName] = scene;
        if (active) {
            activeScene = scene;
        }
        sceneLoadCallback.FireAndClear();
    };
    GetWorld().LoadScene("Assets/Scenes/" + sceneName + ".scene", engine::SceneMode::Additive,
                         {this, loaded});
}

void GameManager::UnloadScene(const std::string& sceneName, engine::Event<> callback) {
    const auto found = sceneHandles.find(sceneName);
    // For a scene that is not loaded the callback does not fire. Unload waits for that callback,
    // so it must be given a loaded scene.
    if (found == sceneHandles.end()) {
        return;
    }

    // activeScene has to let go of the scene before it is destroyed, or it would point at a dead
    // node.
    if (activeScene == found->second) {
        activeScene = &Self();
    }
    found->second->Destroy();
    sceneHandles.erase(found);
    After(0.0f, std::move(callback));
}

void GameManager::ClearCaches() {
    AtlasCache::Cleanup();
    PrefabCache::Cleanup();
    // Comes last, so that it can hand back what both cleanups have just released.
    engine::ReturnFreedMemory();
}

bool GameManager::WhitingOut() const {
    return whiteOut->Alpha() > 0.0f;
}

void GameManager::WhiteIn(float time) {
    // The white covers the options, and the next screen waits for them: a player could never close them.
    optionsBtn->SetActive(false);
    if (ActiveOptions() != nullptr) {
        optionsPane->Close();
    }
    whiteOut->fadeCallback.Add(this, &GameManager::WhiteInComplete);
    // Starting from at least BarelyWhite makes WhitingOut hold at once, so a CoverScreen during
    // the fade does not begin a second one.
    whiteOut->FadeTo(std::max(whiteOut->Alpha(), BarelyWhite), 1.0f, time);
    AnnounceInputStyle();
}

void GameManager::WhiteOut(float time) {
    whiteOut->fadeCallback.Add(this, &GameManager::WhiteOutComplete);
    whiteOut->FadeTo(whiteOut->Alpha(), 0.0f, time, {.disableOnComplete = true});
    AnnounceInputStyle();
}

void GameManager::WhiteInComplete() {
    whiteoutCallback.TakeAndFire();
    AnnounceInputStyle();
}

void GameManager::WhiteOutComplete() {
    // While ignoreFirstOptionsCog is set, a white-out leaves the button hidden and clears the
    // flag; the next one shows the button. The callback comes afterwards, so that a handler such
    // as ShowOptionsButton on the title has the last word.
    optionsBtn->SetActive(!std::exchange(ignoreFirstOptionsCog, false));
    whiteoutCallback.TakeAndFire();
    AnnounceInputStyle();
}

void GameManager::AnnounceInputStyle() const {
    input->ForceStyleInvoke();
}

void GameManager::StopMusic() const {
    soundManager->StopMusic(false);
}

void GameManager::MainMenu() {
    frame->HideBase(0.0f);
    StopMusic();
    Start(GoToTitle());
}

void GameManager::EnterOstrel() {
    StopMusic();
    Start(GoToOstrel());
}

void GameManager::EnterDungeon(DungeonEntry entry) {
    // Noted here because ReturnFromDungeon uses the flag up to decide between the debug state and
    // the ostrel.
    if (current_state == State::Debug) {
        debugDungeonRun = true;
    }

    StopMusic();
    Start(GoToDungeon(std::move(entry)));
}

void GameManager::CloseDungeon() {
    Start(ReturnFromDungeon());
}

engine::Sequence GameManager::CoverScreen() {
    if (!WhitingOut()) {
        WhiteIn(CoverSeconds);
        co_await engine::Seconds(CoverSeconds);
    }
}

engine::Sequence GameManager::Unload(std::string sceneName) {
    bool unloaded = false;
    // The local lives on in the suspended sequence, so the callback can write to it by reference
    // while Until waits.
    UnloadScene(sceneName, [&] { unloaded = true; });
    co_await engine::Until([&] { return unloaded; });
}

engine::Sequence GameManager::GoToTitle() {
    if (dungeon || ostrel) {
        // The name is fixed before the first wait, while dungeon still tells which scene is up.
        const std::string scene = dungeon ? DungeonScene : OstrelScene;
        if (dungeon) {
            dungeon->ForceExiting();
        } else {
            ostrel->ForceExiting();
        }

        co_await CoverScreen();
        co_await Unload(scene);
        ClearCaches();
    }
    LoadScene(MenuScene, true);
}

engine::Sequence GameManager::GoToOstrel() {
    co_await CoverScreen();
    if (current_state == State::Menu) {
        co_await Unload(MenuScene);
    }

    if (currentOstrel) {
        sceneLoadCallback.Add(
            this, [this] { FindController<OstrelStateManager>("OstrelManager").SetOstrel(currentOstrel); });
        LoadScene(OstrelScene, true);
    }
}

// The entry is taken by value because it is used after a wait, when a caller's object could be
// gone. The callback copies it again, since it may run once this sequence has ended.
engine::Sequence GameManager::GoToDungeon(DungeonEntry entry) {
    if (sceneHandles.contains(OstrelScene)) {
        ostrel->ForceExiting();
        co_await Unload(OstrelScene);
        ClearCaches();
    }

    sceneLoadCallback.Add(this, [this, entry] { BeginQuest(entry); });
    LoadScene(DungeonScene, true);
}

void GameManager::BeginQuest(const DungeonEntry& entry) {
    FindController<DungeonStateManager>("DungeonManager").SetQuest(entry, currentOstrel);
}

engine::Sequence GameManager::ReturnFromDungeon() {
    WhiteIn(CloseDungeonSeconds);
    co_await engine::Seconds(CloseDungeonSeconds);

    dungeon->ForceExiting();
    co_await Unload(DungeonScene);
    ClearCaches();

    if (std::exchange(debugDungeonRun, false)) {
        SetDebug();
        currentOstrel.reset();
        WhiteOut(1.0f);
    } else {
        // The screen is still white, so CoverScreen in GoToOstrel passes straight through without
        // a second fade.
        EnterOstrel();
    }
}

} // namespace ostrel
