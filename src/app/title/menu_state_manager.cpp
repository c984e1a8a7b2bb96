/*
 * Runs the title screen as a state machine, from loading through the intro to the buttons and the
 * save menu. Methods ask for a change by setting next_state, and OnUpdate carries it out once
 * ReadyToAdvance allows it, so the actual switch happens in one place. Focus for keys and sticks
 * is kept apart, in nav_list and focus, and has to be rebuilt whenever other buttons become
 * active. Once a game is being opened, IsLeaving holds off further input.
 */
#include "app/title/menu_state_manager.h"

#include "app/game_manager.h"
#include "app/prefab_cache.h"
#include "app/title/newsfeed.h"
#include "app/widgets/frame.h"
#include "app/widgets/ui_selectable.h"
#include "engine/animation/animator.h"
#include "home/model/ostrel_save_data.h"
#include "interaction/audio/sound_manager.h"
#include "persistence/save_manager.h"
#include "persistence/save_menu.h"

namespace ostrel {

static const engine::Registration<MenuStateManager> registration;

namespace {

constexpr float RevealSeconds = 1.0f;

/// A shorter push of the stick is no move.
constexpr float PushLength = 0.5f;

} // namespace

void MenuStateManager::Describe(engine::Schema<MenuStateManager>& schema) {
    schema.Required("canvas", &MenuStateManager::canvas);
    schema.Required("continueBtn", &MenuStateManager::continueBtn);
    schema.Required("newgameBtn", &MenuStateManager::newgameBtn);
    schema.Required("loadBtn", &MenuStateManager::loadBtn);
    schema.Required("news", &MenuStateManager::news);
    schema.Required("introGrp", &MenuStateManager::introGrp);
    schema.Required("logo", &MenuStateManager::logo);
    schema.Operation("Continue", &MenuStateManager::Continue);
    schema.Operation("NewGame", &MenuStateManager::NewGame);
    schema.Operation("LoadGame", &MenuStateManager::LoadGame);
    schema.Operation("IntroComplete", &MenuStateManager::IntroComplete);
}

void MenuStateManager::Init(State initState) {
    GameManager::instance->SetMainMenu(this);
    // The state is entered by a later OnUpdate, not here.
    next_state = initState;
}

void MenuStateManager::OnEnabled() {
    InputManager::onInputStyleChange.Add(this, &MenuStateManager::onStyleChange);
}

void MenuStateManager::OnDisabled() {
    // The event is static and does not end with this object, so the handler must be taken off
    // again.
    InputManager::onInputStyleChange.Remove(this, &MenuStateManager::onStyleChange);
}

void MenuStateManager::OnUpdate() {
    if (ReadyToAdvance() && next_state != state) {
        // prev_state keeps the state just left, from which RebuildInputList chooses a button.
        // Asking for the present state again does nothing.
        prev_state = std::exchange(state, next_state);
        EnterState();
    }

    if (state == State::Intro && GameManager::instance->Input()->MousePressedThisFrame(true)) {
        SkipIntro();
    }
}

void MenuStateManager::EnterState() {
    switch (state) {
    case State::Setup:
        Start(SetUp());
        break;
    case State::Intro:
        PlayIntro();
        break;
    case State::Title:
        ShowTitle();
        break;
    case State::Continue:
        ShowButtons(false);
        GameManager::instance->Saves()->PlayGame(GameManager::instance->Saves()->ActiveGame);
        break;
    case State::NewGame:
    case State::Load:
        ShowButtons(false);
        LoadSaveMenu();
        break;
    case State::None:
    case State::Credits:
    case State::Exiting:
        break;
    }
}

engine::Sequence MenuStateManager::SetUp() {
    // Sound effects stay off while the templates load and until the reveal has been started.
    SoundManager::SurpressSFX(true);
    PrefabCache::LoadPrefabCallback("UI", "SaveMenu", loads.Expect());
    PrefabCache::LoadPrefabCallback("UI", "GameSlot", loads.Expect());
    // LoadSaveMenu instantiates SaveMenu without waiting, which throws if it is not loaded, so
    // neither Intro nor Title is requested before the loads are done.
    co_await engine::Until([this] { return loads.IsDone(); });

    // The first reveal ends by hiding the options button, and a skipped intro can be over before it.
    GameManager& game = *GameManager::instance;
    game.whiteoutCallback.Add(this, &MenuStateManager::ShowOptionsButton);
    game.WhiteOut(RevealSeconds);

    SoundManager::SurpressSFX(false);
    game.Sound()->PlayMusicWithPrelude("title_prelude", "in_the_ostrel");
    game.frame->SetMode(OstrelMode::Standard);
    next_state = game.FirstEnter() ? State::Intro : State::Title;
}

void MenuStateManager::PlayIntro() {
    logo->SetActive(false);
    introGrp->Self().SetActive(true);
    // The state is already Intro, so this call hides the button.
    ShowOptionsButton();
}

void MenuStateManager::SkipIntro() {
    // Sets a flag on the animator and changes no state: the move to Title is still left to
    // IntroComplete.
    introGrp->SetBool("earlyout", true);
}

void MenuStateManager::IntroComplete() {
    introGrp->Self().SetActive(false);
    logo->SetActive(true);
    next_state = State::Title;
}

void MenuStateManager::ShowTitle() {
    ShowOptionsButton();
    // The buttons are set first, because ShowButtons empties the list and RebuildInputList leaves
    // out whatever is inactive.
    ShowButtons(true);
    RebuildInputList(false);
}

void MenuStateManager::ShowOptionsButton() {
    const GameManager& game = *GameManager::instance;
    game.optionsBtn->SetActive(state != State::Intro && !IsLeaving() && game.ActiveOptions() == nullptr);
}

void MenuStateManager::ShowButtons(bool shown) {
    // Focus and list are emptied before anything is hidden, so that a hidden button cannot still
    // be submitted.
    NavSetFocus(nullptr);
    nav_list.clear();

    const SaveManager& saves = *GameManager::instance->Saves();
    continueBtn->Self().SetActive(saves.ActiveGame != nullptr);
    loadBtn->Self().SetActive(saves.NumValidSlots() > 0);
    newgameBtn->Self().Parent()->SetActive(shown);
    news->Self().SetActive(shown);
}

void MenuStateManager::LoadSaveMenu() {
    // Made on the first visit and used again on later ones.
    if (!saveMenu) {
        saveMenu = PrefabCache::Instantiate<SaveMenu>("SaveMenu", canvas);
    }

    saveMenu->CancelCallback.Add(this, [this] { next_state = State::Title; });
    saveMenu->ShowCompleteCallback.Add(this, [this] { RebuildInputList(false); });
    if (state == State::Load) {
        saveMenu->LoadGame();
    } else {
        saveMenu->NewGame();
    }
}

void MenuStateManager::Choose(State next) {
    // Once a game is being opened, a further choice neither clicks nor changes the state.
    if (!IsLeaving()) {
        SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
        next_state = next;
    }
}

bool MenuStateManager::IsLeaving() const {
    return state == State::Continue || (saveMenu && saveMenu->HasOpenedGame());
}

void MenuStateManager::NavSetFocus(INavigable* nav) {
    // Losing the focus leaves nav_last_focused as it was, so a player who goes from keys to mouse
    // and back returns to the same item.
    if (focus.Set(nav) && nav != nullptr) {
        nav_last_focused = nav;
    }
}

void MenuStateManager::RebuildInputList(bool focusOnLast) {
    nav_list.clear();
    if (state == State::Title) {
        nav_list = {continueBtn, newgameBtn, loadBtn, news};
        std::erase_if(nav_list, [](const INavigable* nav) { return !nav->IsActive(); });
    } else if (IsChoosingSlot()) {
        nav_list = saveMenu->GetNavs();
    }

    // With mouse or touch the list is still built, but nothing in it is focused.
    if (nav_list.empty() || GameManager::instance->Input()->IsMouseOrTouch()) {
        return;
    }

    // The remembered item counts only while it is in the new list. Otherwise a return from Load or
    // NewGame lands on the button that led there, and other cases take the first entry, which is
    // continueBtn when there is a game to continue.
    if (focusOnLast && Holds(nav_list, nav_last_focused)) {
        NavSetFocus(nav_last_focused);
    } else if (state == State::Title && prev_state == State::Load) {
        NavSetFocus(loadBtn);
    } else if (state == State::Title && prev_state == State::NewGame) {
        NavSetFocus(newgameBtn);
    } else {
        NavSetFocus(nav_list.front());
    }
}

void MenuStateManager::onStyleChange(InputManager::ControllerStyle style, InputManager::ControllerStyle) {
    using enum InputManager::ControllerStyle;
    if (style == Touch || style == Mouse) {
        NavSetFocus(nullptr);
    } else {
        RebuildInputList(true);
    }
}

void MenuStateManager::InputMove(engine::Vec2 nav_input) {
    // The length test also keeps a zero vector away from normalize. A push of (0.3, 0.3) is about
    // 0.42 long and is ignored; (0.4, 0.4) is about 0.57 and can move the focus.
    if (IsLeaving() || focus.Get() == nullptr || glm::length(nav_input) <= PushLength) {
        return;
    }

    if (INavigable* next = InputManager::NavFind(nav_list, focus.Origin(), glm::normalize(nav_input))) {
        NavSetFocus(next);
    }
}

void MenuStateManager::InputButton(InputManager::Button btn) {
    if (btn == InputManager::Button::Context1 || btn == InputManager::Button::Context2) {
        InputSubmit();
    }
}

bool MenuStateManager::InputSubmit() {
    if (state == State::Intro) {
        SkipIntro();
    } else if (state == State::Title) {
        SubmitOnTitle();
    } else if (IsChoosingSlot() && !IsLeaving()) {
        saveMenu->SubmitOn(focus.Get());
    }
    // Returns true in every state, even when the press had nothing to act on, unlike InputCancel.
    return true;
}

void MenuStateManager::SubmitOnTitle() {
    if (focus.Is(continueBtn)) {
        Continue();
    } else if (focus.Is(newgameBtn)) {
        NewGame();
    } else if (focus.Is(loadBtn)) {
        LoadGame();
    } else if (focus.Is(news)) {
        news->Self().Get<Newsfeed>()->ActionCurrent();
    }
}

bool MenuStateManager::InputCancel() {
    // A cancel is swallowed while a game is being opened, so that it cannot close the save menu
    // meanwhile.
    if (IsLeaving()) {
        return true;
    }

    if (state == State::Intro) {
        SkipIntro();
        return true;
    }

    if (IsChoosingSlot()) {
        SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
        saveMenu->Close();
        return true;
    }
    // Reached when there is nothing to cancel, as on the title with its buttons showing.
    return false;
}

} // namespace ostrel
