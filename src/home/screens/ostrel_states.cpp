/*
 * Carries out what the home screen does on reaching a state. EnterState picks the action for the
 * present state; an action either opens a panel or asks for the next state through SetState, and
 * those requests are carried out in a later step, not inside the action. A visit runs from Setup
 * through journal, missing rooms, hires and unlocks to Idle, and the close callbacks of poster and
 * splash lead back into that chain. Several actions read prev_state to tell a fresh entry from a
 * return out of HeroCustomise.
 */
#include "app/prefab_cache.h"
#include "app/title/credits.h"
#include "content/card.h"
#include "content/hero.h"
#include "content/hero_data.h"
#include "content/hero_views.h"
#include "content/quests/quest_manager.h"
#include "content/quests/region_data.h"
#include "content/records/class_data.h"
#include "engine/scene/world.h"
#include "home/model/ostrel.h"
#include "home/records/encyclopedia.h"
#include "home/records/graveyard.h"
#include "home/records/trophy_room.h"
#include "home/screens/hero_customise.h"
#include "home/screens/hire_poster.h"
#include "home/screens/new_hire_needed.h"
#include "home/screens/ostrel_map.h"
#include "home/screens/ostrel_map_quest.h"
#include "home/screens/ostrel_state_manager.h"
#include "home/screens/ostrel_unlock_splash.h"
#include "home/screens/unlock_tree.h"
#include "home/screens/wendrake_list.h"
#include "map/dungeon_layout.h"
#include "presentation/cards/mono_card.h"

namespace ostrel {

void OstrelStateManager::EnterState() {
    switch (state) {
    case State::Setup:
        return EnterSetup();
    case State::CheckJournal:
        return EnterCheckJournal();
    case State::MissingRooms:
        return EnterMissingRooms();
    case State::CheckPlayCards:
        return SetState(hand.empty() ? State::CheckHires : State::PlayCards);
    case State::PlayCards:
        return EnterPlayCards();
    case State::CheckHires:
        return EnterCheckHires();
    case State::HirePoster:
        return EnterHirePoster();
    case State::NoHeroes:
        return EnterNoHeroes();
    case State::CheckOstrelUnlocks:
        return EnterCheckOstrelUnlocks();
    case State::HeroCustomise:
        return EnterHeroCustomise();
    case State::Idle:
        return EnterIdle();
    case State::Map:
        return EnterMap();
    case State::MapAdventure:
        return EnterMapAdventure();
    case State::Expand:
    case State::ExpandDetails:
    case State::ExpandDetailsExamine:
        return EnterUnlockTree();
    case State::Wendrakes:
        return EnterWendrakes();
    case State::WendrakesDetails:
        return EnterWendrakesDetails();
    case State::Graveyard:
        return EnterGraveyard();
    case State::TrophyRoom:
        return EnterTrophyRoom();
    case State::Encyclopedia:
        return EnterEncyclopedia();
    case State::Credits:
        return EnterCredits();
    // PlayingCard and Exiting are among the states that land here: reaching them runs no entry
    // action.
    default:
        return;
    }
}

void OstrelStateManager::EnterSetup() {
    HideButtons(0.0f);
    advance_lock = true;
    // Subscribed before the layout is handed over, so that a layout completing within that call
    // would still be noticed.
    dungeonLayout->initLayoutComplete.Add(this, &OstrelStateManager::initLayoutComplete);
    dungeonLayout->SetOstrel(ostrel->layout);
    KeepRoomTooltipsClear();
    // This only records the request, so the encyclopedia, the map and journalPages below are
    // filled before CheckJournal runs.
    SetState(State::CheckJournal);

    encyclopedia->SetUp(ostrel->discoveredMonsters, ostrel->skillLevelsReached);
    map->SetOstrel(ostrel);

    for (const int id : ostrel->CompleteQuests()) {
        const int page = GameManager::instance->Quests()->getAdventureByIndex(id)->journalPageOnCompletion;
        // A negative page means that the quest has none. The list already starts with page 0, so
        // completed quests with pages -1 and 4 leave 0, 4.
        if (page >= 0) {
            journalPages.push_back(page);
        }
    }
}

// Takes pages off the front until one is unseen, and opens that one without requesting a state, so
// the chain pauses while the journal is up. With 0, 4, 7 queued and 0 already seen, 0 is dropped,
// 4 opens and 7 stays queued for the next entry.
void OstrelStateManager::EnterCheckJournal() {
    while (!journalPages.empty()) {
        const int page = journalPages.front();
        journalPages.erase(journalPages.begin());
        if (!ostrel->HasSeenJournalPage(page)) {
            OpenJournal(page, false);
            return;
        }
    }
    SetState(State::MissingRooms);
}

void OstrelStateManager::EnterMissingRooms() {
    const auto rooms = ostrel->GetMissingRooms();
    dealRoomCards(rooms);
    SetState(rooms.empty() ? State::CheckHires : State::CheckPlayCards);
}

void OstrelStateManager::EnterPlayCards() {
    ClearNavList();
    // The code below takes hand.front(), which needs at least one card.
    if (hand.empty()) {
        SetState(State::CheckHires);
        return;
    }

    SetHandPlayable();
    nav_list.emplace_back(hand.front()->ViewCard());
    NavSetFocus(nav_list.front());
}

// Decides what the hiring step still has to show. The poster and the no-heroes splash both come
// back here when closed, so hires appear one poster at a time until HireWendrakes returns null and
// no upgrade is left.
void OstrelStateManager::EnterCheckHires() {
    lastHire = ostrel->HireWendrakes();

    // Without the flag, an empty house would send the splash and this check round in a circle.
    if (ostrel->wendrakes.empty() && !showedNoHeroes) {
        SetState(State::NoHeroes);
    } else if (lastHire || !upgradedHeroes.empty()) {
        SetState(State::HirePoster);
    } else {
        // The exchange empties the field, so the notice for a class is shown once.
        if (const auto needed = std::exchange(ostrel->newHireNeededClass, std::nullopt)) {
            newHireNeeded->Show(needed->Text());
        }
        SetState(State::CheckOstrelUnlocks);
    }
}

void OstrelStateManager::EnterHirePoster() {
    if (!lastHire && upgradedHeroes.empty()) {
        SetState(State::CheckHires);
        return;
    }

    ClearNavList();
    // The poster is still set up from before the customise panel opened; going on would add its
    // close handler a second time.
    if (prev_state == State::HeroCustomise) {
        return;
    }

    const bool upgraded = !lastHire;
    const bool newClass = lastHire && ostrel->DeadClassCount(lastHire->classData()->className.text) == 0;
    if (upgraded) {
        // Keeping the upgraded hero in lastHire lets the guard at the top pass when this state is
        // entered again from HeroCustomise, by which time upgradedHeroes is empty.
        lastHire = upgradedHeroes.front();
    } else if (newClass) {
        ostrel->lastWendrake = lastHire->heroData()->IdName();
    }
    // Must be emptied before CheckHires runs again, or the same upgrade would bring the poster
    // back. Only the first upgraded hero gets one.
    upgradedHeroes.clear();

    HideButtons(ButtonSeconds);
    hirePoster->SetHero(lastHire->heroData(), newClass, upgraded);
    hirePoster->CloseCallback.Add(this, [this] {
        lastHire = nullptr;
        populateWendrakes();
        SetState(State::CheckHires);
    });
    hirePoster->Show();
}

void OstrelStateManager::EnterNoHeroes() {
    if (!ostrel->wendrakes.empty() || showedNoHeroes) {
        SetState(State::CheckHires);
        return;
    }

    ClearNavList();
    ostrelUnlockSplash->NoHeroes();
    // The splash clears its callback after firing, so the handler has to be added for each
    // showing. The flag is set here, before CheckHires looks at it.
    ostrelUnlockSplash->CloseCallback.Add(this, [this] {
        lastHire = nullptr;
        showedNoHeroes = true;
        SetState(State::CheckHires);
    });
    ostrelUnlockSplash->Show();
}

void OstrelStateManager::EnterCheckOstrelUnlocks() {
    if (!lastOstrelUnlock) {
        SetState(State::Idle);
        return;
    }

    ostrelUnlockSplash->SetUnlock(*lastOstrelUnlock);
    ostrelUnlockSplash->CloseCallback.Add(this, [this] {
        // Forgetting the purchase keeps a later pass through this state from announcing it again.
        lastOstrelUnlock.reset();
        SetState(State::Idle);
    });
    ostrelUnlockSplash->Show();
}

// Closing comes in two parts: CustomiseClosed refreshes whatever showed the hero, then
// CustomiseCloseComplete returns to the earlier state. Both rely on prev_state, so no other state
// may be entered while the panel is open.
void OstrelStateManager::EnterHeroCustomise() {
    ClearNavList();
    HideButtons(ButtonSeconds);
    heroCustomise->OnCloseCallback.Add(this, &OstrelStateManager::CustomiseClosed);
    heroCustomise->CloseCompleteCallback.Add(this, &OstrelStateManager::CustomiseCloseComplete);
    if (prev_state == State::WendrakesDetails) {
        wendrakeList->Customising();
    }

    heroCustomise->SetHero(customising_hero);
    heroCustomise->Show(hideBackgroundInCustomise);
    RebuildInputList();
}

void OstrelStateManager::CustomiseClosed() {
    if (prev_state == State::WendrakesDetails) {
        wendrakeList->CustomiseClosed();
        wendrakeList->RefreshCards();
        // The same heroes also stand in their rooms, and those views need the new look too.
        for (const auto& resident : heroes) {
            resident->DungeonView()->refreshHero();
        }
    } else if (prev_state == State::HirePoster) {
        hirePoster->RefreshHero();
    }
    ostrel->TrySave(true);
}

void OstrelStateManager::CustomiseCloseComplete() {
    customising_hero = nullptr;
    PreviousState();
    hirePoster->CustomiseCloseComplete();
}

// Every return to rest passes through here, so it also saves what the visit or a panel has changed
// and restarts the idle time.
void OstrelStateManager::EnterIdle() {
    last_idle = engine::Now();
    Save();
    ShowButtons(ButtonSeconds);
    setFocusString();
    ClearAndRebuildInput();
}

void OstrelStateManager::EnterMap() {
    // The map can still be showing on entry; its cards are then kept as they are.
    if (!map->IsShowing()) {
        map->PopulateCards();
    }

    ClearNavList();
    // The exchange hands over the adventures to reveal and empties the list, so they are revealed
    // once. The focus list is built here only if Show returns true.
    if (map->Show(std::exchange(ostrel->mapAdventuresToReveal, {}))) {
        RebuildInputList();
    }
    MapOpenCallback.TakeAndFire();
}

void OstrelStateManager::EnterMapAdventure() {
    AdventureOpenCallback.TakeAndFire();
    ClearNavList();
    if (const OstrelMapQuest* row = map->CurrentQuestRow()) {
        // With no hero left the button is inactive, in line with EnterDungeon, which does nothing
        // without one.
        ActivateDeactivateButton(*row->enterBtn, "Adventure.enter", !ostrel->wendrakes.empty());
    }
}

// Serves three states, but only Expand opens the tree. The focus list is left empty here because
// UnlockInput rebuilds it when the clip ends.
void OstrelStateManager::EnterUnlockTree() {
    if (state == State::Expand) {
        unlockTree->Show();
    }
    ClearNavList();
    LockInput();
}

void OstrelStateManager::EnterWendrakes() {
    ClearNavList();
    LockInput();
    wendrakeList->Show();
}

void OstrelStateManager::EnterWendrakesDetails() {
    // Read before the list is cleared, since the focused card decides whose details open.
    auto* focused = nav_focused.As<MonoCard>();
    ClearNavList();
    // The details are still open behind the customise panel, so no clip will come to unlock input;
    // the list is rebuilt directly.
    if (prev_state == State::HeroCustomise) {
        RebuildInputList();
        return;
    }

    LockInput();
    if (focused != nullptr && !wendrakeList->IsShowingDetails()) {
        wendrakeList->ShowDetails(focused);
    }
}

void OstrelStateManager::EnterGraveyard() {
    ClearNavList();
    graveyard->PopulateGraveyard(ostrel->deadWendrakes);
    // Opening the panel counts as having seen the graves.
    ostrel->unseenGraves = 0;
    graveyard->Show();
    RebuildInputList();
}

void OstrelStateManager::EnterTrophyRoom() {
    ClearNavList();
    ostrel->unseenTrophies = 0;
    trohpyroom->Show();
    RebuildInputList();
}

void OstrelStateManager::EnterEncyclopedia() {
    ClearNavList();
    if (!encyclopedia->Showing()) {
        encyclopedia->OnTabComplete.Add(this, &OstrelStateManager::ClearAndRebuildInput);
        encyclopedia->Show();
    } else if (panelSettled) {
        RebuildInputList();
    }
}

void OstrelStateManager::EnterCredits() {
    const auto roll = [this](const PrefabCache::Prefab& prefab) {
        credits = prefab->Instantiate<Credits>(canvas);
        // Rejoins the chain just after the journal check.
        credits->onHiddenCallback.Add(this, [this] { SetState(State::MissingRooms); });
        credits->Show(false);
    };
    PrefabCache::LoadPrefabCallback("Credits", "Credits", {this, roll});
}

} // namespace ostrel
