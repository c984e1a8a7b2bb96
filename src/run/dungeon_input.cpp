#include "app/project_settings.h"
#include "app/widgets/nav_focus.h"
#include "app/widgets/ui_selectable.h"
#include "content/card.h"
#include "content/locale/texts.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "interaction/audio/sound_manager.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "presentation/battle/favour.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_battle_card.h"
#include "presentation/cards/mono_card.h"
#include "run/card_presenter.h"
#include "run/dungeon_state_manager.h"
#include "run/hand_bar.h"

namespace ostrel {

namespace {

using Button = InputManager::Button;

constexpr float PreviewSeconds = 0.3f;
constexpr float CentreSeconds = 0.3f;
constexpr float LootHighlightDelay = 0.3f;

} // namespace

// STAND-IN
bool DungeonStateManager::IsSheetShowing() const {
    return false;
}

// STAND-IN
bool DungeonStateManager::IsChoosingLoot() const {
    return false;
}

bool DungeonStateManager::IsBoardCovered() const {
    const Platform platform = ProjectSettings::CurrentPlatform();
    return (platform == Platform::MOBILE || platform == Platform::TABLET) && IsSheetShowing();
}

void DungeonStateManager::ClearNavList() {
    CommonDungeonManager::ClearNavList();
    nav_last_focused = nullptr;
}

void DungeonStateManager::AddNav(INavigable* nav, bool andSelect) {
    nav_list.emplace_back(nav);
    if (andSelect && !Input().IsMouseOrTouch()) {
        NavSetFocus(nav);
    }
}

// STAND-IN
void DungeonStateManager::NavSetFocus(INavigable* nav) {
    CommonDungeonManager::NavSetFocus(nav);
}

// STAND-IN
void DungeonStateManager::LeaveFocus() {}

void DungeonStateManager::FocusCell(DungeonTile& cell) {
    if (!placing_card) {
        return;
    }

    if (&cell != HeroTile()) {
        PreviewOn(cell, PreviewSeconds);
    }
    cell.SetTempAge(SubTurn());
    RecheckPath();
}

// STAND-IN
void DungeonStateManager::FocusCard(MonoCard&) {}

void DungeonStateManager::RebuildInputList(InterestMode interest, bool focusOnLast, float minDist) {
    nav_list.clear();
    const CardPresenter& presenter = *handBar->presenter;

    if (state == State::FavourOpen) {
        for (const FavourEntry* slot : favour->Slots()) {
            AddNav(slot->Self().Get<UISelectable>(), nav_list.empty());
        }
    } else if (!presenter.presentCards->Self().IsActive()) {
        if (OfferPanel()) {
            return;
        }
    } else if (const NavList cards = presenter.presentCards->NavCards();
               presenter.IsWaiting() && !Input().IsMouseOrTouch() && cards.size() > 1) {
        OfferNavs(cards, Holds(cards, nav_last_focused) ? nav_last_focused : cards.front());
    }

    CommonDungeonManager::RebuildInputList(interest, focusOnLast, minDist);
}

/// Gives the focus list to the panel that lies over the map, if there is one.
// STAND-IN
bool DungeonStateManager::OfferPanel() {
    return false;
}

void DungeonStateManager::OfferNavs(const NavList& navs, INavigable* first) {
    nav_list = navs;

    if (Input().IsMouseOrTouch()) {
        nav_last_focused = first;
    } else {
        NavSetFocus(first);
    }
}

// STAND-IN
void DungeonStateManager::InputButton(Button) {}

void DungeonStateManager::SubmitFavour() {
    for (const FavourEntry* slot : favour->Slots()) {
        if (nav_focused == slot->Self().Get<UISelectable>() && slot->Data() && AttemptFavour(*slot->Data())) {
            UpdateFavour();
            favour->PunchSlot(slot->Index());
            return;
        }
    }
}

void DungeonStateManager::PressOnPresenter(Button btn) const {
    CardPresenter& presenter = *handBar->presenter;

    if (btn == Button::Submit && presenter.presentSubmitButton->Self().IsActive()) {
        presenter.PresentSubmit();
    } else if (btn == Button::Cancel && presenter.presentCancelButton->Self().IsActive()) {
        presenter.PresentCancel();
    }
}

void DungeonStateManager::PressOnBoard(Button btn) {
    MonoCard* view = nav_focused.As<MonoCard>();
    if (view == nullptr || !view->CardObj()) {
        return;
    }

    if ((btn == Button::Cancel || btn == Button::Context2) && state == State::PlayCards) {
        NavSetFocus(unhighlightedSelect);
    } else if (btn == Button::Context1 && !IsChoosingLoot() && view->CardObj()->type != CardType::TILE) {
        view->ToggleScoll(true);
    }
}

// STAND-IN
bool DungeonStateManager::InputSubmit() {
    return false;
}

// STAND-IN
bool DungeonStateManager::InputCancel() {
    return false;
}

// STAND-IN
void DungeonStateManager::ToggleSheet() {}

void DungeonStateManager::CloseFavour() {
    SetState(State::PlayCards);
    favour->Minimise();
}

void DungeonStateManager::toggleIdleFocus() {
    if (focusMode == FocusMode::Hand) {
        focusMode = FocusMode::Map;
        if (nav_focused.As<MonoCard>() != nullptr) {
            last_card_target = nullptr;
        }
    } else if (focusMode == FocusMode::Map) {
        focusMode = FocusMode::Hand;
        if (nav_focused.As<DungeonTile>() != nullptr) {
            last_map_target = nav_focused;
        }
    }

    handBar->examineRoomsPrompt->SetText(
        UIText(focusMode == FocusMode::Map ? "prompt_examine_cards" : "prompt_examine_rooms"));
    RebuildInputList(InterestMode::None, true, NavMinDistance);
}

void DungeonStateManager::InputBump(float dir) {
    if (state == State::Exiting) {
        return;
    }

    if (state == State::DeckDisplay) {
        InputBumpTrigger(dir);
    } else if (dir > 0.0f) {
        if (state == State::FavourOpen) {
            SetState(State::PlayCards, {.force = true});
        }
        ToggleSheet();
    } else if (dir < 0.0f && state == State::PlayCards && !IsSheetShowing()) {
        toggleIdleFocus();
    }
}

// STAND-IN
void DungeonStateManager::InputBumpTrigger(float) {}

// STAND-IN
void DungeonStateManager::InputTrigger(float) {}

// STAND-IN
void DungeonStateManager::onStyleChange(ControllerStyle, ControllerStyle) {}

void DungeonStateManager::FavourToggleOverride(bool enable) {
    favour_toggle_override_enable = enable;
    if (!enable) {
        favour->Minimise();
    }
}

void DungeonStateManager::ToggleFavour() {
    if (!favour->IsOpen() || !favour_toggle_override_enable) {
        favour->Toggle();
    }
}

void DungeonStateManager::StartEndTrun(float duration) {
    if (handBar->endturn_btn->Self().IsActive() && state == State::PlayCards && !Input().IsMouseOrTouch()) {
        handBar->StartHold(duration);
    }
}

void DungeonStateManager::CancelEndTrun() {
    if (!Input().IsMouseOrTouch()) {
        handBar->CancelHold();
    }
}

void DungeonStateManager::InputEndTurn() {
    if (!handBar->endturn_btn->Self().IsActive() || !handBar->IsHolding()) {
        return;
    }

    SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
    if (state == State::PlayCards && !placing_card) {
        SetState(State::EmptyHand);
    }
}

void DungeonStateManager::EndTurnSubmit() {
    if (state == State::PlayCards && !placing_card) {
        SoundManager::TriggerSFXEvent(SFXEventGeneral::ButtonDown);
        SetState(State::EmptyHand);
    }
}

// STAND-IN
void DungeonStateManager::ShowBattleDeck(const std::vector<SkillSet>&, bool, const std::string&) {}

// STAND-IN
void DungeonStateManager::ShowTraits(const std::vector<ICaroselItem*>&, const std::string&) {}

// STAND-IN
void DungeonStateManager::ActivateDeactivateDeckButton(bool) {}

// STAND-IN
void DungeonStateManager::ActivateDeactivateSkipButton(bool) {}

// STAND-IN
void DungeonStateManager::ActivateDeactivateEquipButton(bool) {}

} // namespace ostrel
