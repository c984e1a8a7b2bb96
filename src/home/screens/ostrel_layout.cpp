/*
 * Sets up the home when it is entered and changes it as room cards are played. SetOstrel starts
 * the asset loads and counts them down in load_lock; initLayoutComplete dresses the walls, places
 * the residents and fades the scene in. dealRoomCards fills the hand, SetHandPlayable makes it
 * answer the pointer, and StartPlayCard, TileAdded and cardPlayed deal with a card being played.
 * The walls, corners and special rooms are worked out from the whole layout, so those steps can be
 * repeated after each new room.
 */
#include "app/atlas_cache.h"
#include "app/prefab_cache.h"
#include "app/widgets/frame.h"
#include "battle/trait_actions.h"
#include "content/card.h"
#include "content/hero.h"
#include "content/hero_data.h"
#include "content/records/class_data.h"
#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "home/model/ostrel.h"
#include "home/model/ostrel_room_data.h"
#include "home/records/graveyard.h"
#include "home/records/trophy_room.h"
#include "home/screens/ostrel_state_manager.h"
#include "home/screens/ostrel_walls.h"
#include "interaction/audio/sound_manager.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "persistence/online/achievement_id.h"
#include "presentation/cards/mono_card.h"
#include "presentation/figures/dungeon_hero.h"

namespace ostrel {

namespace {

// Entries go into a path pattern that adds folder and extension. SetOstrel takes the size of this
// list for load_lock, so a new entry is waited for with no other change.
constexpr std::array Atlases{"Treasure/ItemsWhite",
                             "Monsters/monstersLargeWhite",
                             "Hero/Equipment",
                             "Ostrel/UnlockIcons",
                             "Ostrel/Graveyard",
                             "Ostrel/journal/Journal",
                             "Cards/CardElements",
                             "Monsters/monstersLargeColour",
                             "Ostrel/OstrelopediaRegionTitles"};

// Folder and prefab name. populateWendrakes and dealRoomCards later instantiate DungeonHero and
// Card by name alone, so both have to be loaded from here first.
constexpr std::array<std::pair<const char*, const char*>, 9> Templates{{{"Dungeon", "DungeonHero"},
                                                                        {"Cards", "Card"},
                                                                        {"Cards", "CardCarosel"},
                                                                        {"Battle", "BattleCard"},
                                                                        {"Battle", "BattleTrait"},
                                                                        {"Icons", "Heart"},
                                                                        {"UI", "UIHero"},
                                                                        {"UI", "Tooltip"},
                                                                        {"UI", "TutorialPrompt"}}};

// The id tells apart pieces that share a spot: a room at (0,0) puts its NE corner at (1,1), where
// a room at (2,2) puts its SW one.
struct Corner {
    int dx;
    int dy;
    std::string_view id;
    int rotation;
};

constexpr std::array<Corner, 4> Corners{
    {{-1, 1, "NW", -90}, {1, 1, "NE", 180}, {-1, -1, "SW", 0}, {1, -1, "ES", 90}}};

constexpr engine::Int2 Entrance{0, -1};
// Compared with roomName.text letter for letter, as is the trophy room's name; a room whose text
// differs gets no screen and no achievement.
constexpr std::string_view GraveyardName = "Graveyard";
constexpr std::string_view TrophyRoomName = "Trophy Room";
constexpr float FadeInSeconds = 1.0f;
constexpr float CardSpacing = -150.0f;
constexpr float SortSeconds = 0.2f;
constexpr float UnrollSpeed = 2.0f;

std::string RugOf(const Ostrel& home) {
    return home.mode == OstrelMode::Ironman ? "Maps/Tavr_tiles_ostrel_rug_ironman"
                                            : "Maps/Tavr_tiles_ostrel_rug";
}

// Null both for a cell without data and for one whose data has no home room, so callers need a
// single test.
const OstrelRoomData* RoomOf(const DungeonTile& cell) {
    return cell.Data() != nullptr ? cell.Data()->ostrelRoom.get() : nullptr;
}

} // namespace

void OstrelStateManager::SetOstrel(std::shared_ptr<Ostrel> home) {
    ostrel = std::move(home);
    focusMode = FocusMode::Hand;
    // Tutorials are only for a home that has no residents, living or dead.
    tutorials_enabled = ostrel->wendrakes.empty() && ostrel->deadWendrakes.empty();
    SetState(State::Setup);

    TraitActionManager::LoadTraitActions();
    // Sounds stay off through loading and set-up, until initLayoutComplete turns them on again.
    SoundManager::SurpressSFX(true);

    const auto loaded = [this](const auto&) { --load_lock; };
    // Nine atlases, nine templates and one rug sprite make 19. The count is set before the first
    // request, so a load that calls back at once is not lost.
    load_lock = static_cast<int>(Atlases.size() + Templates.size()) + 1;
    for (const char* atlas : Atlases) {
        AtlasCache::LoadAtlasCallback(fmt::format("Assets/Sprites/{}.spriteatlas", atlas), {this, loaded});
    }
    AtlasCache::LoadSpriteCallback(fmt::format("Assets/Sprites/{}.png", RugOf(*ostrel)), {this, loaded});
    for (const auto& [folder, name] : Templates) {
        PrefabCache::LoadPrefabCallback(folder, name, {this, loaded});
    }
}

void OstrelStateManager::initLayoutComplete() {
    GameManager& game = *GameManager::instance;

    if (DungeonTile* hall = dungeonLayout->getTileAt(0, 0, true)) {
        hall->SetLayer(AtlasCache::getSprite(RugOf(*ostrel)));
        // Gives FocusAfterMouse a cell to return before any has been focused.
        last_map_target = hall;
    }
    game.frame->SetMode(ostrel->mode);
    parseWalls();
    populateWendrakes();
    SetUpGraveyardAndTrophyRoom();

    // Added before the fade starts, so its end can't be missed; advance_lock is held until then.
    game.whiteoutCallback.Add(this, [this] { advance_lock = false; });
    game.WhiteOut(FadeInSeconds);
    SoundManager::SurpressSFX(false);
    game.Sound()->PlayMusic("in_the_ostrel");
}

// Highlight cells become the walls. Each piece is chosen from which of the four neighbours, in the
// order up, right, down, left, are rooms, so one new room can change the walls around it and all
// are worked out again.
void OstrelStateManager::parseWalls() {
    for (DungeonTile* cell : dungeonLayout->Highlights()) {
        const auto room = [&](int dx, int dy) {
            return dungeonLayout->getTileAt(cell->X() + dx, cell->Y() + dy, true) != nullptr;
        };
        const WallPiece wall =
            WallFor({room(0, 1), room(1, 0), room(0, -1), room(-1, 0)}, cell->coords() == Entrance);
        cell->SetOstrelWall(wall.sprite, wall.rotation);
    }
    parseCorners();
}

void OstrelStateManager::parseCorners() {
    const auto room = [this](int x, int y) { return dungeonLayout->getTileAt(x, y, true) != nullptr; };
    // A copy that starts with every corner in place. Those still needed are struck off below, and
    // what is left is removed from the layout at the end.
    DungeonLayout::Cells stale = dungeonLayout->MiscTiles();

    for (const DungeonTile* cell : dungeonLayout->AllTiles()) {
        for (const Corner& corner : Corners) {
            const int x = cell->X() + corner.dx;
            const int y = cell->Y() + corner.dy;
            // A corner stands only where both sides and the diagonal are free. A lone room at
            // (0,0) has four; once (1,0) is built, its NE and ES corners fail this test and are
            // cleared away, while the new room adds its own at (2,1) and (2,-1).
            if (cell->IsHighlight() || room(x, cell->Y()) || room(cell->X(), y) || room(x, y)) {
                continue;
            }

            if (DungeonTile* standing = dungeonLayout->getMiscTileAt(x, y, corner.id)) {
                std::erase(stale, standing);
            } else {
                dungeonLayout->AddMiscTile(x, y, corner.id)->SetOstrelWall("corner", corner.rotation);
            }
        }
    }

    for (DungeonTile* corner : stale) {
        dungeonLayout->RemoveFromMisc(corner);
    }
}

void OstrelStateManager::populateWendrakes() {
    const DungeonLayout::Cells& cells = dungeonLayout->AllTiles();

    for (const auto& resident : ostrel->wendrakes) {
        // Quarters are the first cell whose room class is the very same object as the resident's
        // base class.
        const auto quarters = std::ranges::find_if(cells, [&](const DungeonTile* cell) {
            const OstrelRoomData* room = RoomOf(*cell);
            return room != nullptr && room->roomClass.get() == &resident->classData()->BaseClass();
        });
        // A resident who already has a view is passed over, so a repeated call neither places
        // anyone twice nor hands out the digger's loot again. One without quarters gets no view
        // and isn't added to heroes.
        if (resident->DungeonView() != nullptr || quarters == cells.end()) {
            continue;
        }

        resident->SetDungeonView(PrefabCache::Instantiate<DungeonHero>("DungeonHero", &Self()));
        if (resident->HasTrait(Trait::OstrelDigger)) {
            if (auto loot = ostrel->GetEquipmentByName(resident->heroData()->graveloot.value_or(""), false)) {
                resident->AddItem(std::move(loot));
            }
        }
        resident->SetTile(*quarters, 0.0f);
        heroes.push_back(resident);
    }
}

void OstrelStateManager::SetUpGraveyardAndTrophyRoom() {
    // Runs again after every added room, so the opening callback is given only to a cell that
    // can't be opened yet. The sign is only ever switched on here; zero unseen entries don't hide
    // one.
    const auto setUp = [this](DungeonTile& cell, OstrelRoomZoomer& view, int unseen, State opened) {
        view.roomTile = &cell;
        if (unseen > 0) {
            cell.ShowNewSign(true);
        }
        if (!cell.CanOpen()) {
            cell.OpenCallback.Add(this, [this, opened] { LeaveIdle(opened); });
        }
    };

    for (DungeonTile* cell : dungeonLayout->AllTiles()) {
        const OstrelRoomData* room = RoomOf(*cell);
        if (room != nullptr && room->roomName.text == GraveyardName) {
            setUp(*cell, *graveyard, ostrel->unseenGraves, State::Graveyard);
        } else if (room != nullptr && room->roomName.text == TrophyRoomName) {
            setUp(*cell, *trohpyroom, ostrel->unseenTrophies, State::TrophyRoom);
        }
    }
}

void OstrelStateManager::dealRoomCards(const std::vector<std::shared_ptr<const OstrelRoomData>>& rooms) {
    for (const auto& room : rooms) {
        auto tile = std::make_shared<LayoutTile>();
        tile->style = DungeonStyle::Ostrel;
        tile->tile.exits = RoomData::Exits::NESW;
        tile->tile.roomName = room->spriteName;
        tile->ostrelRoom = room;
        tile->explored = true;

        // Counts the cards already held, so a second deal carries on to the left of the first. The
        // third card has place 2 and stands at x = -300, z = 2.
        const auto place = static_cast<float>(hand.size());
        auto* view = PrefabCache::Instantiate<MonoCard>("Card", ostrelHand);
        view->Self().SetLocalPosition(engine::Vec3{CardSpacing * place, 0.0f, place});
        view->Self().SetAsFirstSibling();

        hand.push_back(view->Show(std::move(tile)));
        SoundManager::TriggerSFXEvent(SFXEventBattle::DrawCard);
    }
    // Called after the loop, because it takes a snapshot of the hand and has to find the new cards
    // in it.
    KeepRoomTooltipsClear();
}

/// A room's tooltip is read over the house, and keeps clear of what the screen holds in place above it: the
/// bar's buttons, the gold, the hints and the room cards in the hand. Those that are hidden are passed over.
void OstrelStateManager::KeepRoomTooltipsClear() {
    std::vector<engine::Ref<engine::Node>> panels = buttons->ChildrenSnapshot();
    for (engine::Node* panel :
         {displayGold->Self().Parent(), examineToggle->Self().Parent(), placingHint.Get()}) {
        panels.emplace_back(panel);
    }
    const std::vector<engine::Ref<engine::Node>> cards = ostrelHand->ChildrenSnapshot();
    panels.insert(panels.end(), cards.begin(), cards.end());
    dungeonLayout->KeepHoverClearOf(std::move(panels));
}

void OstrelStateManager::SetHandPlayable() {
    for (const auto& card : hand) {
        MonoCard* view = ViewOf(*card);
        // Cleared first, so calling this again for the same hand doesn't stack up handlers.
        view->ClearCallbacks();
        view->OnEnterCallback.Add(view, [view](CardEvent&) {
            view->ScrollUp(UnrollSpeed, true);
            view->ShowTooltips(false);
        });
        view->OnExitCallback.Add(view, [view](CardEvent&) {
            view->ScrollDown();
            view->HideTooltips();
        });
        view->OnPointerDownCallback.Add(this, &OstrelStateManager::CardPressed);
        view->OnPointerUpCallback.Add(this, &OstrelStateManager::CardReleased);
    }
}

// Closes the gap a played card leaves: when the second of three goes, the third becomes index 1
// and slides from -300 to -150. At an animation speed of 2 this takes 0.1 seconds.
void OstrelStateManager::sortHand() {
    for (int i = 0; i < CardsInHand(); ++i) {
        ViewOf(*hand[i])->Self().Tween().MoveX(CardSpacing * static_cast<float>(i),
                                               SortSeconds / AnimationSpeed());
    }
}

bool OstrelStateManager::StartPlayCard(MonoCard& mcard) {
    // The base class decides first; a refused card leaves the state as it was.
    const bool accepted = CommonDungeonManager::StartPlayCard(mcard);
    if (accepted) {
        SetState(State::PlayingCard);
    }
    return accepted;
}

void OstrelStateManager::endPlacing() {
    CommonDungeonManager::endPlacing();
    SetState(State::PlayCards);
}

void OstrelStateManager::TileAdded(const LayoutTile& tile, int x, int y, bool basic) {
    const OstrelRoomData& room = *tile.ostrelRoom;
    // The room is entered in the home's records before its upgrades are applied and its cell is
    // set up.
    ostrel->AddRoom(tile.ostrelRoom, x, y, basic);

    for (const SkillSet& upgrade : room.classUpgrades) {
        UpgradeClass(upgrade.skill);
    }

    if (room.roomName.text == GraveyardName) {
        AwardAchievement(AchievementID::UnlockedGraveyard);
    } else if (room.roomName.text == TrophyRoomName) {
        AwardAchievement(AchievementID::UnlockedTrophyRoom);
    }
    SetUpGraveyardAndTrophyRoom();
}

void OstrelStateManager::UpgradeClass(Skill skill) {
    bool matched = false;
    for (const auto& resident : heroes) {
        // The match is by text: the skill's enum name has to equal the asset name of the base
        // class.
        if (resident->classData()->BaseClass().AssetName() == engine::EnumName(skill)) {
            resident->DungeonView()->refreshHero();
            upgradedHeroes.push_back(resident);
            matched = true;
        }
    }

    // In Ironman this is the only way for a lost class to come back.
    if (!matched && ostrel->mode == OstrelMode::Ironman) {
        // A hire may come back null, and then nothing joins upgradedHeroes.
        if (auto hired = ostrel->HireWendrakes(false, "Chump")) {
            upgradedHeroes.push_back(std::move(hired));
        }
    }
}

void OstrelStateManager::cardPlayed() {
    parseWalls();
    sortHand();

    // An armed override takes the place of the usual state change, and taking it as it fires
    // leaves the next card to go the normal way.
    if (CardPlayedOverrideCallback.IsArmed()) {
        CardPlayedOverrideCallback.TakeAndFire();
    } else {
        SetState(State::CheckPlayCards);
    }
}

} // namespace ostrel
