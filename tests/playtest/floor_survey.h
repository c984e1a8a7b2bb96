#pragma once

#include "map/room_data.h"

#include <map>

namespace ostrel {
class DungeonLayout;
class DungeonTile;
} // namespace ostrel

namespace ostrel::playtest {

/// The doors of a map as a player sees them, on which a room can be tried out in the mind.
class FloorSurvey {
public:
    static constexpr int Sealed = 99;

    explicit FloorSurvey(const DungeonLayout& layout);

    FloorSurvey With(engine::Int2 cell, RoomData::Exits exits) const;

    /// The fewest rooms that are still to be built between two rooms, or `Sealed`.
    int RoomsMissing(engine::Int2 from, engine::Int2 to) const;

    /// The doors that can be walked to from that room, and that open on an empty cell.
    int OpenDoors(engine::Int2 from) const;

private:
    using Cell = std::pair<int, int>;

    const RoomData::Exits* RoomAt(engine::Int2 cell) const;
    bool CanCross(engine::Int2 cell, RoomData::Exits side) const;
    std::map<Cell, int> Spread(engine::Int2 from) const;

    const DungeonLayout* layout;
    std::map<Cell, RoomData::Exits> rooms;
};

/// The shortest walk through finished doors, without its first room; empty when there is none.
std::vector<DungeonTile*> WalkBetween(const DungeonTile& from, const DungeonTile& to);

} // namespace ostrel::playtest
