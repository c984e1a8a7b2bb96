/*
 * Moves the focus over the options by keyboard or gamepad and turns submits and bumps into changes
 * of the focused control. RebuildInputList fills one list per column, and pane says which column
 * has the focus; moves search that list and go through NavSetFocus. While the language dropdown is
 * open, its entries replace the right list and the left one is empty. The lists must be rebuilt
 * when the pane, the dropdown or the input style changes.
 */
#include "app/game_manager.h"
#include "app/options/options.h"
#include "app/options/volume_bars.h"
#include "content/locale/texts.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "persistence/game_settings.h"

namespace ostrel {

namespace {

constexpr float PushLength = 0.35f;
constexpr float PaneSwitchSeconds = 0.2f;
constexpr float SpeedStep = 1.0f;
constexpr int PapersInRow = 3;
constexpr engine::Vec2 Leftwards{-1.0f, 0.0f};
constexpr engine::Vec2 Rightwards{1.0f, 0.0f};

// Turns a push into a unit step along the stronger axis: (0.6, -0.3) becomes (1, 0), while (0.3,
// 0.1), about 0.32 long, does not exceed PushLength and gives zero. A tie goes to the vertical.
// The sign yields exact values, so InputMove can compare the result with Leftwards and Rightwards
// by equality.
engine::Vec2 SnappedToAxis(engine::Vec2 push) {
    if (glm::length(push) <= PushLength) {
        return {};
    }
    return glm::sign(std::abs(push.x) > std::abs(push.y) ? engine::Vec2(push.x, 0.0f)
                                                         : engine::Vec2(0.0f, push.y));
}

/// -1 when it is not in the list.
template <class List>
int IndexIn(const List& list, const INavigable* nav) {
    const auto found = std::ranges::find_if(list, [nav](const auto& entry) { return entry.Get() == nav; });
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

bool UsesPointer() {
    return GameManager::instance->Input()->IsMouseOrTouch();
}

void Flip(engine::Toggle& toggle) {
    toggle.SetOn(!toggle.IsOn());
}

} // namespace

// With a pointer nothing stays focused, but nav_last_focused is kept, so going back to keys
// resumes on that control if it is still listed.
void Options::onStyleChange(InputManager::ControllerStyle, InputManager::ControllerStyle) {
    if (UsesPointer()) {
        focus.Set(nullptr);
    }
    RebuildInputList(true);
}

void Options::RebuildInputList(bool focusOnLast) {
    nav_list.clear();
    left_nav_list.clear();
    if (languageDropdown->IsOpen()) {
        RebuildLanguageList();
        return;
    }

    left_nav_list = {gameplayBtn, audioBtn, videoBtn, creditsBtn, quitBtn, mainmenuBtn, abandonBtn};
    if (UsesPointer()) {
        pane = Column::Right;
        focusedAction = nullptr;
    }

    nav_list = PaneElements();
    // In the left column, focusOnLast leaves the focus as it is. Otherwise the focus returns to
    // the last action button, as after the credits, or else to the tab of the current state.
    if (pane == Column::Left) {
        if (!focusOnLast) {
            NavSetFocus(focusedAction ? focusedAction.Get() : CurrentTab(), Column::Left);
        }
    } else if (!nav_list.empty() && !UsesPointer()) {
        NavSetFocus(focusOnLast && Holds(nav_list, nav_last_focused) ? nav_last_focused : nav_list.front(),
                    Column::Right);
    }
}

void Options::RebuildLanguageList() {
    for (const engine::Node* entry : languageDropdown->Entries()) {
        nav_list.emplace_back(entry->Get<UISelectable>());
    }

    if (!UsesPointer()) {
        pane = Column::Right;
        // The locale's number serves as the index, so the entries must follow the order of LOCALE;
        // at() throws if there are too few.
        NavSetFocus(nav_list.at(static_cast<std::size_t>(CurrentLocale())), Column::Right);
    }
}

NavList Options::PaneElements() const {
    if (state == State::Gameplay) {
        // The bonuses are locked during a quest, so the focus skips them. The first element gets
        // the focus when there is none to resume.
        return IsOnQuest() ? NavList{language, battleAnimation, screenshake}
                           : NavList{language, bonusHealth, bonusGold, battleAnimation, screenshake};
    }
    if (state == State::Audio) {
        return {sfxVolume, musicVolume, bardVolume};
    }

    NavList elements;
    if (state == State::Video) {
        elements.assign(paperTypes.begin(), paperTypes.end());
        elements.insert(elements.end(), {journalSmall, journalLarge});
    }
    return elements;
}

UISelectable* Options::CurrentTab() const {
    if (state == State::Audio) {
        return audioBtn;
    }
    return state == State::Video ? videoBtn : gameplayBtn;
}

void Options::NavSetFocus(INavigable* nav, Column column) {
    if (nav == nullptr || !focus.Set(nav)) {
        return;
    }

    if (column == Column::Right) {
        ScrollTo(nav);
        nav_last_focused = nav;
    } else {
        FocusedOnLeft(nav);
    }
}

void Options::FocusedOnLeft(INavigable* nav) {
    // Must run in the same order as the array of tabs below: videoBtn has index 2, and Panes[2] is
    // Video.
    constexpr std::array Panes{State::Gameplay, State::Audio, State::Video};
    const int tab = IndexIn(std::array{gameplayBtn, audioBtn, videoBtn}, nav);
    focusedAction = tab < 0 ? nav : nullptr;

    // The wait lets the focus pass over a tab without opening it.
    if (tab >= 0) {
        delayedPaneSwitch.Stop();
        // Going from the Gameplay tab to Audio and back within 0.2 seconds stops the timer and, as
        // Gameplay is still the state, starts no other.
        if (const State wanted = Panes[tab]; wanted != state) {
            delayedPaneSwitch = After(PaneSwitchSeconds, [this, wanted] { next_state = wanted; });
        }
    }
}

void Options::ScrollTo(INavigable* nav) {
    if (const engine::Node* list = languageDropdown->OpenList()) {
        // Position 1 is the top and 0 the bottom: of five entries, the second gets 1 - 1/4 = 0.75.
        // The lower bound of 1 avoids a division by zero for a single entry.
        const auto last = static_cast<float>(std::max<std::size_t>(nav_list.size() - 1, 1));
        list->GetInChildren<engine::ScrollView>()->SetVerticalPosition(
            1.0f - static_cast<float>(IndexIn(nav_list, nav)) / last);
    } else if (const auto* element = dynamic_cast<const UISelectable*>(nav)) {
        scrollRect->SetVerticalPosition(element->layoutPosition.x);
    }
}

void Options::InputMove(engine::Vec2 nav_input) {
    if (state == State::Credits) {
        return;
    }

    const engine::Vec2 direction = SnappedToAxis(nav_input);
    if (direction == Leftwards && LeavesRightColumn()) {
        pane = Column::Left;
        NavSetFocus(CurrentTab(), pane);
    } else if (direction == Rightwards && pane == Column::Left) {
        EnterRightColumn();
    } else {
        const NavList& column = pane == Column::Left ? left_nav_list : nav_list;
        NavSetFocus(InputManager::NavFind(column, focus.Origin(), direction), pane);
    }
}

bool Options::LeavesRightColumn() const {
    // A paper has a left neighbour unless it starts a row: index 4 gives 4 % 3 = 1 and stays,
    // index 3 gives 0 and leaves. Other controls have index -1, and -1 % 3 is -1, so they leave
    // too, except journalLarge.
    const bool hasLeftNeighbour =
        IndexIn(paperTypes, focus.Get()) % PapersInRow > 0 || focus.Is(journalLarge);
    return pane == Column::Right && !languageDropdown->IsOpen() && !hasLeftNeighbour;
}

void Options::EnterRightColumn() {
    if (nav_list.empty()) {
        return;
    }

    pane = Column::Right;
    const bool resumes = Holds(nav_list, nav_last_focused) && nav_last_focused->IsActive();
    NavSetFocus(resumes ? nav_last_focused : nav_list.front(), pane);
}

void Options::InputButton(InputManager::Button btn) {
    if (btn == InputManager::Button::Context1 || btn == InputManager::Button::Context2) {
        InputSubmit();
    }
}

bool Options::InputSubmit() {
    if (state == State::Credits) {
        return false;
    }

    if (languageDropdown->IsOpen()) {
        languageDropdown->SetValue(std::max(IndexIn(nav_list, focus.Get()), 0));
        CloseLanguageList();
    } else if (pane == Column::Left) {
        SubmitOnLeft();
    } else {
        SubmitOnRight();
    }
    return true;
}

void Options::SubmitOnLeft() {
    if (focus.Is(creditsBtn)) {
        ShowCredits();
    } else if (focus.Is(quitBtn)) {
        Quit();
    } else if (focus.Is(mainmenuBtn)) {
        MainMenu();
    } else if (focus.Is(abandonBtn)) {
        AbandonQuest();
    } else {
        EnterRightColumn();
    }
}

void Options::SubmitOnRight() {
    if (focus.Is(language)) {
        languageDropdown->Show();
        RebuildInputList(false);
    } else if (focus.Is(bonusHealth) && !IsOnQuest()) {
        Flip(*bonusHealthToggle);
    } else if (focus.Is(bonusGold) && !IsOnQuest()) {
        Flip(*bonusGoldToggle);
    } else if (focus.Is(screenshake)) {
        Flip(*screenshakeToggle);
    } else if (focus.Is(journalSmall)) {
        journalSmallToggle->SetOn(true);
    } else if (focus.Is(journalLarge)) {
        journalLargeToggle->SetOn(true);
    } else if (const int paper = IndexIn(paperTypes, focus.Get()); paper >= 0) {
        SetPaperType(paper);
    } else if (auto* bars = dynamic_cast<VolumeBars*>(focus.Get())) {
        bars->ToggleMute();
    }
}

bool Options::InputCancel() {
    const bool listWasOpen = languageDropdown->IsOpen();
    if (listWasOpen) {
        CloseLanguageList();
    }
    return listWasOpen;
}

void Options::CloseLanguageList() {
    // Hidden first, because the rebuild looks at IsOpen. While the list was open, nav_last_focused
    // could point at one of its entries, so it is set to the language row for the rebuild to
    // focus.
    languageDropdown->Hide();
    nav_last_focused = language;
    RebuildInputList(true);
}

void Options::InputBump(float dir) {
    if (auto* bars = dynamic_cast<VolumeBars*>(focus.Get())) {
        if (dir > 0.0f) {
            bars->VolumeUp();
        } else if (dir < 0.0f) {
            bars->VolumeDown();
        }
    } else if (focus.Is(battleAnimation)) {
        const float speed = PlayerSettings()->BattleSpeed();
        // Only the sign of dir counts. Speed falls just while it is above one step, so 2 goes to 1
        // and 1 stays, which keeps it above zero; no upper limit is applied here. Nothing is
        // stored here either: OnBattleAnimationChange stores the slider's value.
        if (dir > 0.0f || (dir < 0.0f && speed > SpeedStep)) {
            battleAnimationSlider->SetValue(speed + glm::sign(dir) * SpeedStep);
        }
    }
}

} // namespace ostrel
