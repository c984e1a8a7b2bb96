/*
 * Shared ground for the map tests: short names for doors and places, makers for small records, and
 * the steps by which a room is held over a cell or laid on it. Tests change the quest or the map
 * directly, and both helpers clear the earlier preview before they act.
 */
#pragma once

#include "content/hero.h"
#include "content/monster.h"
#include "support/stage.h"
#include "support/test_locale.h"
#include "support/test_map.h"

namespace ostrel {

using enum RoomData::Exits;
using Exits = RoomData::Exits;
using Places = std::vector<std::pair<int, int>>;

template <class Cells>
Places PlacesOf(const Cells& cells) {
    Places places;
    for (const DungeonTile* cell : cells) {
        places.emplace_back(cell->X(), cell->Y());
    }
    return places;
}

inline LayoutTile RoomOf(Exits exits, int x = 0, int y = 0, std::string picture = "") {
    LayoutTile room;
    room.x = x;
    room.y = y;
    room.tile = {exits, std::move(picture)};
    return room;
}

inline std::shared_ptr<MonsterData> MonsterOf(int dread) {
    auto kind = std::make_shared<MonsterData>();
    kind->dread = dread;
    kind->health = 4;
    return kind;
}

inline std::shared_ptr<TreasureData> TreasureOf(int hope, bool isChest = false) {
    auto treasure = std::make_shared<TreasureData>();
    treasure->hope = hope;
    treasure->isLootChest = isChest;
    return treasure;
}

/// Holds a room card over an empty cell, as the board does.
inline void Preview(DungeonTile& cell, const LayoutTile& room) {
    cell.Dungeon()->ClearTileTemps();
    cell.SetTempTile(room);
    cell.Dungeon()->SetPlacingTile(&cell);
    cell.parseTempNeighbours();
}

inline void Commit(DungeonTile& cell, const LayoutTile& room, bool animate = false) {
    cell.Dungeon()->ClearTileTemps();
    cell.Dungeon()->SetPlacingTile(nullptr);
    cell.SetTile(room, animate);
    // The weighted door sets depend on the rooms laid, so they are marked stale after the new room
    // is in place.
    cell.Dungeon()->DirtyExits();
}

/// An empty map whose quest a test may still change.
class MapTest : public testing::Test {
protected:
    Stage stage;
    std::shared_ptr<QuestData> quest = std::make_shared<QuestData>();
    // Declared last because it is built from the quest; it is also destroyed first, while the
    // stage still stands.
    TestMap map{quest};
};

} // namespace ostrel
