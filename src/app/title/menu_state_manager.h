/*
 * Keeps the title screen's progress as one State value and takes its input through the
 * IInputScreen overrides. Creation enters through Init with Setup, and the three menu choices all
 * go through Choose, each with its own target state. Focus is held in a NavFocus beside the list
 * of navigable controls, while a LoadCount tells callers whether the loads are done.
 */
#pragma once

#include "app/load_count.h"
#include "app/widgets/nav_focus.h"
#include "engine/scene/component.h"
#include "interaction/input/input_screen.h"

namespace engine {
class Animator;
}

namespace ostrel {

// Declared without their headers, as they are named here only as the targets of Ref members.
class SaveMenu;
class UISelectable;

/// The title screen: the intro, the three buttons, and the way into the slot chooser.
class MenuStateManager : public engine::Component, public IInputScreen {
public:
    static void Describe(engine::Schema<MenuStateManager>& schema);

    // None is the value before Init has run; OnCreated asks for Setup.
    enum class State { None, Setup, Intro, Title, Continue, NewGame, Load, Credits, Exiting };

    State CurrentState() const { return state; }
    // Answers from the load count alone, whatever the current state is.
    bool ReadyToAdvance() const { return loads.IsDone(); }

    void Init(State initState);
    void Continue() { Choose(State::Continue); }
    void NewGame() { Choose(State::NewGame); }
    void LoadGame() { Choose(State::Load); }
    void IntroComplete();

    INavigable* Focused() const { return focus.Get(); }
    void NavSetFocus(INavigable* nav);

    void InputMove(engine::Vec2 nav_input) override;
    void InputButton(InputManager::Button btn) override;
    bool InputSubmit() override;
    bool InputCancel() override;

private:
    // Creation always starts from Setup; Init is public, so a caller can also name another state.
    void OnCreated() override { Init(State::Setup); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

    void EnterState();
    engine::Sequence SetUp();
    void PlayIntro();
    void SkipIntro();
    void ShowTitle();
    void ShowOptionsButton();
    void ShowButtons(bool shown);
    void LoadSaveMenu();
    void Choose(State next);
    void SubmitOnTitle();

    // Continue is a choice too but does not count here: only NewGame and Load give true.
    bool IsChoosingSlot() const { return state == State::NewGame || state == State::Load; }

    /// A slot is being played, and the title only waits to be unloaded.
    bool IsLeaving() const;

    void RebuildInputList(bool focusOnLast);
    void onStyleChange(InputManager::ControllerStyle style, InputManager::ControllerStyle oldStyle);

    engine::Ref<engine::Node> canvas;
    engine::Ref<UISelectable> continueBtn;
    engine::Ref<UISelectable> newgameBtn;
    engine::Ref<UISelectable> loadBtn;
    engine::Ref<UISelectable> news;
    engine::Ref<engine::Animator> introGrp;
    engine::Ref<engine::Node> logo;

    State state = State::None;
    State next_state = State::None;
    State prev_state = State::None;
    LoadCount loads;
    engine::Ref<SaveMenu> saveMenu;

    NavList nav_list;
    NavFocus focus;
    engine::Ref<INavigable> nav_last_focused;
};

} // namespace ostrel
