/*
 * Turns button, bump, trigger and style-change input into actions for a dungeon run, choosing by
 * the current state and by what lies over the map. RebuildInputList fills nav_list for the panel
 * on top or hands over to the base class, and NavSetFocus moves the focus, undoing the old
 * target's effects before applying the new one's. nav_last_focused, last_map_target and
 * last_card_target remember where the focus has been. The submit and cancel handlers then act on
 * whatever nav_focused holds. Near the end come the ways to end a turn and the switches for the
 * buttons of the sheet and the loot panel.
 */
#include "app/project_settings.h"
#include "app/widgets/nav_focus.h"
#include "app/widgets/ui_selectable.h"
#include "content/card.h"
#include "content/locale/texts.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "interaction/audio/sound_manager.h"
#include "interaction/tutorial/tutorial_run.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "presentation/battle/favour.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_battle_card.h"
#include "presentation/cards/mono_card.h"
#include "run/card_presenter.h"
#include "run/dungeon_state_manager.h"
#include "run/hand_bar.h"
#include "run/loot/loot_selection.h"
#include "run/loot/skip_loot_button.h"
#include "run/objectives/gold_values.h"
#include "run/objectives/objective_column.h"
#include "run/sheet/character_sheet.h"
#include "run/sheet/dungeon_deck_display.h"
#include "run/summary/game_over_summary.h"

namespace ostrel {

namespace {

using Button = InputManager::Button;

constexpr float PreviewSeconds = 0.3f;
constexpr float CentreSeconds = 0.3f;
// The focus has to rest on a loot card this many seconds before it is highlighted, so moving
// quickly across the cards highlights none of them.
constexpr float LootHighlightDelay = 0.3f;

bool IsFaceButton(Button btn) {
    return btn == Button::Submit || btn == Button::Cancel || btn == Button::Context1 ||
           btn == Button::Context2;
}

bool IsPointer(InputManager::ControllerStyle style) {
    return style == InputManager::ControllerStyle::Mouse || style == InputManager::ControllerStyle::Touch;
}

} // namespace

bool DungeonStateManager::IsSheetShowing() const {
    return charsheet && charsheet->Showing();
}

bool DungeonStateManager::IsChoosingLoot() const {
    return lootSelection && lootSelection->InLootSelection();
}

// The sheet counts as covering the board on phones and tablets only; elsewhere the map stays
// usable beside it.
bool DungeonStateManager::IsBoardCovered() const {
    const Platform platform = ProjectSettings::CurrentPlatform();
    return (platform == Platform::MOBILE || platform == Platform::TABLET) && IsSheetShowing();
}

void DungeonStateManager::ClearNavList() {
    CommonDungeonManager::ClearNavList();
    // Forgetting the last focus as well stops a later rebuild from treating an entry of the
    // discarded list as the place to return to.
    nav_last_focused = nullptr;
}

void DungeonStateManager::AddNav(INavigable* nav, bool andSelect) {
    nav_list.emplace_back(nav);
    // With mouse or touch the entry is listed but not focused, whatever andSelect says.
    if (andSelect && !Input().IsMouseOrTouch()) {
        NavSetFocus(nav);
    }
}

void DungeonStateManager::NavSetFocus(INavigable* nav) {
    // The idle clock restarts even if the focus stays where it is, as the request itself counts as
    // activity.
    last_idle = engine::Now();
    if (nav == nav_focused) {
        return;
    }

    // This must come before the base call, because LeaveFocus reads nav_focused as the target
    // being left.
    LeaveFocus();
    CommonDungeonManager::NavSetFocus(nav);
    if (!nav_focused) {
        return;
    }

    // Reached only with a real target, so clearing the focus with null keeps the previous entry in
    // nav_last_focused.
    nav_last_focused = nav_focused;
    if (auto* cell = nav_focused.As<DungeonTile>()) {
        FocusCell(*cell);
    } else if (auto* view = nav_focused.As<MonoCard>()) {
        FocusCard(*view);
    } else if (auto* shown = nav_focused.As<MonoBattleCard>();
               shown != nullptr && state == State::DeckDisplay) {
        deckDisplay->carousel->CenterCard(shown, CentreSeconds);
    }
}

void DungeonStateManager::LeaveFocus() {
    if (IsChoosingLoot()) {
        // Cancels a highlight that is still waiting out its delay; otherwise the card just left
        // would light up after the focus had moved on.
        loot_selection_coro.Stop();
    }

    if (auto* last = last_map_target.As<DungeonTile>(); last != nullptr && nav_focused.As<DungeonTile>()) {
        last->ClearTemps();
    }

    MonoCard* view = nav_focused.As<MonoCard>();
    if (view == nullptr || !view->CardObj()) {
        return;
    }

    if (IsChoosingLoot()) {
        lootSelection->CardUnhighlighted(*view->CardObj());
    } else {
        view->ToggleScoll(true);
    }
}

void DungeonStateManager::FocusCell(DungeonTile& cell) {
    // Tiles react to the focus only while a card is being placed; at other times focusing one
    // changes nothing here.
    if (!placing_card) {
        return;
    }

    // The hero's own tile gets no preview, but it still takes the temporary age and has the path
    // checked again.
    if (&cell != HeroTile()) {
        PreviewOn(cell, PreviewSeconds);
    }
    cell.SetTempAge(SubTurn());
    RecheckPath();
}

void DungeonStateManager::FocusCard(MonoCard& view) {
    view.ToggleScoll(true);

    if (IsChoosingLoot()) {
        // The lambda captures the card's shared pointer and not the view, so the card stays alive
        // until the delay has run. LeaveFocus stops this coroutine if the focus moves first.
        loot_selection_coro = After(LootHighlightDelay,
                                    [this, card = view.CardObj()] { lootSelection->CardHighlighted(*card); });
    } else {
        last_card_target = &view;
    }
}

// Clears the list, then fills it by priority: favour slots, then a panel over the map if no cards
// are being presented, then the presented cards. Unless a panel takes over, the base version runs
// last and receives whatever was put in the list.
void DungeonStateManager::RebuildInputList(InterestMode interest, bool focusOnLast, float minDist) {
    nav_list.clear();
    const CardPresenter& presenter = *handBar->presenter;

    if (state == State::FavourOpen) {
        for (const FavourEntry* slot : favour->Slots()) {
            // The empty() test is evaluated before AddNav appends, so it is true for the first
            // slot alone and that slot gets the focus.
            AddNav(slot->Self().Get<UISelectable>(), nav_list.empty());
        }
    } else if (!presenter.presentCards->Self().IsActive()) {
        if (OfferPanel()) {
            // The panel owns the whole list now; going on to the base version would let it work on
            // the list as well.
            return;
        }
    } else if (const NavList cards = presenter.presentCards->NavCards();
               presenter.IsWaiting() && !Input().IsMouseOrTouch() && cards.size() > 1) {
        // Keeps the player's place if the last focused card is still on offer, and otherwise
        // starts at the first. The size check above means that front() has an element to return.
        OfferNavs(cards, Holds(cards, nav_last_focused) ? nav_last_focused : cards.front());
    }

    CommonDungeonManager::RebuildInputList(interest, focusOnLast, minDist);
}

/// Gives the focus list to the panel that lies over the map, if there is one.
bool DungeonStateManager::OfferPanel() {
    // The checks run in order of precedence: loot first, then the deck, the summary and last the
    // sheet. A true result tells RebuildInputList to stop.
    if (IsChoosingLoot()) {
        NavList navs;
        for (const auto& card : lootSelection->Cards()) {
            navs.emplace_back(card->ViewCard());
        }
        navs.emplace_back(lootSelection->skipButton);
        // The focus starts on unhighlightedSelect and not on the first card of the list.
        OfferNavs(navs, unhighlightedSelect);
        return true;
    }

    if (deckDisplay && deckDisplay->Showing()) {
        OfferNavs(deckDisplay->carousel->NavCards(), deckDisplay->carousel->FrontNav());
        return true;
    }

    const bool summaryShows = gameover_summary && gameover_summary->IsShowing();
    NavList navs;
    if (summaryShows) {
        navs = gameover_summary->Navs();
    } else if (IsSheetShowing() && Input().CurrentStyle() != ControllerStyle::Mouse) {
        navs = charsheet->GetNavigables();
    }

    if (!navs.empty()) {
        OfferNavs(navs, navs.front());
    }
    // A showing summary claims the list even when it has no entries, while a sheet without entries
    // returns false and lets the rebuild carry on.
    return summaryShows || !navs.empty();
}

void DungeonStateManager::OfferNavs(const NavList& navs, INavigable* first) {
    nav_list = navs;

    if (Input().IsMouseOrTouch()) {
        // A pointer needs no visible focus, so the entry is only remembered and neither LeaveFocus
        // nor the enter steps run.
        nav_last_focused = first;
    } else {
        NavSetFocus(first);
    }
}

// Each press goes to one branch at most, and the order decides which. The sheet takes presses only
// after the special states are ruled out and while its deck button is enabled; with that button
// disabled they go on to the board.
void DungeonStateManager::InputButton(Button btn) {
    if (state == State::FavourOpen) {
        if (btn == Button::Submit) {
            SubmitFavour();
        }
    } else if (state == State::GameOver) {
        if (IsFaceButton(btn) && gameover_summary) {
            gameover_summary->Close();
        }
    } else if (state == State::DeckDisplay) {
        // Cancel is left out because InputCancel hides the deck itself.
        if (IsFaceButton(btn) && btn != Button::Cancel) {
            deckDisplay->Hide();
        }
    } else if (state == State::Favouring) {
        PressOnPresenter(btn);
    } else if (IsSheetShowing() && deckButtonEnabled) {
        if (btn == Button::Submit) {
            charsheet->SubmitOn(nav_focused);
        }
    } else {
        PressOnBoard(btn);
    }
}

void DungeonStateManager::SubmitFavour() {
    for (const FavourEntry* slot : favour->Slots()) {
        // The order of the tests matters: the slot must have the focus and hold data before the
        // data is dereferenced, and AttemptFavour runs last because it is the actual attempt. If
        // it is refused, nothing is refreshed or punched.
        if (nav_focused == slot->Self().Get<UISelectable>() && slot->Data() && AttemptFavour(*slot->Data())) {
            UpdateFavour();
            favour->PunchSlot(slot->Index());
            return;
        }
    }
}

// A press works only while the matching on-screen button is active, so keys can't submit or cancel
// something the presenter isn't offering.
void DungeonStateManager::PressOnPresenter(Button btn) const {
    CardPresenter& presenter = *handBar->presenter;

    if (btn == Button::Submit && presenter.presentSubmitButton->Self().IsActive()) {
        presenter.PresentSubmit();
    } else if (btn == Button::Cancel && presenter.presentCancelButton->Self().IsActive()) {
        presenter.PresentCancel();
    }
}

// Applies to a focused card with a card object behind it; with the focus on a tile or on nothing,
// the press is ignored.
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

bool DungeonStateManager::InputSubmit() {
    if (HasEnded()) {
        // Once the run has ended, submit can do no more than close the summary, and it returns
        // false if there is none to close.
        const bool closes = state == State::GameOver && gameover_summary;
        if (closes) {
            gameover_summary->Close();
        }
        return closes;
    }

    if (!IsChoosingLoot()) {
        return CommonDungeonManager::InputSubmit();
    }

    if (const auto* view = nav_focused.As<MonoCard>()) {
        const std::shared_ptr<Card> card = view->CardObj();
        if (card->IsSubmitDisabled()) {
            return false;
        }
        lootSelection->SelectCard(*card);
        return true;
    }

    // During loot a focus that is not a card counts as skipping; with no focus at all the press
    // does nothing.
    const bool skips = nav_focused;
    if (skips) {
        lootSelection->OnSkip();
    }
    return skips;
}

// Backs out one step per press, trying the map focus, the sheet, the favour and the deck before
// the base class. Closing the sheet or the favour returns false even though something happened, so
// a caller can't read false as "nothing was done".
bool DungeonStateManager::InputCancel() {
    if (state == State::PlayCards && focusMode == FocusMode::Map) {
        toggleIdleFocus();
        return true;
    }

    if (state == State::PlayCards && IsSheetShowing()) {
        ToggleSheet();
        return false;
    }

    // While the override is on, cancel can't close the favour and falls through to the checks
    // below.
    if (state == State::FavourOpen && !favour_toggle_override_enable) {
        CloseFavour();
        return false;
    }

    if (state == State::DeckDisplay) {
        deckDisplay->Hide();
        return true;
    }
    return state != State::Exiting && CommonDungeonManager::InputCancel();
}

void DungeonStateManager::ToggleSheet() {
    if (charsheet) {
        charsheet->Toggle();
    }
    // The sheet's entries come and go with it, so the list is rebuilt. While a card is being
    // placed or loot chosen, the current list and focus are left alone.
    if (!placing_card && !IsChoosingLoot()) {
        RebuildInputList(InterestMode::None, true, NavMinDistance);
    }
}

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
            // Remembers the tile being left, so the map side still has a target after the hand
            // takes over.
            last_map_target = nav_focused;
        }
    }

    // The prompt names the mode that the next toggle leads to: in Map mode it offers to examine
    // the cards, in Hand mode the rooms.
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
            // Leaves the favour state by force before the sheet is toggled, so both are not open
            // in state at once.
            SetState(State::PlayCards, {.force = true});
        }
        ToggleSheet();
    } else if (dir < 0.0f && state == State::PlayCards && !IsSheetShowing()) {
        toggleIdleFocus();
    }
}

void DungeonStateManager::InputBumpTrigger(float dir) {
    if (deckDisplay->carousel->Count() > 0) {
        // Only the sign of dir counts: -0.2 moves one step left, 0.7 one step right, and 0 also
        // moves right. An empty carousel ignores the call.
        InputMove({dir < 0.0f ? -1.0f : 1.0f, 0.0f});
    }
}

void DungeonStateManager::InputTrigger(float dir) {
    if (state == State::Exiting) {
        return;
    }

    if (state == State::DeckDisplay) {
        InputBumpTrigger(dir);
    } else if (dir < 0.0f) {
        if (GoldValues* label = objectives->Gold()) {
            label->ToggleTooltip();
        }
    } else if (dir > 0.0f) {
        // In PlayCards the favour opens unless a card is being placed; in other states it opens
        // only under the override. With the override on and the favour already open, this branch
        // is taken again, so the trigger does not reach CloseFavour.
        if (state == State::PlayCards ? !placing_card : favour_toggle_override_enable) {
            SetState(State::FavourOpen);
        } else if (state == State::FavourOpen) {
            CloseFavour();
        }
    }
}

// During the tutorial only its prompt is updated, and the return skips the base handler too.
// Otherwise, moving from keys or a pad to a pointer drops the focus, and moving back rebuilds the
// list to give the player one again.
void DungeonStateManager::onStyleChange(ControllerStyle style, ControllerStyle oldStyle) {
    if (InTutorial()) {
        if (tutorial_run) {
            tutorial_run->SetLabelPrompt(style, {}, false, false);
        }
        return;
    }

    if (style == ControllerStyle::Mouse || (style == ControllerStyle::Touch && !IsPointer(oldStyle))) {
        NavSetFocus(nullptr);
        handBar->presenter->ShowSubmitForKeys(false);
        if (state == State::FavourOpen) {
            SetState(State::PlayCards);
        }
    } else if (IsPointer(oldStyle)) {
        RebuildInputList(InterestMode::None, true, NavMinDistance);
        handBar->presenter->ShowSubmitForKeys(true);
        if (state == State::DeckDisplay) {
            // If the rebuild has already focused the front item, NavSetFocus sees the same target
            // and returns early.
            NavSetFocus(deckDisplay->carousel->FrontNav());
        }
    }

    CommonDungeonManager::onStyleChange(style, oldStyle);
}

void DungeonStateManager::FavourToggleOverride(bool enable) {
    favour_toggle_override_enable = enable;
    if (!enable) {
        favour->Minimise();
    }
}

void DungeonStateManager::ToggleFavour() {
    // Under the override an open favour stays open, so this call can only open it;
    // FavourToggleOverride(false) is what minimises it.
    if (!favour->IsOpen() || !favour_toggle_override_enable) {
        favour->Toggle();
    }
}

// Only keys and pad buttons hold the turn's end, and these count as touch: the style is not asked.
void DungeonStateManager::StartEndTrun(float duration) {
    if (handBar->endturn_btn->Self().IsActive() && state == State::PlayCards) {
        handBar->StartHold(duration);
    }
}

void DungeonStateManager::CancelEndTrun() {
    handBar->CancelHold();
}

// Finishes a hold begun by StartEndTrun, so it does nothing unless the hold is still running. The
// sound plays even if the state then refuses to end the turn, whereas EndTurnSubmit needs no hold
// and is silent when refused.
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

void DungeonStateManager::ShowBattleDeck(const std::vector<SkillSet>& skillOrder, bool basic,
                                         const std::string& label) {
    // Its veil covers the map, beside the sheet that it opens from.
    ClearNavList();
    // DeckDisplay is the state that makes NavSetFocus centre cards and makes bumps and triggers
    // step through the carousel.
    SetState(State::DeckDisplay);
    // Both handlers are in place before Show is called, so neither completion can be missed. The
    // list emptied above is filled again only once the deck has finished opening.
    deckDisplay->onHideComplete.Add(this, [this] { SetState(State::PlayCards); });
    deckDisplay->onShowComplete.Add(this,
                                    [this] { RebuildInputList(InterestMode::None, false, NavMinDistance); });
    deckDisplay->Show(hero, skillOrder, basic, label);
}

void DungeonStateManager::ShowTraits(const std::vector<ICaroselItem*>& traits, const std::string& label) {
    deckDisplay->Show(traits, label);
}

void DungeonStateManager::ActivateDeactivateDeckButton(bool active) {
    // InputButton reads this flag too, so it decides whether presses go to the sheet, not just how
    // the button looks. charsheet must exist before this is called.
    deckButtonEnabled = active;
    charsheet->deckButtonSelectable->Self().Parent()->Get<engine::Button>()->SetInteractable(active);
    ActivateButtonVisuals(charsheet->deckButtonImage, active);
}

void DungeonStateManager::ActivateDeactivateSkipButton(bool active) {
    const SkipLootButton& skip = *lootSelection->skipButton;
    skip.Self().GetInChildren<engine::Button>()->SetInteractable(active);
    ActivateButtonVisuals(skip.buttonSprite, active);
    ActivateButtonVisuals(skip.treasureSprite, active);
}

void DungeonStateManager::ActivateDeactivateEquipButton(bool active) {
    lootSelection->equipButton->SetInteractable(active);
}

} // namespace ostrel
