/*
 * Turns button, bumper, trigger and stick input into actions on whichever home screen is open. The
 * handlers branch on state, and many cases act on nav_focused, the entry that NavSetFocus last
 * settled on. InputSubmit and InputCancel pass states without a case to CommonDungeonManager.
 * Bumpers and triggers share InputBumpTrigger once the map's own uses are dealt with.
 * State::Exiting makes submit, cancel, bumpers and triggers do nothing.
 */
#include "app/title/credits.h"
#include "app/widgets/ui_selectable.h"
#include "home/records/encyclopedia.h"
#include "home/records/gravestone.h"
#include "home/records/graveyard.h"
#include "home/records/journal.h"
#include "home/records/trophy_room.h"
#include "home/screens/hero_customisation_slot.h"
#include "home/screens/hero_customise.h"
#include "home/screens/hero_details.h"
#include "home/screens/hire_poster.h"
#include "home/screens/map_adventure_btn.h"
#include "home/screens/ostrel_map.h"
#include "home/screens/ostrel_state_manager.h"
#include "home/screens/ostrel_unlock_splash.h"
#include "home/screens/unlock_slot.h"
#include "home/screens/unlock_tree.h"
#include "home/screens/wendrake_list.h"
#include "map/dungeon_tile.h"
#include "presentation/cards/card_carosel.h"
#include "presentation/cards/mono_card.h"

namespace ostrel {

namespace {

using Button = InputManager::Button;

constexpr float MapScrollSpeed = 0.1f;
constexpr float StickDeadZone = 0.1f;

int SignOf(float value) {
    // Each comparison gives 1 or 0: -0.4 makes 0 - 1 = -1, 2.5 makes 1 - 0 = 1, and zero makes 0.
    return int{value > 0.0f} - int{value < 0.0f};
}

/// Does the action to what has the focus if that is a `T`, and answers whether it was.
template <class T, class Action>
bool With(const engine::Ref<INavigable>& focus, Action action) {
    T* focused = focus.As<T>();
    if (focused != nullptr) {
        action(*focused);
    }
    return focused != nullptr;
}

} // namespace

bool OstrelStateManager::InputSubmit() {
    if (state == State::Exiting) {
        return false;
    }

    // An open adventure page is tested ahead of the state, so submit starts the dungeon whichever
    // screen state is set. Once EnteringDungeon is true, a second press goes past this and doesn't
    // call EnterDungeon again from here.
    if (map->ShowingAdventure() && !map->EnteringDungeon() && enterQuestButtonActive) {
        EnterDungeon(map->IsRematch());
        return true;
    }

    switch (state) {
    case State::Idle:
        // Before exploreButtonActive is set, SubmitInIdle isn't reached and the base class deals
        // with the press.
        return exploreButtonActive ? SubmitInIdle() : CommonDungeonManager::InputSubmit();
    case State::Map:
        return With<MapAdventureBtn>(nav_focused, [this](auto& button) { map->OpenAdventure(button); });
    case State::Expand:
        return With<UnlockSlot>(nav_focused, [](auto& slot) { slot.Click(); });
    case State::ExpandDetails:
        // DoBuild gets the first try; when it returns false, the same press opens the examine
        // view. Either way the press counts as used.
        if (!unlockTree->DoBuild()) {
            unlockTree->Examine();
        }
        return true;
    case State::Wendrakes:
        return With<MonoCard>(nav_focused, [this](auto&) { SetState(State::WendrakesDetails); });
    case State::WendrakesDetails:
        if (wendrakeList->IsShowingDetails()) {
            wendrakeList->heroDetails->Customise();
        }
        return false;
    case State::TrophyRoom:
        if (!trohpyroom->IsJournal(nav_focused)) {
            return false;
        }
        trohpyroom->ShowJournal();
        return true;
    case State::Encyclopedia:
        return With<UISelectable>(nav_focused,
                                  [this](auto& slot) { encyclopedia->ShowMonsterDetails(slot); });
    default:
        return CommonDungeonManager::InputSubmit();
    }
}

bool OstrelStateManager::SubmitInIdle() {
    // A focused cell settles the matter: if it can't open, the answer is false without a look at
    // the buttons.
    if (auto* cell = nav_focused.As<DungeonTile>()) {
        return cell->CanOpen() && cell->Open();
    }

    const std::array<std::pair<INavigable*, State>, 4> leads{{{expandBtn, State::Expand},
                                                              {wendrakesBtn, State::Wendrakes},
                                                              {ostrelopediaBtn, State::Encyclopedia},
                                                              {exploreBtn, State::Map}}};
    for (const auto& [button, opened] : leads) {
        if (button == nav_focused) {
            // Kept so that PreferredFocus can return to this button when the player is back in
            // Idle.
            nav_last_button = button;
            SetState(opened);
            return true;
        }
    }
    return false;
}

// A case that breaks out of the switch answers true. One that refuses, such as a map whose close
// button isn't active, returns false and closes nothing.
bool OstrelStateManager::InputCancel() {
    switch (state) {
    case State::HirePoster:
        hirePoster->Close();
        break;
    case State::CheckOstrelUnlocks:
    case State::NoHeroes:
        ostrelUnlockSplash->Close();
        break;
    case State::HeroCustomise:
        heroCustomise->Close();
        break;
    case State::Idle:
        // Cancel in Idle only leads from the map back to the hand; in the hand it is refused.
        if (focusMode != FocusMode::Map) {
            return false;
        }
        toggleIdleFocus();
        break;
    case State::Map:
        if (!map->closeBtn->IsActive()) {
            return false;
        }
        map->Close();
        break;
    case State::MapAdventure:
        if (!map->closeAdventureBtn->IsActive()) {
            return false;
        }
        map->CloseAdventure();
        break;
    case State::Expand:
        unlockTree->Close();
        break;
    case State::ExpandDetails:
        unlockTree->CloseDetails();
        break;
    case State::ExpandDetailsExamine:
        unlockTree->CloseExamine();
        break;
    case State::Wendrakes:
        wendrakeList->Close();
        break;
    case State::WendrakesDetails:
        wendrakeList->CloseDetails();
        break;
    case State::Graveyard:
        // With a pop-up open it takes two presses: the first closes the grave, the second the
        // graveyard.
        if (!CloseGrave()) {
            graveyard->Close();
        }
        break;
    case State::Journal:
        journal->Close();
        break;
    case State::TrophyRoom:
        trohpyroom->Close();
        break;
    case State::Encyclopedia:
        encyclopedia->Hide();
        break;
    case State::Credits:
        if (credits) {
            credits->Hide();
        }
        break;
    case State::MonsterDetails:
        encyclopedia->HideMonsterDetails();
        break;
    case State::Exiting:
        return false;
    default:
        return CommonDungeonManager::InputCancel();
    }
    return true;
}

/// Answers whether a grave's pop-up was open.
bool OstrelStateManager::CloseGrave() {
    const bool open = graveyard->IsShowingPopup();
    if (open) {
        graveyard->GraveHoverExit();
    }
    return open;
}

void OstrelStateManager::InputButton(Button button) {
    const bool first = button == Button::Context1;
    // Submit passes the check below but leaves first and context false. It can therefore close a
    // monster's details or toggle a grave, while the cases that ask for first or context ignore
    // it.
    const bool context = first || button == Button::Context2;
    if (!context && button != Button::Submit) {
        return;
    }

    switch (state) {
    case State::HirePoster:
        if (first) {
            hirePoster->Customise();
        }
        break;
    case State::HeroCustomise:
        if (first) {
            heroCustomise->StartRename();
        } else if (context) {
            heroCustomise->Randomise();
        }
        break;
    case State::MapAdventure:
        if (MonoCard* blessing = map->CurrentBlessingCard(); blessing != nullptr && first) {
            blessing->ToggleScoll(false);
        }
        break;
    case State::ExpandDetails:
        if (context) {
            unlockTree->Examine();
        }
        break;
    case State::Graveyard:
        if (!CloseGrave()) {
            With<Gravestone>(nav_focused, [this](auto& stone) { graveyard->GraveHover(&stone); });
        }
        break;
    case State::Encyclopedia:
        if (first && encyclopedia->Showing()) {
            ClearNavList();
            encyclopedia->OnTab(false);
        }
        break;
    case State::MonsterDetails:
        encyclopedia->HideMonsterDetails();
        break;
    case State::CheckOstrelUnlocks:
    case State::Journal:
    case State::NoHeroes:
        if (context) {
            InputCancel();
        }
        break;
    default:
        if (context) {
            InputSubmit();
        }
        break;
    }
}

void OstrelStateManager::InputBump(float dir) {
    if (state == State::Exiting) {
        return;
    }

    if (map->ShowingAdventure() && !map->EnteringDungeon()) {
        map->HeroPage(SignOf(dir));
    } else if (state == State::Idle) {
        // Only the negative direction switches between hand and map; the other does nothing in
        // Idle.
        if (dir < 0.0f) {
            toggleIdleFocus();
        }
    } else if (state == State::Map) {
        navNextAdventure(dir);
    } else {
        InputBumpTrigger(dir);
    }
}

void OstrelStateManager::InputTrigger(float dir) {
    if (state == State::Exiting) {
        return;
    }

    // While the map shows, triggers don't reach InputBumpTrigger: they page the blessings of an
    // open adventure or step from one adventure to the next.
    if (!map->IsShowing()) {
        InputBumpTrigger(dir);
    } else if (map->ShowingAdventure()) {
        map->BlessingPage(SignOf(dir));
    } else {
        navNextAdventure(dir);
    }
}

void OstrelStateManager::InputBumpTrigger(float dir) {
    const int way = SignOf(dir);

    switch (state) {
    case State::HeroCustomise:
        With<HeroCustomisationSlot>(nav_focused, [way](auto& slot) { slot.Page(way); });
        break;
    case State::ExpandDetails:
    case State::MonsterDetails:
        // Asks NavsOfState and not nav_list, which AddNav can also fill, so a sheet without cards
        // isn't moved through. A dir of zero counts as right.
        if (!NavsOfState().empty()) {
            InputMove({way < 0 ? -1.0f : 1.0f, 0.0f});
        }
        break;
    case State::Wendrakes:
        // Input is locked only when there is a page to turn to; otherwise a press on the last page
        // would lock it with no turn to follow.
        if ((way < 0 && wendrakeList->CanPageLeft()) || (way > 0 && wendrakeList->CanPageRight())) {
            LockInput();
            ClearNavList();
            wendrakeList->Page(way);
        }
        break;
    case State::Journal:
        journal->Page(way);
        break;
    case State::Encyclopedia:
        if (way != 0 && encyclopedia->Showing()) {
            // Added before OnPage, so a turn that completes during that call still rebuilds the
            // list.
            encyclopedia->OnPageComplete.Add(this, [this] { RebuildInputList(); });
            encyclopedia->OnPage(way);

            // Empty while a page turns, and the same again when there was none to turn.
            ClearAndRebuildInput();
        }
        break;
    default:
        break;
    }
}

void OstrelStateManager::navNextAdventure(float d) {
    // Keeps the remainder below from dividing by zero.
    if (nav_list.empty()) {
        return;
    }

    const auto found = std::ranges::find(nav_list, nav_focused.Get(), &engine::Ref<INavigable>::Get);
    // A focus that isn't in the list counts as -1. With three entries, +1 from 2 gives 3 % 3 = 0,
    // and -1 from 0 gives -1, which picks the last. Without a focus, +1 gives 0 and -1 gives -2,
    // again the last. Negatives are caught before the remainder, which would stay negative.
    const auto index = (found == nav_list.end() ? -1 : found - nav_list.begin()) + SignOf(d);
    NavSetFocus(index < 0 ? nav_list.back() : nav_list[index % std::ssize(nav_list)]);
}

void OstrelStateManager::InputRightStick(engine::Vec2 direction) {
    if (state == State::Map) {
        map->Scroll(direction.x, direction.y, MapScrollSpeed);
    } else if (state != State::Journal) {
        CommonDungeonManager::InputRightStick(direction);
    } else if (std::abs(direction.y) > StickDeadZone) {
        journal->ScrollUpDown(SignOf(direction.y));
    }
}

void OstrelStateManager::InputRightStickCancel() {
    // Sent in every state, so a map still scrolling stops even if the state changed before the
    // stick was let go.
    map->Scroll(0.0f, 0.0f, 0.0f);
    CommonDungeonManager::InputRightStickCancel();
}

} // namespace ostrel
