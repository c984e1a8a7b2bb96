/*
 * Plays the menus around the quests by making at most one move a step, chosen from the state that
 * the title or home is in. Act passes control to StartGame or PlayHome, and most moves end in
 * TapWhenStill, which needs two calls in a row on the same target. A choice that takes several
 * steps is therefore kept in a member (button, purchase or adventure) and cleared once its tap has
 * been made. After a move, patience holds back the next one while the screen changes.
 */
#include "playtest/home_player.h"

#include "app/title/menu_state_manager.h"
#include "content/card.h"
#include "content/quests/quest_manager.h"
#include "content/quests/region_data.h"
#include "engine/render/screen_space.h"
#include "home/model/ostrel.h"
#include "home/screens/map_adventure_btn.h"
#include "home/screens/ostrel_map.h"
#include "home/screens/ostrel_state_manager.h"
#include "home/screens/unlock_offer.h"
#include "home/screens/unlock_slot.h"
#include "home/screens/unlock_tree.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "playtest/quest_player.h"
#include "presentation/cards/mono_card.h"

namespace ostrel::playtest {

namespace {

// Act counts down before it tests, so a wait of 30 skips the next 29 calls and the 30th may act
// again.
constexpr int SlideSteps = 30;
constexpr float LongestDrag = 400.0f;

// What the shop would build at once: what is free is a quest's reward, and what the shop names a need for
// has its button greyed out.
bool OnSale(const Ostrel& ostrel, TierGroup group, int tier) {
    return Ostrel::GetGroupTierData(group, tier)->cost > 0 && !ostrel.HasUnlock(group, tier) &&
           ostrel.CanBuy(group, tier) && UnlockNeeds::Of(ostrel, group, tier).Text().empty();
}

// Tiers are numbered from 1, so a group with three entries is asked about tiers 1, 2 and 3.
bool CanBuyAnything(const Ostrel& ostrel) {
    for (const OstrelTierGroup* group : Ostrel::Tree()->Groups()) {
        for (int tier = 1; tier <= std::ssize(group->tierData); ++tier) {
            if (OnSale(ostrel, group->group, tier)) {
                return true;
            }
        }
    }
    return false;
}

// The projection by which the careful player finds its cheapest offer in Shop.
int CostOf(const UnlockSlot* slot) {
    return Ostrel::GetGroupTierData(slot->unLockGroup, slot->unlockIndex)->cost;
}

} // namespace

// The countdown comes last in the test, so steps without a game or its input do not use up
// patience. The home is played only while it is at rest, not whiting out and its input is not
// locked; until then the choices already made simply wait.
void HomePlayer::Act(engine::PointerDriver& pointer) {
    const GameManager* game = GameManager::instance;
    if (game == nullptr || game->Input() == nullptr || --patience > 0) {
        return;
    }

    if (const MenuStateManager* title = game->ActiveMainMenu()) {
        StartGame(pointer, *title);
    } else if (OstrelStateManager* home = game->ActiveOstrel()) {
        if (home->IsAtRest() && !game->WhitingOut() && !game->Input()->IsLocked()) {
            PlayHome(pointer, *home);
        }
    }
}

// Compares this step's aim with the last one's. A button at (100, 50) and then at (100, 80) has
// moved 30 and is left alone; at (100, 80.5) a step later it is tapped. A target out of reach
// stores an empty aim, so it must be seen twice again. The one lastAim serves all targets, and
// changing target usually costs just one more step.
bool HomePlayer::TapWhenStill(engine::PointerDriver& pointer, const engine::Target& target) {
    const std::optional<engine::Vec2> aim = pointer.TryAim(target);
    const std::optional<engine::Vec2> before = std::exchange(lastAim, aim);
    if (!aim || !before || glm::distance(*aim, *before) > 1.0f) {
        return false;
    }

    pointer.Tap(*aim);
    // Without this, the next target could be tapped on its first sighting if it lay where this one
    // did.
    lastAim.reset();
    patience = SlideSteps;
    return true;
}

void HomePlayer::StartGame(engine::PointerDriver& pointer, const MenuStateManager& title) {
    switch (title.CurrentState()) {
    case MenuStateManager::State::Intro:
        // The intro has no target to look up, so the tap goes to the point (1, 1) without waiting
        // for anything to be still.
        pointer.Tap(engine::Vec2(1.0f));
        patience = SlideSteps;
        break;
    case MenuStateManager::State::Title:
        // A game killed between saving a new slot and the settings leaves no Continue, but the slot can be
        // loaded.
        if (!engine::FindActiveNodes("continue").empty()) {
            TapWhenStill(pointer, "continue");
        } else {
            TapWhenStill(pointer, engine::FindActiveNodes("load").empty() ? "newGame" : "load");
        }
        break;
    case MenuStateManager::State::NewGame:
    case MenuStateManager::State::Load:
        TapWhenStill(pointer, "slot0");
        break;
    default:
        break;
    }
}

void HomePlayer::PlayHome(engine::PointerDriver& pointer, OstrelStateManager& home) {
    using enum OstrelState;

    switch (home.CurrentState()) {
    case Journal:
        TapWhenStill(pointer, "journal_close");
        break;
    case PlayCards:
        PlaceRoom(pointer, home);
        break;
    case HirePoster:
        // Both panels belong to this one state, so the upgrade's close button is tried first and
        // the poster's only when that is out of reach.
        TapWhenStill(pointer, pointer.CanReach("upgrade_close") ? "upgrade_close" : "poster_close");
        break;
    case HeroCustomise:
        TapWhenStill(pointer, "customise_done");
        break;
    case CheckOstrelUnlocks:
    case NoHeroes:
        TapWhenStill(pointer, "splash_close");
        break;
    case Idle:
        LeaveIdle(pointer);
        break;
    case Expand:
        Shop(pointer, home);
        break;
    case ExpandDetails:
        TapWhenStill(pointer, "unlock_build");
        break;
    case Wendrakes:
        TapWhenStill(pointer, "roster_close");
        break;
    case Encyclopedia:
        TapWhenStill(pointer, "compendium_close");
        break;
    case Map:
        ChooseAdventure(pointer, home);
        break;
    case MapAdventure:
        SetOut(pointer, home);
        break;
    default:
        break;
    }
}

// The choice is drawn once and kept until its tap is made, since a new draw each step could keep
// changing the target. The careful player buys whenever something is on sale and otherwise
// explores. The other looks round 1 time in 4; of the remaining 3 in 4, half go to the shop if it
// has anything to sell, which makes 3/8 for shopping and 3/8 for exploring.
void HomePlayer::LeaveIdle(engine::PointerDriver& pointer) {
    if (button == nullptr) {
        if (!careful && OneIn(4)) {
            button = OneIn(2) ? "WendrakesBtn" : "EncyclopediaBtn";
        } else if (CanBuyAnything(*CurrentOstrel()) && (careful || OneIn(2))) {
            button = "ExpandBtn";
        } else {
            button = "ExploreBtn";
        }
    }

    if (TapWhenStill(pointer, button)) {
        button = nullptr;
    }
}

void HomePlayer::PlaceRoom(engine::PointerDriver& pointer, const OstrelStateManager& home) {
    if (home.dungeonLayout->IsFocusing()) {
        return;
    }

    // This copy of the pointer keeps the card alive after the drag takes it out of the hand, for
    // the check and the message below.
    const std::shared_ptr<Card> card = home.hand.front();
    const std::vector<DungeonTile*> cells = home.dungeonLayout->GetValidHighlights(RoomData::Exits::NESW);

    // A card that no cell takes leaves the home waiting, which the run reports as a stall.
    if (cells.empty()) {
        return;
    }

    // A step along Y weighs twice one along X, so the careful player builds close to the origin
    // and rather sideways: (2, 0) scores 4, (0, 2) scores 8 and (1, 1) scores 3. Of equal cells
    // the first is taken.
    const DungeonTile* cell =
        careful ? std::ranges::min(cells, {},
                                   [](const DungeonTile* place) {
                                       return place->X() * place->X() + 2 * place->Y() * place->Y();
                                   })
                : random.Pick(cells);

    const engine::Vec2 target = BringIntoView(pointer, home, *cell);
    pointer.Drag(CommonDungeonManager::ViewOf(*card)->front, target);
    // The hand is read as soon as Drag returns. A card still in it was not accepted, although its
    // cell was among the valid ones, and trying again would hide that.
    if (std::ranges::count(home.hand, card) > 0) {
        throw engine::Error("\"{}\" did not go on the cell ({}, {})", card->Data()->GetName(), cell->X(),
                            cell->Y());
    }
    patience = SlideSteps;
}

void HomePlayer::Shop(engine::PointerDriver& pointer, const OstrelStateManager& home) {
    // The offers are gathered only when nothing is chosen yet, so the random player does not
    // change its mind between the two sightings that a tap needs.
    if (!purchase) {
        std::vector<UnlockSlot*> offers;
        for (UnlockSlot* slot : home.unlockTree->unlocks) {
            if (OnSale(*home.ostrel, slot->unLockGroup, slot->unlockIndex)) {
                offers.push_back(slot);
            }
        }
        // LeaveIdle judges by the tier groups and this by the slots on the tree, so the two can
        // disagree; that ends in an error and not in an endless wait.
        if (offers.empty()) {
            throw engine::Error("Something can be bought, but the unlock tree has no slot for it");
        }
        purchase = careful ? std::ranges::min(offers, {}, CostOf) : random.Pick(offers);
    }

    if (TapWhenStill(pointer, purchase)) {
        purchase = nullptr;
    }
}

void HomePlayer::ChooseAdventure(engine::PointerDriver& pointer, const OstrelStateManager& home) {
    if (!adventure) {
        std::vector<MapAdventureBtn*> open;
        for (MapAdventureBtn* place : home.map->adventures) {
            if (place->IsActive() && !GameManager::instance->Quests()->IsCompleted(place->adventureIndex)) {
                open.push_back(place);
            }
        }
        if (open.empty()) {
            throw engine::Error("No adventure is left on the world map");
        }

        const auto tier = [](const MapAdventureBtn* place) { return place->Adventure().region->tier; };
        adventure = careful ? std::ranges::min(open, {}, tier) : random.Pick(open);
    }

    // It has grown in, so the map is open and the button is either within reach or off the screen.
    if (adventure->btn->LocalScale().x < 1.0f) {
        return;
    }

    if (!pointer.CanReach(adventure->btn)) {
        const engine::Vec2 middle = engine::ScreenSize() / 2.0f;
        // Dragging the map by this vector would bring the button to the middle, but one drag
        // covers at most 400. A button 1000 to the right gives (-1000, 0) and a factor of 0.4, so
        // the map is pulled 400 to the left and the rest follows in later steps. One 250 away is
        // brought over in a single drag.
        const engine::Vec2 way = middle - engine::ScreenPositionOf(adventure->Self());
        pointer.Drag(middle, middle + way * std::min(1.0f, LongestDrag / glm::length(way)));
        patience = SlideSteps;
    } else if (TapWhenStill(pointer, adventure->btn)) {
        adventure = nullptr;
    }
}

void HomePlayer::SetOut(engine::PointerDriver& pointer, const OstrelStateManager& home) {
    if (home.map->EnteringDungeon()) {
        return;
    }

    static constexpr std::array Arrows{"heroes/left", "heroes/right", "blessings/left", "blessings/right"};
    if (button == nullptr) {
        // The arrow is drawn for the careful player too, though it goes unused, so its random
        // sequence advances here as well.
        const char* arrow = Arrows[random.Range(0, static_cast<int>(Arrows.size()))];
        button = !careful && pointer.CanReach(arrow) ? arrow : "quest_enter";
    }

    if (TapWhenStill(pointer, button)) {
        button = nullptr;
    }
}

} // namespace ostrel::playtest
