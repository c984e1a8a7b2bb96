/*
 * Turns controller, keyboard and pointer input into focus changes, card plays and favours on the
 * battle screen. RebuildInputList fills nav_list with either the favour options or the cards that
 * have a view, InputMove searches that list, and InputSubmit acts on an armed answer first and on
 * the focused entry after that. nav_last_focused outlives the focus itself, so that a player who
 * leaves the mouse or touch gets a starting point back. The list has to be cleared together with
 * both focus fields, or a later style change would return to an entry that is no longer listed.
 */
#include "presentation/battle/battle_canvas.h"

#include "app/game_manager.h"
#include "app/widgets/ui_selectable.h"
#include "battle/battle_manager.h"
#include "interaction/audio/sound_manager.h"
#include "interaction/tutorial/tutorial_run.h"
#include "presentation/battle/battle_entity_layout.h"
#include "presentation/battle/card_motion.h"
#include "presentation/battle/favour.h"
#include "presentation/cards/mono_battle_card.h"
#include "run/dungeon_state_manager.h"

namespace ostrel {

namespace {

using Style = InputManager::ControllerStyle;

constexpr float StickDeadZone = 0.5f;
constexpr float LeastFocusStep = 1.0f;

/// A little left of the middle, since the list ends with the monster's card.
std::size_t FirstFocus(std::size_t count) {
    // Integer division rounds down before the one is taken off: 5 entries give index 1, 6 give
    // index 2. An empty list also gives 0, so the caller must rule that out before indexing.
    return count < 3 ? 0 : count / 2 - 1;
}

} // namespace

bool BattleCanvas::IsTouch() const {
    return InputManager::Find()->IsTouch();
}

bool BattleCanvas::IsMouseOrTouch() const {
    return InputManager::Find()->IsMouseOrTouch();
}

void BattleCanvas::NavSetFocus(INavigable* nav) {
    // Clearing the focus leaves nav_last_focused alone, which is what lets InputStyleChanged
    // restore it.
    if (nav_focused.Set(nav) && nav != nullptr) {
        nav_last_focused = nav;
    }
}

void BattleCanvas::RebuildInputList(const BattleCardList& cards) {
    nav_list.clear();
    nav_last_focused = nullptr;

    // While a favour is being picked the cards passed in are ignored and only the slots can be
    // reached. front() needs at least one slot.
    if (bm->GetState() == BattleState::Favouring && choice == ChoiceState::None) {
        for (const FavourEntry* slot : favour->Slots()) {
            nav_list.emplace_back(slot->Self().Get<UISelectable>());
        }
        NavSetFocus(nav_list.front());
        return;
    }

    for (const BattleCardPtr& card : cards) {
        // Cards without a view are left out, so an index into nav_list need not match the card's
        // index in the hand.
        if (MonoBattleCard* view = ViewOf(card)) {
            nav_list.emplace_back(view);
            view->EnableHighlight(true);
            view->SetCanHighlight(true);
            view->ResetScaleOnHighlight();
        }
    }
    if (nav_list.empty()) {
        return;
    }

    INavigable* first = nav_list[FirstFocus(nav_list.size())];
    // With a pointer nothing is focused yet; the entry is only remembered for a later switch to a
    // controller.
    if (IsMouseOrTouch()) {
        nav_last_focused = first;
    } else {
        NavSetFocus(first);
    }
}

void BattleCanvas::ClearNavList() {
    // The member is emptied before the loop, so nothing that ClearCallbacks sets off can change
    // the list being walked.
    for (const engine::Ref<INavigable>& nav : std::exchange(nav_list, {})) {
        if (auto* card = nav.As<MonoBattleCard>()) {
            card->ClearCallbacks();
        }
    }

    nav_last_focused = nullptr;
    NavSetFocus(nullptr);
}

void BattleCanvas::AddNav(INavigable* nav, bool andSelect) {
    nav_list.emplace_back(nav);
    if (andSelect) {
        NavSetFocus(nav);
    }
}

void BattleCanvas::InputMove(engine::Vec2 dir) {
    if (nav_list.empty()) {
        NavSetFocus(nullptr);
        return;
    }
    // The dead zone also keeps a zero vector away from normalize. A push of (0.3, 0.3) has a
    // length of about 0.42 and is ignored; (0.4, 0.4) has about 0.57 and moves the focus.
    if (Focused() == nullptr || glm::length(dir) <= StickDeadZone) {
        return;
    }

    if (INavigable* next = InputManager::NavFind(nav_list, nav_focused.Origin(), glm::normalize(dir),
                                                 {.minDist = LeastFocusStep})) {
        NavSetFocus(next);
    }
}

void BattleCanvas::InputBump(float dir) {
    // Only the direction counts: -0.7 reaches the card as -1, and 0 stays 0. Focus on anything but
    // a card ignores the bump.
    if (auto* card = dynamic_cast<MonoBattleCard*>(Focused())) {
        card->ArrowPress(static_cast<int>(glm::sign(dir)));
    }
}

void BattleCanvas::InputStyleChanged(Style style, Style oldStyle) {
    // The dungeon does not listen while a battle is on, so the stage's hint is rewritten here.
    if (bm && bm->InTutorial()) {
        // The game manager, the dungeon and the running tutorial may each be absent, and then no
        // label is rewritten.
        const DungeonStateManager* run =
            GameManager::instance ? GameManager::instance->dungeon.Get() : nullptr;
        if (TutorialRun* tutorial = run ? run->RunningTutorial() : nullptr) {
            tutorial->SetLabelPrompt(style, {}, false, false);
        }
    }

    if (style == Style::Mouse) {
        NavSetFocus(nullptr);
        HideTraits();

        // Without its options listed, that state is a favour at work, which ends by itself.
        if (!nav_list.empty() && choice == ChoiceState::None) {
            LeaveFavouring();
        }
    } else if (style != Style::Touch && (oldStyle == Style::Touch || oldStyle == Style::Mouse) &&
               nav_last_focused) {
        // A change between two styles that are neither mouse nor touch does not come here, since
        // the focus was not dropped for them.
        NavSetFocus(nav_last_focused);
    }
}

void BattleCanvas::InputButton(InputManager::Button btn) {
    // In a tutorial the override flag alone decides, whoever's turn it is. Context2 is also let
    // through while favouring, so that the same button can leave that state again.
    const bool allOpen = bm->InTutorial() ? triat_toggle_override_enable : IsHeroToPlay();

    if (btn == InputManager::Button::Context2 && (allOpen || bm->GetState() == BattleState::Favouring)) {
        ToggleFavourState();
    } else if (btn == InputManager::Button::Context1 && allOpen) {
        CycleTraitViews();
    }
}

void BattleCanvas::ToggleFavourState() {
    if (favour->IsActive()) {
        bm->SetState(bm->GetState() == BattleState::Favouring ? BattleState::HeroPlay
                                                              : BattleState::Favouring);
    }
}

void BattleCanvas::LeaveFavouring() {
    if (bm->GetState() == BattleState::Favouring) {
        bm->SetState(BattleState::HeroPlay);
    }
}

void BattleCanvas::CycleTraitViews() {
    // Repeated presses go from nothing to traits, then to fountains, then back to nothing. Without
    // any fountain panel showingFountains stays false, so the press after the traits shows nothing
    // and the next one shows the traits again.
    if (showingFountains) {
        HideFountains();
    } else if (heroLayout->IsShowingTraits() || monsterLayout->IsShowingTraits()) {
        HideTraits();
        ShowFountains();
    } else {
        heroLayout->ShowTraits();
        monsterLayout->ShowTraits();
    }
}

void BattleCanvas::HideTraits() {
    heroLayout->HideTraits();
    monsterLayout->HideTraits();
}

void BattleCanvas::TraitToggleOverride(bool enable) {
    triat_toggle_override_enable = enable;
    if (!enable) {
        HideTraits();
    }
}

bool BattleCanvas::InputSubmit() {
    // The order matters: an armed answer takes the press even when a card has focus, and a favour
    // is tried only when neither applies.
    if (PresentSubmitCallback.IsArmed()) {
        PresentSubmit();
    } else if (auto* card = dynamic_cast<MonoBattleCard*>(Focused())) {
        card->OnSubmit();
        SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    } else if (bm->GetState() == BattleState::Favouring) {
        SubmitFavour();
    }
    return true;
}

void BattleCanvas::SubmitFavour() {
    // Focus is held as an INavigable, so it is cast across to the component to reach its node,
    // where the FavourEntry sits beside the listed UISelectable.
    const auto* focused = dynamic_cast<engine::Component*>(Focused());
    const FavourEntry* option = focused != nullptr ? focused->Self().Get<FavourEntry>() : nullptr;

    // AttemptFavour comes last in the condition, so it is not called for a slot that cannot be
    // used, and the slots are redrawn only when it succeeds.
    if (option != nullptr && option->IsInteractable() && bm->AttemptFavour(*option->Data())) {
        favour->Refresh();
        favour->PunchSlot(option->Index());
    }
}

bool BattleCanvas::InputCancel() {
    // True means the press was used up by an open choice. Leaving the favour state still returns
    // false.
    if (PresentCancelCallback.IsArmed()) {
        PresentCancel();
        return true;
    }

    LeaveFavouring();
    return false;
}

/// The rules add their handlers before the cards have arrived, and an early answer would wipe them out.
void BattleCanvas::Answer(engine::Event<>& answer) {
    if (choice == ChoiceState::Arriving) {
        return;
    }

    // The copy is needed because answer may be one of the two events cleared next. Clearing before
    // firing also means that handlers added while the answer runs are kept for the next choice.
    const engine::Event<> taken = answer; // NOLINT(performance-unnecessary-copy-initialization)
    PresentSubmitCallback.Clear();
    PresentCancelCallback.Clear();
    taken.Fire();
}

} // namespace ostrel
