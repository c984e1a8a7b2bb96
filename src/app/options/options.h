#pragma once

#include "app/widgets/nav_focus.h"
#include "engine/scene/component.h"
#include "interaction/input/input_screen.h"

namespace engine {
class Dropdown;
class Label;
class ScrollView;
class Slider;
class Toggle;
} // namespace engine

namespace ostrel {

class Credits;
class StaticTMPLocale;
class UISelectable;
class VolumeBars;

/// The options, shown over whatever screen is up: tabs and actions on the left, the chosen pane on the right.
/// Every control stores its value at once, and closing saves what has changed.
class Options : public engine::Component, public IInputScreen {
public:
    static void Describe(engine::Schema<Options>& schema);

    enum class State { None, Gameplay, Audio, Video, Close, Credits };

    State CurrentState() const { return state; }

    void Open();

    /// During the credits it ends only those.
    void Close();

    void Gameplay() { next_state = State::Gameplay; }
    void Audio() { next_state = State::Audio; }
    void Video() { next_state = State::Video; }

    void ShowCredits();
    void MainMenu();
    void AbandonQuest();
    void Quit();

    // What the controls report (options_panes.cpp)

    void OnBattleAnimationChange();
    void OnScreenshakeChange();
    void OnBonusHealthChange();
    void OnBonusGoldChange();
    void LanguageChanged();
    void SetPaperType(int i);
    void SetJournalSize(int size);

    // Keyboard and gamepad (options_input.cpp)

    INavigable* Focused() const { return focus.Get(); }
    void InputMove(engine::Vec2 nav_input) override;
    void InputButton(InputManager::Button btn) override;
    bool InputSubmit() override;
    bool InputCancel() override;
    void InputBump(float dir) override;
    void InputTrigger(float dir) override { InputBump(dir); }

private:
    enum class Column { Left, Right };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

    static bool IsOnQuest();
    static void Click();

    void Show();
    void Hide();
    void EnterState();
    void CreditsHidden();
    void ConfirmAbandon();

    void showGameplay();
    void showAudio();
    void showVideo();
    void HidePanes();
    void ShowSpeed(float speed);
    void ShowPaperTicks();

    void RebuildInputList(bool focusOnLast);
    void RebuildLanguageList();
    NavList PaneElements() const;
    UISelectable* CurrentTab() const;
    void NavSetFocus(INavigable* nav, Column column);
    void FocusedOnLeft(INavigable* nav);
    void ScrollTo(INavigable* nav);
    bool LeavesRightColumn() const;
    void EnterRightColumn();
    void SubmitOnLeft();
    void SubmitOnRight();
    void CloseLanguageList();
    void onStyleChange(InputManager::ControllerStyle style, InputManager::ControllerStyle oldStyle);

    using Element = engine::Ref<UISelectable>;

    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::Label> version;
    Element gameplayBtn;
    Element audioBtn;
    Element videoBtn;
    Element creditsBtn;
    Element mainmenuBtn;
    Element abandonBtn;
    Element quitBtn;
    engine::Ref<engine::Node> gameplayArrow;
    engine::Ref<engine::Node> audioArrow;
    engine::Ref<engine::Node> videoArrow;
    engine::Ref<engine::Node> gameplayGrp;
    engine::Ref<engine::Node> audioGrp;
    engine::Ref<engine::Node> videoGrp;

    Element language;
    Element bonusHealth;
    Element bonusGold;
    Element battleAnimation;
    Element screenshake;
    engine::Ref<engine::Dropdown> languageDropdown;
    engine::Ref<engine::Toggle> bonusHealthToggle;
    engine::Ref<engine::Toggle> bonusGoldToggle;
    engine::Ref<engine::Slider> battleAnimationSlider;
    engine::Ref<StaticTMPLocale> battleAnimationValue;
    engine::Ref<engine::Toggle> screenshakeToggle;

    engine::Ref<VolumeBars> sfxVolume;
    engine::Ref<VolumeBars> musicVolume;
    engine::Ref<VolumeBars> bardVolume;

    /// In two rows of three.
    std::vector<Element> paperTypes;
    std::vector<engine::Ref<engine::Node>> paperTicks;
    Element journalSmall;
    Element journalLarge;
    engine::Ref<engine::Toggle> journalSmallToggle;
    engine::Ref<engine::Toggle> journalLargeToggle;

    State state = State::None;
    State next_state = State::None;
    State prev_state = State::None;
    engine::Ref<Credits> credits;

    /// Set while a pane loads its controls, whose changes are then not the player's.
    bool disableSettingApplication = false;

    NavList nav_list;
    NavList left_nav_list;
    NavFocus focus;
    engine::Ref<INavigable> nav_last_focused;
    Column pane = Column::Right;

    /// The action button that the left column's focus went to last; null after a tab.
    engine::Ref<INavigable> focusedAction;
    engine::SequenceHandle delayedPaneSwitch;
};

} // namespace ostrel
