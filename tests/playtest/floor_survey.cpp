/*
 * Measures how far apart rooms are on a map whose gaps can still be built on. A survey copies the
 * doors of the rooms, so that a change can be tried on another copy, and one search from a cell
 * serves both the count of missing rooms and that of open doors. WalkBetween stands apart and
 * follows the real tiles.
 */
#include "playtest/floor_survey.h"

#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"

#include <deque>

namespace ostrel::playtest {

namespace {

/// Nobody plans a longer way than this.
constexpr int Horizon = 10;

} // namespace

FloorSurvey::FloorSurvey(const DungeonLayout& layout) : layout(&layout) {
    for (const DungeonTile* cell : layout.AllTiles()) {
        if (cell->Data() != nullptr) {
            rooms[{cell->X(), cell->Y()}] = cell->Data()->tile.exits;
        }
    }
}

FloorSurvey FloorSurvey::With(engine::Int2 cell, RoomData::Exits exits) const {
    FloorSurvey changed = *this;
    changed.rooms[{cell.x, cell.y}] = exits;
    return changed;
}

const RoomData::Exits* FloorSurvey::RoomAt(engine::Int2 cell) const {
    const auto found = rooms.find({cell.x, cell.y});
    return found != rooms.end() ? &found->second : nullptr;
}

// An empty cell has no walls yet: it can be left on any side, and entered wherever the layout's
// limits allow. Between two rooms, both need a door.
bool FloorSurvey::CanCross(engine::Int2 cell, RoomData::Exits side) const {
    const engine::Int2 next = cell + RoomData::Step(side);
    const RoomData::Exits* here = RoomAt(cell);
    const RoomData::Exits* there = RoomAt(next);

    return (here == nullptr || RoomData::HasDoor(*here, side)) &&
           (there != nullptr ? RoomData::HasDoor(*there, RoomData::Opposite(side))
                             : layout->IsInLimits(next.x, next.y));
}

/// For each cell, how many empty ones the best way there crosses.
std::map<FloorSurvey::Cell, int> FloorSurvey::Spread(engine::Int2 from) const {
    std::map<Cell, int> costs{{{from.x, from.y}, 0}};
    std::deque<engine::Int2> open{from};

    while (!open.empty()) {
        const engine::Int2 cell = open.front();
        const int soFar = costs.at({cell.x, cell.y});
        open.pop_front();

        for (const RoomData::Exits side : RoomData::Sides) {
            const engine::Int2 next = cell + RoomData::Step(side);
            const int cost = soFar + (RoomAt(next) == nullptr ? 1 : 0);
            // The emplace comes last because it marks the cell as reached, which a refused step
            // must not do.
            if (cost > Horizon || !CanCross(cell, side) ||
                !costs.emplace(Cell{next.x, next.y}, cost).second) {
                continue;
            }
            // Free steps go to the front, so cells are taken in order of cost. As a step's cost
            // depends only on the cell entered, the first cost found is the lowest.
            open.insert(cost == soFar ? open.begin() : open.end(), next);
        }
    }
    return costs;
}

int FloorSurvey::RoomsMissing(engine::Int2 from, engine::Int2 to) const {
    const std::map<Cell, int> costs = Spread(from);
    const auto found = costs.find({to.x, to.y});
    // Also Sealed when more than 10 are missing, as Spread stops there. An empty destination
    // counts itself.
    return found != costs.end() ? found->second : Sealed;
}

int FloorSurvey::OpenDoors(engine::Int2 from) const {
    // A room behind one gap also costs 1, hence the second test. Two doors onto the same empty
    // cell count once.
    return static_cast<int>(std::ranges::count_if(
        Spread(from), [&](const auto& entry) { return entry.second == 1 && !rooms.contains(entry.first); }));
}

std::vector<DungeonTile*> WalkBetween(const DungeonTile& from, const DungeonTile& to) {
    std::map<const DungeonTile*, std::vector<DungeonTile*>> walks{{&from, {}}};

    for (std::deque<const DungeonTile*> open{&from}; !open.empty(); open.pop_front()) {
        for (DungeonTile* next : open.front()->Neighbours()) {
            if (!next->IsCovered() && walks.emplace(next, walks.at(open.front())).second) {
                walks.at(next).push_back(next);
                open.push_back(next);
            }
        }
    }
    // Adds an empty walk if the search never got there.
    return walks[&to];
}

} // namespace ostrel::playtest
