#pragma once

#include "map/room_data.h"

// Where the quest scripts put things on a map that the player has built.
namespace ostrel {

class DungeonLayout;
class DungeonTile;

struct DeadEndSite {
    engine::Int2 cell;

    /// Faces the empty cell that lies between this one and the map.
    RoomData::Exits exit = RoomData::Exits::N;
};

/// The first place, beside no room, that one more room would join to the map.
std::optional<DeadEndSite> FindDeadEndSite(const DungeonLayout& map);

/// Whether the empty ground around this cell touches a door of a connected room.
bool canReach(const DungeonLayout& map, engine::Int2 cell);

/// An empty cell for a treasure map's X, which is made if need be: the wanted one if it can be reached, or
/// else one near the map's edge. Null when there is no room anywhere.
DungeonTile* FindTreasureSpot(DungeonLayout& map, engine::Int2 wanted, engine::Int2 hero);

} // namespace ostrel
