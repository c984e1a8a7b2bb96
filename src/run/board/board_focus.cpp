/*
 * Decides what can be selected on the map and in the hand, and moves the focus among it.
 * `RebuildInputList` fills `nav_list` with highlights, cells or cards, and the input handlers then
 * pick from that list. Focus changes go through `NavSetFocus`, which also remembers the last map
 * cell. The remembered cell and card let a later rebuild return to where the player was.
 */
#include "app/widgets/nav_focus.h"
#include "app/widgets/ui_selectable.h"
#include "content/card.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "presentation/cards/mono_card.h"
#include "run/board/common_dungeon_manager.h"

namespace ostrel {

namespace {

constexpr float MoveDeadZone = 0.35f;
constexpr float ScrollDeadZone = 0.1f;
constexpr float SketchSeconds = 0.3f;

// Each axis is judged alone and not rescaled: 0.08 becomes 0, while 0.5 stays 0.5.
float BeyondDeadZone(float value) {
    return std::abs(value) > ScrollDeadZone ? value : 0.0f;
}

INavigable* FirstOf(const NavList& navs) {
    return navs.empty() ? nullptr : navs.front().Get();
}

} // namespace

void CommonDungeonManager::NavSetFocus(INavigable* nav) {
    // Focusing the same thing twice must not repeat its focus and defocus calls.
    if (nav == nav_focused) {
        return;
    }

    if (nav_focused) {
        nav_focused->OnNavDefocus();
    }
    nav_focused = nav;
    if (nav == nullptr) {
        return;
    }

    nav->OnNavFocus();
    // Only cells move the map's focus and become the last map target; a focused card leaves both
    // alone.
    if (auto* cell = dynamic_cast<DungeonTile*>(nav)) {
        dungeonLayout->FocusOnTile(*cell, 1.0f, true);
        last_map_target = cell;
    }
}

void CommonDungeonManager::ClearNavList() {
    // A page opened over the map takes the panels of the cell under the pointer, or of the one tapped, with
    // it.
    DropMouseHover();
    hideTile();
    NavSetFocus(nullptr);
    nav_list.clear();
    // `last_map_target` is kept, so a rebuild with `focusOnLast` can still find its way back to
    // that cell.
    last_card_target = nullptr;
}

// Does nothing unless cards are being played. A monster or treasure interest offers cells even in
// hand mode. Old entries are not cleared here: apart from the tutorial's hand, which replaces the
// list, new ones are appended.
void CommonDungeonManager::RebuildInputList(InterestMode interest, bool focusOnLast, float minDist) {
    if (!IsPlayingCards()) {
        return;
    }

    if (interest == InterestMode::Highlights) {
        OfferHighlights(minDist);
    } else if (interest == InterestMode::Monster || interest == InterestMode::Treasure ||
               focusMode == FocusMode::Map) {
        OfferCells(interest, focusOnLast);
    } else if (focusMode == FocusMode::Hand) {
        OfferHand(focusOnLast);
    }
}

void CommonDungeonManager::OfferHighlights(float minDist) {
    const auto room = placing_card ? placing_card->DataAs<LayoutTile>() : nullptr;
    if (!room) {
        return;
    }

    const std::vector<DungeonTile*> cells = dungeonLayout->GetValidHighlights(room->tile.exits);
    nav_list.insert(nav_list.end(), cells.begin(), cells.end());

    const engine::Vec2 origin = last_map_target ? last_map_target->ScreenPosition() : engine::Vec3{};
    INavigable* nearest = InputManager::NavFind(nav_list, origin, {}, {.minDist = minDist});
    // With a pointer the nearest cell is only remembered, not focused. `NavSetFocus` does the
    // remembering in the other case.
    if (Input().IsMouseOrTouch()) {
        last_map_target = nearest;
    } else {
        NavSetFocus(nearest);
    }

    for (DungeonTile* cell : cells) {
        cell->SetHighlight(*room);
        cell->Draw(true, SketchSeconds);
    }
}

void CommonDungeonManager::OfferCells(InterestMode interest, bool focusOnLast) {
    const bool placing = interest == InterestMode::Monster || interest == InterestMode::Treasure;
    // Zero coordinates stand for no restriction. With `validPlacing` at (2, 1), only that cell can
    // be offered, and not even that one if the hero is on it.
    const bool anywhere = validPlacing == engine::Int2{};
    DungeonTile* heroTile = HeroTile();

    for (DungeonTile* cell : dungeonLayout->AllTiles()) {
        const bool allowed = !placing || (cell != heroTile && (anywhere || cell->coords() == validPlacing));
        if (allowed && cell->IsInteresting(interest)) {
            nav_list.emplace_back(cell);
            cell->ShowGuides(interest);
        }
    }

    // Nothing can be put there, but the stick must be able to cross it.
    if (heroTile != nullptr) {
        nav_list.emplace_back(heroTile);
    }

    if (!focusOnLast || !last_map_target) {
        return;
    }

    // The hero's cell is in the list only to be crossed, so it is not chosen here as the place to
    // return to; the nearest other cell is.
    if (Holds(nav_list, last_map_target) && last_map_target != heroTile) {
        NavSetFocus(last_map_target);
    } else {
        NavSetFocus(
            InputManager::NavFind(nav_list, last_map_target->ScreenPosition(), {}, {.ignores = {heroTile}}));
    }
}

void CommonDungeonManager::OfferHand(bool focusOnLast) {
    if (useTutorialNavsForHandNavRebuild) {
        nav_list = tutorial_nav_list;
        NavSetFocus(tutorial_nav_focused);
    } else {
        for (const auto& card : hand) {
            nav_list.emplace_back(card->ViewCard());
        }
    }

    if (!focusOnLast || hand.empty()) {
        return;
    }

    // A pointer needs no focused card, so this only sets a starting point when no card was
    // targeted before.
    if (Input().IsMouseOrTouch()) {
        if (!last_card_target) {
            nav_last_focused = unhighlightedSelect;
        }
        return;
    }

    const auto* last = last_card_target.As<MonoCard>();
    // The last card may have left the hand since, in which case the focus goes to
    // `unhighlightedSelect`.
    const bool stillHeld = last != nullptr && std::ranges::count(hand, last->CardObj()) > 0;
    NavSetFocus(stillHeld ? last_card_target.Get() : unhighlightedSelect.Get());
}

void CommonDungeonManager::CopyNavsForTutorial() {
    tutorial_nav_list = nav_list;
    tutorial_nav_focused = nav_focused;
}

INavigable* CommonDungeonManager::TutNavFocused() const {
    return tutorial_nav_focused ? tutorial_nav_focused.Get() : FirstOf(nav_list);
}

void CommonDungeonManager::InputMove(engine::Vec2 direction) {
    // With no real selection yet, any movement, even within the dead zone, lands on the first
    // entry. An empty list clears the focus.
    if (!nav_focused || nav_focused == unhighlightedSelect.Get() || nav_list.empty()) {
        NavSetFocus(FirstOf(nav_list));
        return;
    }

    // The length counts, not each axis: (0.3, 0.3) is about 0.42 and passes. This also keeps a
    // zero vector away from `normalize`.
    if (glm::length(direction) <= MoveDeadZone) {
        return;
    }

    if (INavigable* found =
            InputManager::NavFind(nav_list, nav_focused->ScreenPosition(), glm::normalize(direction))) {
        NavSetFocus(found);
    }
}

void CommonDungeonManager::InputRightStick(engine::Vec2 direction) {
    if (CanManuallyScroll()) {
        cam_scroll = {BeyondDeadZone(direction.x), BeyondDeadZone(direction.y)};
    }
}

bool CommonDungeonManager::InputCancel() {
    // A copy of the pointer, so that the card can still be focused after `CancelPlaying`.
    const std::shared_ptr<Card> card = placing_card;
    if (!card) {
        return false;
    }

    CancelPlaying();
    RebuildInputList(InterestMode::None, true, NavMinDistance);
    // Comes after the rebuild, which may have put the focus elsewhere: the player returns to the
    // card just taken back.
    NavSetFocus(card->ViewCard());
    return true;
}

// Submitting first starts playing the focused card and later, while placing, confirms the focused
// cell. The result tells whether there was anything to submit.
bool CommonDungeonManager::InputSubmit() {
    if (IsPlayingCards()) {
        MonoCard* view = placing_card ? nullptr : nav_focused.As<MonoCard>();
        if (view != nullptr) {
            // Raised only while `StartPlayCard` runs, which marks this play as begun by a submit.
            submit_placing = true;
            StartPlayCard(*view);
            submit_placing = false;
        }
        return view != nullptr;
    }

    DungeonTile* cell = IsPlacingCard() ? nav_focused.As<DungeonTile>() : nullptr;
    if (cell != nullptr) {
        placeCardSubmit(*cell);
    }
    return cell != nullptr;
}

void CommonDungeonManager::onStyleChange(ControllerStyle style, ControllerStyle) {
    if (style != ControllerStyle::Mouse) {
        DropMouseHover();
    }

    const bool byPointer = style == ControllerStyle::Mouse || style == ControllerStyle::Touch;
    // Mouse and touch count as one here, so changing between them alters nothing. Going over to a
    // pointer turns `detectPlacingFullClick` on; leaving it does not turn it off.
    if (IsPlacingCard() && mouse_placing != byPointer) {
        mouse_placing = byPointer;
        detectPlacingFullClick = detectPlacingFullClick || byPointer;
    }
}

} // namespace ostrel
