/*
 * Decides what can be moved between on each home screen without a mouse, and which entry gets the
 * focus. RebuildInputList fills nav_list from NavsOfState and hands PreferredFocus's choice to
 * NavSetFocus, which scrolls some screens to it and remembers it. PreferredFocus and
 * FocusAfterMouse return to those remembered entries, such as last_map_adv or last_hero. Under
 * mouse or touch a rebuild sets no focus; onStyleChange can restore one when the player leaves the
 * mouse.
 */
#include "app/widgets/nav_focus.h"
#include "app/widgets/ui_selectable.h"
#include "content/locale/texts.h"
#include "engine/text/label.h"
#include "home/records/encyclopedia.h"
#include "home/records/gravestone.h"
#include "home/records/graveyard.h"
#include "home/records/trophy_room.h"
#include "home/screens/hero_customise.h"
#include "home/screens/hero_details.h"
#include "home/screens/map_adventure_btn.h"
#include "home/screens/ostrel_map.h"
#include "home/screens/ostrel_state_manager.h"
#include "home/screens/unlock_slot.h"
#include "home/screens/unlock_tree.h"
#include "home/screens/wendrake_list.h"
#include "interaction/tutorial/tutorial_run.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_card.h"

namespace ostrel {

namespace {

constexpr float CentreSeconds = 0.3f;
constexpr float PreviewDelay = 0.5f;
constexpr float PreviewSpeed = 2.0f;

/// A sheet's cards and then its traits, or nothing when it has no cards.
NavList NavsOf(const HeroDetails& sheet) {
    NavList navs = sheet.carosel->NavCards();
    // Adding the traits only after a card gives a filled list at least two entries, which lets
    // PreferredFocus take nav_list[1] for MonsterDetails.
    if (!navs.empty()) {
        navs.emplace_back(sheet.traitsSelectable.Get());
    }
    return navs;
}

} // namespace

// An empty result has a meaning: RebuildInputList then turns to the base class. States without a
// case end that way, and so does a details sheet without cards.
NavList OstrelStateManager::NavsOfState() const {
    NavList navs;

    switch (state) {
    case State::HeroCustomise:
        return heroCustomise->Navs();
    case State::Idle:
        if (focusMode != FocusMode::Map) {
            return {exploreBtn.Get(), ostrelopediaBtn.Get(), wendrakesBtn.Get(), expandBtn.Get()};
        }
        for (DungeonTile* cell : dungeonLayout->AllTiles()) {
            // parseWalls dresses highlight cells as walls, so only the others can take the focus.
            if (!cell->IsHighlight()) {
                navs.emplace_back(cell);
            }
        }
        return navs;
    case State::Map:
        return map->GetNavList();
    case State::Expand:
        for (UnlockSlot* slot : unlockTree->unlocks) {
            navs.emplace_back(slot);
        }
        return navs;
    case State::ExpandDetails:
        return unlockTree->carosel->NavCards();
    case State::ExpandDetailsExamine:
        return NavsOf(*unlockTree->classDetails);
    case State::Wendrakes:
        return wendrakeList->NavCards();
    case State::WendrakesDetails:
        return NavsOf(*wendrakeList->heroDetails);
    case State::Graveyard:
        return graveyard->Navs();
    case State::TrophyRoom:
        return trohpyroom->Navs();
    case State::Encyclopedia:
        return encyclopedia->GetNavs();
    case State::MonsterDetails:
        return NavsOf(*encyclopedia->monsterDetails);
    default:
        return navs;
    }
}

INavigable* OstrelStateManager::PreferredFocus(bool focusOnLast) const {
    if (nav_list.empty()) {
        return nullptr;
    }

    // A remembered entry counts only while the current list holds it; otherwise the first entry is
    // used, which exists because an empty list has already returned.
    const auto orFirst = [this](INavigable* last) {
        return Holds(nav_list, last) ? last : nav_list[0].Get();
    };

    switch (state) {
    case State::HeroCustomise:
        // Customising starts without a focus even though its list has entries.
        return nullptr;
    case State::Idle:
        return orFirst(nav_last_button);
    case State::Map:
        return orFirst(last_map_adv);
    case State::Expand:
        return orFirst(last_unlock_highlighted);
    case State::ExpandDetails:
        return unlockTree->carosel->FrontNav();
    case State::Wendrakes:
        return orFirst(last_hero);
    case State::Graveyard:
        return orFirst(nav_last_focused);
    case State::TrophyRoom:
        return orFirst(focusOnLast ? nav_last_focused.Get() : nullptr);
    case State::MonsterDetails:
        // With cards A and B the list is A, B, traits, and B is chosen; with A alone it is the
        // traits.
        return nav_list[1];
    default:
        return nav_list[0];
    }
}

void OstrelStateManager::RebuildInputList(InterestMode interest, bool focusOnLast, float minDist) {
    nav_list = NavsOfState();

    if (nav_list.empty()) {
        CommonDungeonManager::RebuildInputList(interest, focusOnLast, minDist);
    } else if (!Input().IsMouseOrTouch()) {
        NavSetFocus(PreferredFocus(focusOnLast));
    } else if (state == State::Idle && focusMode == FocusMode::Map) {
        // A mouse gets no focus, so the first cell is noted here for FocusAfterMouse to return
        // when another style takes over.
        nav_last_focused = nav_list.front();
        last_map_target = nav_list.front();
    }
}

void OstrelStateManager::ClearAndRebuildInput() {
    ClearNavList();
    RebuildInputList();
}

void OstrelStateManager::AddNav(INavigable* nav, bool andSelect) {
    nav_list.emplace_back(nav);
    if (andSelect && !Input().IsMouseOrTouch()) {
        NavSetFocus(nav);
    }
}

void OstrelStateManager::NavSetFocus(INavigable* nav) {
    // Stopped before anything else, so a preview still waiting can't run on after the focus has
    // moved.
    preview_loot_coro.Stop();
    const auto* card = dynamic_cast<MonoCardCommon*>(nav);

    if (state == State::Map) {
        map->CenterNav(nav);
    } else if (state == State::Graveyard && dynamic_cast<Gravestone*>(nav) != nullptr) {
        graveyard->CenterNav(nav);
    } else if (state == State::TrophyRoom) {
        trohpyroom->CenterNav(nav);
    } else if (state == State::ExpandDetails && card != nullptr) {
        unlockTree->carosel->CenterCard(card, CentreSeconds);
        preview_loot_coro = Start(previewLootCard(PreviewDelay));
    } else if (state == State::Wendrakes && card != nullptr) {
        last_hero = nav;
    } else if (state == State::MonsterDetails && card != nullptr) {
        encyclopedia->monsterDetails->carosel->CenterCard(card, CentreSeconds);
    }

    if (dynamic_cast<UnlockSlot*>(nav) != nullptr) {
        last_unlock_highlighted = nav;
    } else if (dynamic_cast<MapAdventureBtn*>(nav) != nullptr) {
        last_map_adv = nav;
    }

    CommonDungeonManager::NavSetFocus(nav);
    // Clearing the focus must not wipe the memory of where it was: onStyleChange clears it for the
    // mouse, and FocusAfterMouse later reads nav_last_focused for the trophy room.
    if (nav_focused) {
        nav_last_focused = nav_focused;
    }
}

engine::Sequence OstrelStateManager::previewLootCard(float delay) {
    co_await engine::Seconds(delay);

    // Read after the wait, so this is the card focused by then; a focus that isn't a MonoCard ends
    // the preview quietly.
    if (auto* card = nav_focused.As<MonoCard>()) {
        card->ScrollUp(PreviewSpeed, true);
    }
}

void OstrelStateManager::toggleIdleFocus() {
    if (focusMode != FocusMode::Map) {
        focusMode = FocusMode::Map;
        if (nav_focused.As<MonoCard>() != nullptr) {
            last_card_target = nullptr;
        }
    } else {
        focusMode = FocusMode::Hand;
        if (nav_focused.As<DungeonTile>() != nullptr) {
            last_map_target = nav_focused;
        }
    }

    // Both calls read focusMode, so they have to follow the switch above.
    setFocusString();
    RebuildInputList(InterestMode::None, true, NavMinDistance);
}

void OstrelStateManager::setFocusString() {
    examineToggle->Self().Parent()->SetActive(!Input().IsMouseOrTouch());
    examineToggle->SetText(UIText(focusMode == FocusMode::Map ? "prompt_buttons" : "prompt_examine_rooms"));
}

INavigable* OstrelStateManager::FocusAfterMouse() const {
    switch (state) {
    case State::Idle:
        return last_map_target;
    case State::TrophyRoom:
        return nav_last_focused;
    case State::Map:
    case State::Expand:
    case State::ExpandDetails:
    case State::Wendrakes:
    case State::ExpandDetailsExamine:
    case State::WendrakesDetails:
    case State::Encyclopedia:
        return PreferredFocus(true);
    default:
        return nullptr;
    }
}

void OstrelStateManager::onStyleChange(ControllerStyle style, ControllerStyle oldStyle) {
    // During a tutorial at most its prompt is updated; the focus stays put and the base class
    // isn't told.
    if (InTutorial()) {
        if (tutorial_run) {
            tutorial_run->SetLabelPrompt(style, {}, false, false);
        }
        return;
    }

    // Going to the mouse drops the focus, and coming from it may restore one. A change between two
    // other styles gives a null target and leaves the focus as it is.
    if (style == ControllerStyle::Mouse) {
        NavSetFocus(nullptr);
    } else if (INavigable* target = oldStyle == ControllerStyle::Mouse ? FocusAfterMouse() : nullptr) {
        NavSetFocus(target);
    }

    if (state == State::Idle) {
        setFocusString();
    }
    CommonDungeonManager::onStyleChange(style, oldStyle);
}

} // namespace ostrel
