#pragma once

#include "app/game_manager.h"
#include "devtools/debug_session.h"
#include "interaction/input/input_screen.h"
#include "run/dungeon_state.h"

namespace engine {
class Button;
class Dropdown;
class Label;
class Slider;
class TextField;
class Toggle;
enum class LogLevel;
} // namespace engine

namespace ostrel {

/// The developer panel, which exists only in builds with cheats. Ctrl+D on the title opens its own screen,
/// from which any quest can be started. Anywhere else, Ctrl+D shows or hides its read-outs and cheats.
class DebugManager : public engine::Component, public IInputScreen {
public:
    static void Describe(engine::Schema<DebugManager>& schema);

    bool IsVisible() const { return panel->IsActiveSelf(); }
    void EnteringDebug();
    void SetDungeon(DungeonStateManager* dm);

    /// The box stays for good.
    void SetErrorMessage(const std::string& message);

    void InputButton(InputManager::Button button) override;

private:
    void OnCreated() override;
    void OnUpdate() override;

    // The panel (debug_manager.cpp)
    static bool ClaimPointer();
    void ToggleDebugMode();
    void LeaveTitle();
    void Collapse(bool minimal);
    void Expand();
    void ShowBody(bool show);
    void ToggleDebugMouse();
    void HandleException(engine::LogLevel level, const std::string& message);
    void ShowState();
    void ShowHero();
    void ShowGroups() const;
    void ShowPointer() const;

    // Its own screen (debug_screen.cpp)
    void LeaveScreen(const engine::Event<>& whenCovered);
    void MainMenu();
    void Shutdown();
    void LoadOstrel();
    void EnterChosenOstrel();
    void LoadDebugSave();
    void Convert();
    void PlaySlot();
    void SaveSelected();
    void savenameUpdate();
    void ResetAchievements();
    void OnBattleSpeedChange();
    void SetLocale(int l);

    // Setting a quest up (debug_quest_setup.cpp)
    void ListClasses();
    void Regionchanged();
    void PlayQuest();
    void EnterQuest(std::shared_ptr<const QuestData> quest);
    void ClipboardCopy();
    void ClipboardPaste();
    DebugSession CreateSessionFromUI(DebugSession filled = {}) const;
    void setSessionUI(const DebugSession& shown);

    // Cheats (debug_cheats.cpp). Each does nothing without its battle or its dungeon.
    static DungeonStateManager* DungeonToCheat();
    static BattleManager* BattleToCheat();
    void Favour(int dir);
    void QuestWin();
    void QuestLose();
    void TogglePathScores();
    void BattleWin();
    void BattleLose();
    void BattleDrawCard();
    void BattleDiscard();
    void BattleHeroHP(int dir);
    void BattleMonsterHP(int dir);

    engine::Ref<engine::Node> panel;
    engine::Ref<engine::Node> info;
    engine::Ref<engine::Node> expandBtn;
    engine::Ref<engine::Node> collapseBtn;
    engine::Ref<engine::Label> state;
    engine::Ref<engine::Label> inputDebug;

    // What shows in the panel's own state, on the map and in a battle.
    engine::Ref<engine::Node> screenGrp;
    engine::Ref<engine::Node> questGrp;
    engine::Ref<engine::Node> battleGrp;

    /// In the order of `WearableSlots`.
    std::vector<engine::Ref<engine::Label>> slotLabels;
    engine::Ref<engine::Label> skillsLabel;
    engine::Ref<engine::Label> favour;
    engine::Ref<engine::Label> heroHp;
    engine::Ref<engine::Label> monsterHp;

    engine::Ref<engine::Dropdown> classDropdown;
    engine::Ref<engine::Dropdown> blessingDropdown;
    engine::Ref<engine::Dropdown> regionDropdown;
    engine::Ref<engine::Dropdown> questDropdown;
    engine::Ref<engine::Button> playBtn;

    /// Laid out like `DebugSession::unlocks`.
    std::array<std::vector<engine::Ref<engine::Toggle>>, DebugSession::RowCount> unlockToggles;

    engine::Ref<engine::Dropdown> savesDropdown;
    engine::Ref<engine::TextField> savenameInput;
    engine::Ref<engine::Button> ostrelBtn;
    engine::Ref<engine::Dropdown> slotselect;
    engine::Ref<engine::Node> convertBtn;
    engine::Ref<engine::Dropdown> playslotDropdown;
    engine::Ref<engine::Label> battleSpeedValue;
    engine::Ref<engine::Slider> battleSpeedSlider;

    engine::Ref<engine::Node> errorGrp;
    engine::Ref<engine::Label> errorMessage;
    engine::Ref<engine::Node> mouseDebugObject;

    /// The stored form of a home.
    std::string debugsavefile;

    std::map<std::string, std::shared_ptr<const QuestData>> quests;
    std::optional<DebugSession> session;
    engine::Ref<DungeonStateManager> dungeon;

    /// The state for which the hero was last read out.
    std::optional<DungeonState> prevState;

    /// Held from leaving the panel's screen until it is entered again.
    bool click_lock = false;

    /// A log that has a listener no longer prints by itself, so the first listener must.
    bool printsLog = false;
};

} // namespace ostrel
