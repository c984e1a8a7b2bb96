#pragma once

#include "map/dungeon_layout.h"
#include "map/layout_tile.h"

namespace ostrel {

/// A map to walk on, built room by room.
class TestMap {
public:
    DungeonTile& Room(int x, int y, RoomData::Exits exits = RoomData::Exits::NESW) {
        auto room = std::make_shared<LayoutTile>();
        room->x = x;
        room->y = y;
        room->tile.exits = exits;
        return *layout.AddTile(room);
    }

    /// Rooms from (0, 0) eastward.
    std::vector<DungeonTile*> Corridor(int length) {
        std::vector<DungeonTile*> cells;
        for (int x = 0; x < length; ++x) {
            cells.push_back(&Room(x, 0));
        }
        return cells;
    }

private:
    DungeonLayout layout;
};

} // namespace ostrel
