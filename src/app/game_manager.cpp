/*
 * Runs the application's start-up and decides which screen may take input. The first controller to
 * be created survives scene changes and starts StartUp, which makes the services, waits for the
 * shared assets, reads the saves and then opens the main menu. Screens register through the
 * setters, most of which also change the state, and the gates combine that state with the confirm
 * prompt and the options pane. The functions at the end give other code an answer even when there
 * is no controller.
 */
#include "app/game_manager.h"

#include "app/atlas_cache.h"
#include "app/load_count.h"
#include "app/options/options.h"
#include "app/prefab_cache.h"
#include "app/project_settings.h"
#include "app/qorv_util.h"
#include "app/service_host.h"
#include "app/title/menu_state_manager.h"
#include "app/widgets/confirm_prompt.h"
#include "app/widgets/fader.h"
#include "app/widgets/frame.h"
#include "app/widgets/message_scroll.h"
#include "content/quests/quest_manager.h"
#include "content/records/class_data.h"
#include "content/skills_manager.h"
#include "devtools/debug_manager.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/world.h"
#include "home/model/ostrel.h"
#include "home/screens/ostrel_state_manager.h"
#include "interaction/audio/sound_manager.h"
#include "interaction/input/prompt.h"
#include "persistence/game_settings.h"
#include "persistence/online/achievement_data.h"
#include "persistence/online/epic_achievement_manager.h"
#include "persistence/save_manager.h"
#include "run/dungeon_state_manager.h"

namespace ostrel {

static const engine::Registration<GameManager> registration;

namespace {

// At 34 minutes, 56 seconds and 789 milliseconds the seed is 5600000 + 34000 + 789 = 5634789.
// Minutes and milliseconds stay below 100000 together, so different times within an hour give
// different seeds. The complement starts the second generator elsewhere.
void SeedFromClock() {
    const engine::CivilTime now = engine::Engine::Current().GetHost().Now().Civil();
    const int seed = now.second * 100000 + now.minute * 1000 + now.millisecond;
    engine::Rng().Seed(seed);
    engine::DecorRng().Seed(~seed);
}

void LoadPermanentAssets(LoadCount& loads) {
    PrefabCache::LoadPrefabCallback("UI", "ConfirmPrompt", loads.Expect(), Retention::Permanent);

    for (int paper = 0; paper < AtlasCache::PaperCount; ++paper) {
        // Permanent, because SetPaper looks these up by name and must still find them after
        // AtlasCache::Cleanup.
        AtlasCache::LoadSpriteCallback(fmt::format("Assets/Sprites/Maps/grid{}.png", paper), loads.Expect(),
                                       Retention::Permanent);
    }

    for (const char* key :
         {"Assets/Render/Materials/TileDrawCG.mat", "Assets/Render/Materials/TileLayerCG.mat"}) {
        AtlasCache::LoadMaterialCallback(key, loads.Expect(), Retention::Permanent);
    }
}

} // namespace

void GameManager::Describe(engine::Schema<GameManager>& schema) {
    schema.Required("canvas", &GameManager::canvas);
    schema.Required("whiteOut", &GameManager::whiteOut);
    schema.Required("frame", &GameManager::frame);
    schema.Required("optionsPane", &GameManager::optionsPane);
    schema.Required("optionsBtn", &GameManager::optionsBtn);
    schema.Required("savingLabel", &GameManager::savingLabel);
    schema.Required("saveNotice", &GameManager::saveNotice);
    // Required, since AnimationSpeed and FloatSetting read it without a null check.
    schema.Required("projectSettings", &GameManager::projectSettings);
    schema.Field("labelPrompt", &GameManager::labelPrompt);
    schema.Field("cursor", &GameManager::cursor);
    schema.Operation("OpenOptions", &GameManager::OpenOptions);
}

GameManager::GameManager() = default;

// Defined here because the header only declares ServiceHost, and a unique_ptr needs the complete
// type to delete it.
GameManager::~GameManager() = default;

GameSettings* GameManager::Settings() const {
    return saveManager ? saveManager->Settings() : nullptr;
}

void GameManager::SetAchievementManager() {
    achievementManager = std::make_shared<EpicAchievementManager>();
}

void GameManager::SetMainMenu(MenuStateManager* mm) {
    menuManager = mm;
    SetState(State::Menu);
}

void GameManager::SetOstrelState(OstrelStateManager* manager) {
    ostrel = manager;
    SetState(State::Ostrel);
}

void GameManager::SetDungeonState(DungeonStateManager* dm) {
    dungeon = dm;
    SetState(State::Dungeon);
    if (debugManager) {
        debugManager->SetDungeon(dm);
    }
}

// The home must not be null, as it is used at once.
void GameManager::SetOstrel(std::shared_ptr<Ostrel> home) {
    currentOstrel = std::move(home);
    currentOstrel->VerifyAdventureProgress();
}

void GameManager::SetDebug() {
    SetState(State::Debug);
    if (debugManager) {
        debugManager->EnteringDebug();
    }
}

void GameManager::SetConfirmPrompt(ConfirmPrompt* prompt) {
    confirmPrompt = prompt;
}

// A pane that exists but is inactive counts as closed.
Options* GameManager::ActiveOptions() const {
    return optionsPane && optionsPane->Self().IsActive() ? optionsPane.Get() : nullptr;
}

BattleManager* GameManager::ActiveBattle() const {
    return current_state == State::Battle && !confirmPrompt ? battle.Get() : nullptr;
}

// Opening the options during a run closes the dungeon's gate without touching the state, so the
// gate opens again by itself when the pane closes.
bool GameManager::IsOpen(State state) const {
    return current_state == state && !confirmPrompt && ActiveOptions() == nullptr;
}

void GameManager::OpenOptions() {
    // During a white fade the request is dropped, not kept for later.
    if (!WhitingOut()) {
        optionsPane->Open();
    }
}

void GameManager::OnCreated() {
    if (instance) {
        Self().Destroy();
        // This second controller never runs StartUp, so it has no input or sound manager, and
        // OnUpdate would use both unchecked.
        SetEnabled(false);
        return;
    }

    instance = this;
    camera = Self().GetInChildren<engine::Camera>();
    GetWorld().KeepAcrossScenes(Self());
    // Until another scene takes over, the controller's own node is the parent for what the screens
    // create.
    activeScene = &Self();
    serviceHost = std::make_unique<ServiceHost>(*this);
    serviceHost->Install();

    Start(StartUp());

    // Serves until SetAchievementManager puts the online one in its place.
    achievementManager = std::make_shared<DebugAchievementManager>();
    achievementManager->Init();
}

void GameManager::OnEnabled() {
    // StartUp makes the input and enables it itself, so there may be nothing to enable yet.
    if (input) {
        input->Enable();
    }
}

void GameManager::OnDisabled() {
    if (input) {
        input->Disable();
    }
}

void GameManager::OnUpdate() {
    // Input and sound are made before StartUp first waits, so they need no check here. The save
    // manager comes only after the loads, and is null for the first frames.
    input->Update();
    soundManager->Update();
    if (saveManager) {
        saveManager->Update();
    }
    if (achievementManager) {
        achievementManager->Update();
    }

    const engine::Vec2 screen = engine::Engine::Current().GetHost().ScreenSize();
    // The ratio starts at 16:9, so a 1920 x 1080 screen fires nothing at first, while 1280 x 960
    // fires once with 1.33. Listeners cannot count on a first call.
    if (const float ratio = screen.x / screen.y; ratio != aspectRatio) {
        aspectRatio = ratio;
        AspectRatioChangeCallback.Fire(ratio);
    }
}

void GameManager::OnLateUpdate() {
    input->LateUpdate();
}

void GameManager::OnDestroyed() {
    // Null for a second controller, and for one that is destroyed before its loads are done.
    if (saveManager) {
        saveManager->Flush();
    }
}

engine::Sequence GameManager::StartUp() {
    // Covers the screen while everything loads.
    whiteOut->SetAlpha(1.0f);
    SkillsManager::LoadSkills();

    LoadCount loads;
    soundManager = std::make_shared<SoundManager>();
    // Added before init, so that assets which are ready at once are still counted. The same order
    // holds for the managers below.
    soundManager->AssetsLoadedCallback.Add(loads.Expect());
    soundManager->init(*serviceHost);

    input = std::make_shared<InputManager>(*serviceHost, cursor);
    input->Enable();

    localeManager = std::make_shared<LocaleManager>(*serviceHost);
    localeManager->AssetsLoadedCallback.Add(loads.Expect());
    localeManager->Init();

    questManager = std::make_shared<QuestManager>();
    questManager->AssetsLoadedCallback.Add(loads.Expect());
    questManager->Init();

    Ostrel::GetOstrelData(loads.Expect());
    ClassData::LoadClassList(loads.Expect());
    AchievementData::LoadAchievementList(loads.Expect());
    LoadPermanentAssets(loads);
    // Every callback handed out by Expect has to fire, or start-up stays here behind the white.
    co_await engine::Until([&] { return loads.IsDone(); });

    saveManager = std::make_shared<SaveManager>();
    // The saves come before the paper, because Settings() is null without a save manager. SetPaper
    // also needs the grids and materials from the loads above.
    saveManager->GetSaves();
    AtlasCache::SetPaper(Settings()->PaperType());

    if (QorvUtil::CheatsEnabled()) {
        AddDebugManager(false);
    }

    MainMenu();
    SeedFromClock();
    soundManager->LoadSoundSettings(*Settings());
}

void GameManager::AddDebugManager(bool grabState) {
    const auto create = [this, grabState](const PrefabCache::Prefab& prefab) {
        // The field stays null until the prefab has arrived, hence the checks in the setters. It
        // is assigned before SetDebug, which otherwise could not tell the manager that debugging
        // begins.
        debugManager = prefab->Instantiate<DebugManager>(&Self());
        if (grabState) {
            SetDebug();
        }
    };
    PrefabCache::LoadPrefabCallback("Debug", "DebugManager", {this, create}, Retention::Permanent);
}

float AnimationSpeed() {
    if (!GameManager::instance) {
        return 1.0f;
    }

    const GameSettings* settings = PlayerSettings();
    // Multiplies the project's speed by the player's, so 1.5 and 2 give 3. Before the settings are
    // read, the project's speed stands alone.
    return GameManager::instance->projectSettings->battleSpeed * (settings ? settings->BattleSpeed() : 1.0f);
}

// A speed of 3 becomes 1.5, and 1.5 becomes 0.75, so the result can fall below 1. Speeds up to 1
// are kept, as is any speed while there are no settings.
float AnimationSpeedSlowed() {
    const float speed = AnimationSpeed();
    return PlayerSettings() != nullptr && speed > 1.0f ? speed * 0.5f : speed;
}

float FloatSetting(PlatformSetting setting) {
    return GameManager::instance ? GameManager::instance->projectSettings->GetFloatSetting(setting) : 1.0f;
}

// Null both without a controller and while start-up is still loading, so callers must check.
GameSettings* PlayerSettings() {
    return GameManager::instance ? GameManager::instance->Settings() : nullptr;
}

Ostrel* CurrentOstrel() {
    return GameManager::instance ? GameManager::instance->currentOstrel.get() : nullptr;
}

} // namespace ostrel
