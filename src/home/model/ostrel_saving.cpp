/*
 * Turns a running home into the data that a save slot stores, and builds a home from such data.
 * The constructor hands Read either the given save or a new game, and TrySave passes the snapshot
 * from GetSaveState to SaveCallback. Read looks tiers and rooms up in the shared tier tree, so
 * that tree has to be loaded before a home is constructed. The unlocked regions are not stored:
 * Read works them out from the quest log as its last step.
 */
#include "content/hero.h"
#include "content/records/treasure_data.h"
#include "home/model/ostrel.h"
#include "home/model/ostrel_room_data.h"

namespace ostrel {

namespace {

constexpr int QuestsOfANewHome = 2;
constexpr std::size_t MostGraveGoods = 4;
constexpr int QuestsOfAFullAdventure = 3;

/// Adventures whose last quest grants a Base tier.
constexpr std::pair<int, int> BaseTierRewards[] = {{7, 4}, {13, 5}};

/// The adventure that opens each region.
constexpr std::pair<int, Region> RegionGates[] = {{2, Region::Grasslands}, {28, Region::Glacier},
                                                  {8, Region::Jungle},     {21, Region::PirateCoast},
                                                  {14, Region::Mines},     {20, Region::Finale}};

} // namespace

Ostrel::Ostrel(const OstrelSaveData* data) {
    Read(data != nullptr ? *data : OstrelSaveData::ForNewGame(QuestsOfANewHome, Mode::Standard));
}

// Without force, a home that has not changed since its last save builds no snapshot and fires
// nothing.
void Ostrel::TrySave(bool force) {
    if (force || dirty) {
        SaveCallback.Fire(GetSaveState());
        dirty = false;
    }
}

std::shared_ptr<OstrelSaveData> Ostrel::GetSaveState() const {
    auto data = std::make_shared<OstrelSaveData>();
    for (const auto& hero : wendrakes) {
        data->wendrakes.push_back(hero->heroData());
    }
    for (const auto& tile : layout) {
        data->ostrelRooms.push_back({tile.ostrelRoom->SystemName(), tile.x, tile.y, tile.basic});
    }
    for (const int adventure : questLog.Keys()) {
        data->questLog[adventure] = FlagsText(*questLog.Find(adventure));
    }
    // Only the names are stored. ReadGraveyardEquipment finds the items again among the equipment
    // that the owned tiers grant.
    for (const auto& item : graveyard_equipment) {
        data->graveyardEquipment.push_back(item->AssetName());
    }

    // The vector is copied but its heroes are shared pointers, so the snapshot refers to the same
    // dead heroes as the home.
    data->graveyard = deadWendrakes;
    data->tierLevels = tierLevels;
    data->gold = gold;
    data->unseenGraves = unseenGraves;
    data->unseenTrophies = unseenTrophies;
    data->showedMausoleumTrophy = showedMausoleumTrophy;
    data->lastWendrake = lastWendrake;
    data->lastBlessing = lastBlessing;
    data->journal = journal;
    data->bard = bard;
    data->ostrelTut = ostrelTutorialComplete;
    data->dungeonTutorialCompleted = dungeonTutorialCompleted;
    data->mapAdventuresToReveal = mapAdventuresToReveal;
    data->adventuresToTryToUnlock = adventuresToTryToUnlock;
    data->skillLevelsReached = skillLevelsReached;
    data->discoveredMonsters = discoveredMonsters;
    data->hireCooldowns = hireCooldowns;
    data->mode = mode;
    return data;
}

// Appends heroes and regions without clearing them first, so it expects a freshly constructed
// home. The tiers come first because setting them fills the equipment pools that the graveyard
// step searches.
void Ostrel::Read(const OstrelSaveData& data) {
    populateTierLevels();
    for (const OstrelTierLevel& saved : data.tierLevels) {
        SetGroupLevel(saved.group, saved.levels);
    }

    for (const auto& heroData : data.wendrakes) {
        wendrakes.push_back(std::make_shared<Hero>(heroData));
    }
    for (const OstrelLayoutRoom& saved : data.ostrelRooms) {
        // A room name that the tree does not know gives null, and that room is left out while the
        // rest still load.
        if (auto room = GetRoomData(saved.roomname)) {
            AddRoom(std::move(room), saved.x, saved.y, saved.basic);
        }
    }
    for (const int adventure : data.questLog.Keys()) {
        questLog[adventure] = ParseFlags(*data.questLog.Find(adventure));
    }

    ReadGraveyardEquipment(data.graveyardEquipment);
    SetGold(data.gold);
    deadWendrakes = data.graveyard;
    unseenGraves = data.unseenGraves;
    unseenTrophies = data.unseenTrophies;
    showedMausoleumTrophy = data.showedMausoleumTrophy;
    lastWendrake = data.lastWendrake;
    lastBlessing = data.lastBlessing;
    journal = data.journal;
    bard = data.bard;
    ostrelTutorialComplete = data.ostrelTut;
    dungeonTutorialCompleted = data.dungeonTutorialCompleted;
    mapAdventuresToReveal = data.mapAdventuresToReveal;
    adventuresToTryToUnlock = data.adventuresToTryToUnlock;
    skillLevelsReached = data.skillLevelsReached;
    discoveredMonsters = data.discoveredMonsters;
    hireCooldowns = data.hireCooldowns;
    mode = data.mode;

    DeriveFromQuestLog();
}

// Walks the owned pools rather than the names, so the result follows pool order, a repeated name
// adds nothing more, and a name outside the pools is dropped.
void Ostrel::ReadGraveyardEquipment(const std::vector<std::string>& names) {
    for (const Items& pool : equipment) {
        for (const auto& item : pool) {
            if (graveyard_equipment.size() < MostGraveGoods &&
                std::ranges::count(names, item->AssetName()) > 0) {
                graveyard_equipment.push_back(item);
            }
        }
    }
}

void Ostrel::DeriveFromQuestLog() {
    for (const auto& [adventure, tier] : BaseTierRewards) {
        // Three finished quests are needed: at a progress of 3, adventure 7 grants Base tier 4,
        // while at 2 it grants nothing yet.
        if (AdventureProgress(adventure) == QuestsOfAFullAdventure) {
            SetGroupTierLevel(TierGroup::Base, tier, true);
        }
    }

    for (const auto& [adventure, region] : RegionGates) {
        // Being in the log is enough, whatever its quests' flags say: an entry for adventure 8
        // opens the Jungle.
        if (questLog.Contains(adventure)) {
            unlockedRegions.push_back(region);
        }
    }
}

} // namespace ostrel
