#pragma once

#include "map/fountain_data.h"
#include "map/room_data.h"

namespace ostrel {

/// One placed room in the snapshot of a run. The map fills in only the cell and the room.
struct DungeonTileState {
    static void Describe(engine::Schema<DungeonTileState>& schema);

    bool operator==(const DungeonTileState&) const = default;

    int x = 0;
    int y = 0;
    RoomData tile;
    std::string monsterId;
    std::string treasureId;
    FountainData::Name fountain = FountainData::Name::None;
    bool favour = false;
    bool explored = false;
    std::string hostage;
    int spawnTimer = 0;
};

} // namespace ostrel
