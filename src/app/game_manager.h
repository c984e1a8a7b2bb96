#pragma once

#include "battle/victory_state.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Canvas;
struct Sprite;
} // namespace engine

namespace ostrel {

class BattleCanvas;
class BattleManager;
class BlessingData;
class ConfirmPrompt;
class DebugManager;
class DungeonStateManager;
class DungeonUIParticles;
class Fader;
class Frame;
class GameSettings;
class Hero;
class HeroData;
class IAchivementManager;
class InputManager;
class LocaleManager;
class MenuStateManager;
class MessageScroll;
class Monster;
class Options;
class Ostrel;
class OstrelStateManager;
class ProjectSettings;
class Prompt;
class QuestData;
class QuestManager;
class SaveManager;
class ServiceHost;
class SoundManager;
struct DunegeonSession;
enum class Platform;
enum class PlatformSetting;

/// Who sets out on which quest.
struct DungeonEntry {
    std::shared_ptr<HeroData> hero;
    std::shared_ptr<const QuestData> quest;
    std::shared_ptr<const BlessingData> blessing;
    bool rematch = false;
    std::shared_ptr<const DunegeonSession> session;
    bool tutorialPrompt = false;
};

/// The bursts that a run lends to its battle screen.
struct BattleParticles {
    engine::Ref<DungeonUIParticles> trophy;
    engine::Ref<DungeonUIParticles> heroDamage;
    engine::Ref<DungeonUIParticles> monsterDamage;
};

/// The one controller of the application. It starts and owns the services, knows which screen is up, and
/// carries the player from one to the next behind a white fade.
class GameManager : public engine::Component {
public:
    static void Describe(engine::Schema<GameManager>& schema);

    enum class State { Title, Menu, Ostrel, Dungeon, Battle, Debug };

    static inline engine::Ref<GameManager> instance;

    GameManager();
    ~GameManager() override;

    // Services. Each is null until start-up has made it.

    InputManager* Input() const { return input.get(); }
    LocaleManager* Locale() const { return localeManager.get(); }
    SoundManager* Sound() const { return soundManager.get(); }
    QuestManager* Quests() const { return questManager.get(); }
    SaveManager* Saves() const { return saveManager.get(); }
    GameSettings* Settings() const;
    DebugManager* Debug() const { return debugManager; }

    /// Replaces the achievement service with an online one, which the login then initialises.
    void SetAchievementManager();

    engine::SequenceHandle DelayedFunctionCall(engine::Sequence func) { return Start(std::move(func)); }

    // State

    State CurrentState() const { return current_state; }
    void SetState(State state) { last_state = std::exchange(current_state, state); }
    void SwitchToLastState() { current_state = last_state; }

    void SetMainMenu(MenuStateManager* mm);
    void SetOstrelState(OstrelStateManager* manager);
    void SetDungeonState(DungeonStateManager* dm);
    void SetOstrel(std::shared_ptr<Ostrel> home);

    /// Null forgets the battle and leaves the state as it is.
    void SetBattle(BattleManager* bm);
    void SetDebug();
    void SetConfirmPrompt(ConfirmPrompt* prompt);

    /// True only the first time that it is asked.
    bool FirstEnter() { return std::exchange(firstEnter, false); }
    bool IsDebugDungeonRun() const { return debugDungeonRun; }

    // Gates: each gives its screen only while that may take input.

    Options* ActiveOptions() const;
    MenuStateManager* ActiveMainMenu() const { return IsOpen(State::Menu) ? menuManager.Get() : nullptr; }
    OstrelStateManager* ActiveOstrel() const { return IsOpen(State::Ostrel) ? ostrel.Get() : nullptr; }
    DungeonStateManager* ActiveDungeon() const { return IsOpen(State::Dungeon) ? dungeon.Get() : nullptr; }

    /// Unlike the others, it stays open under the options.
    BattleManager* ActiveBattle() const;

    void OpenOptions();

    // Scene flow

    void MainMenu();
    void EnterOstrel();
    void EnterDungeon(DungeonEntry entry);
    void CloseDungeon();

    /// The parent for whatever must go when the present screen does.
    engine::Node* ActiveScene() const { return activeScene; }

    void LoadScene(const std::string& sceneName, bool active);

    /// Does nothing, and never calls back, for a scene that is not loaded.
    void UnloadScene(const std::string& sceneName, engine::Event<> callback = {});
    static void ClearCaches();

    bool WhitingOut() const;
    void WhiteIn(float time);
    void WhiteOut(float time);

    /// Makes the run's battle screen if it has none yet, and then calls back.
    void LoadBattle(const engine::Event<>& callback, const BattleParticles& particles);
    void StartBattle(std::shared_ptr<Hero> hero, std::shared_ptr<Monster> monster);
    void EndBattle(VictoryState vic);

    // The persistent scene

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<Frame> frame;
    engine::Ref<Fader> whiteOut;
    engine::Ref<Options> optionsPane;
    engine::Ref<engine::Node> optionsBtn;
    engine::Ref<engine::Node> savingLabel;

    /// Tells the player of a save that failed.
    engine::Ref<MessageScroll> saveNotice;
    engine::Ref<Prompt> labelPrompt;
    engine::Ref<engine::Camera> camera;
    std::shared_ptr<const ProjectSettings> projectSettings;

    // The screens that have registered, whether or not their gates are open

    engine::Ref<MenuStateManager> menuManager;
    engine::Ref<OstrelStateManager> ostrel;
    engine::Ref<DungeonStateManager> dungeon;
    engine::Ref<BattleManager> battle;
    engine::Ref<ConfirmPrompt> confirmPrompt;

    std::shared_ptr<Ostrel> currentOstrel;
    std::shared_ptr<IAchivementManager> achievementManager;

    /// Stands; gets the screen's width over its height.
    engine::Event<float> AspectRatioChangeCallback;

    /// Taken and fired when a white fade in either direction ends.
    engine::Event<> whiteoutCallback;

    // Fired once and then cleared.
    engine::Event<> sceneLoadCallback;
    engine::Event<> battleLoadCallback;
    engine::Event<VictoryState> battleResultCallback;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;

    bool IsOpen(State state) const;

    engine::Sequence StartUp();
    void AddDebugManager(bool grabState);

    void WhiteInComplete();
    void WhiteOutComplete();
    void AnnounceInputStyle() const;
    void StopMusic() const;
    engine::Sequence CoverScreen();
    engine::Sequence Unload(std::string sceneName);
    engine::Sequence GoToTitle();
    engine::Sequence GoToOstrel();
    engine::Sequence GoToDungeon(DungeonEntry entry);
    engine::Sequence ReturnFromDungeon();
    void BeginQuest(const DungeonEntry& entry);
    void battleLoaded(BattleCanvas* battleCanvas);

    std::shared_ptr<const engine::Sprite> cursor;

    std::unique_ptr<ServiceHost> serviceHost;
    std::shared_ptr<SoundManager> soundManager;
    std::shared_ptr<InputManager> input;
    std::shared_ptr<LocaleManager> localeManager;
    std::shared_ptr<QuestManager> questManager;
    std::shared_ptr<SaveManager> saveManager;
    engine::Ref<DebugManager> debugManager;

    State current_state = State::Title;
    State last_state = State::Title;
    float aspectRatio = 1.7777778f;
    bool firstEnter = true;
    bool ignoreFirstOptionsCog = true;
    bool debugDungeonRun = false;

    std::map<std::string, engine::Ref<engine::Node>> sceneHandles;
    engine::Ref<engine::Node> activeScene;
};

// What nearly every screen asks of the controller. Each has a plain answer where there is no controller.

/// What every wait and tween of the presentation is divided by.
float AnimationSpeed();

/// Half of it, when it is above 1.
float AnimationSpeedSlowed();

float FloatSetting(PlatformSetting setting);

/// Null until the settings have been read.
GameSettings* PlayerSettings();

/// The home that is being played, or null.
Ostrel* CurrentOstrel();

} // namespace ostrel
