/*
 * Searches the map's grid for cells where a script can set down a room or a treasure mark.
 * Highlights stand on the map as tiles but count as empty ground, so most tests treat them like
 * bare cells. canReach floods outwards over that ground, and FindTreasureSpot uses it to prefer
 * cells that the player can build to, loosening its demands step by step when there are none.
 */
#include "run/scripts/map_sites.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"

#include <set>

namespace ostrel {

namespace {

using engine::Int2;
using Exits = RoomData::Exits;

constexpr int WidestRing = 10;

const DungeonTile* UncoveredRoomAt(const DungeonLayout& map, Int2 cell) {
    return map.getTileAt(cell.x, cell.y, true);
}

bool IsEmpty(const DungeonLayout& map, Int2 cell) {
    const DungeonTile* standing = map.getTileAt(cell.x, cell.y, false);
    return standing == nullptr || standing->IsHighlight();
}

bool CanMark(const DungeonLayout& map, Int2 cell) {
    return IsEmpty(map, cell) && map.IsInLimits(cell.x, cell.y);
}

// Returns whatever stands in the cell, even a room, so the cell must be known to be empty
// beforehand.
DungeonTile* EmptyCellAt(DungeonLayout& map, Int2 cell) {
    DungeonTile* standing = map.getTileAt(cell.x, cell.y, false);
    return standing != nullptr ? standing : map.AddHighlight(cell.x, cell.y);
}

/// A cell that can be reached, beside a random one of the empty cells.
std::optional<Int2> PickBeside(const DungeonLayout& map, DungeonLayout::Cells pool) {
    while (!pool.empty()) {
        const auto picked = pool.begin() + engine::Rng().Range(0, static_cast<int>(pool.size()));
        // Read before the erase, which ends the iterator's validity. Erasing each pick means that
        // no cell is tried twice and the loop ends.
        const Int2 centre = (*picked)->coords();
        pool.erase(picked);

        std::vector<Int2> options;
        for (const Exits side : {Exits::N, Exits::S, Exits::W, Exits::E}) {
            const Int2 cell = centre + RoomData::Step(side);
            if (CanMark(map, cell) && canReach(map, cell)) {
                options.push_back(cell);
            }
        }

        if (!options.empty()) {
            return engine::Rng().Pick(options);
        }
    }
    return std::nullopt;
}

std::optional<Int2> FirstFreeAround(const DungeonLayout& map, Int2 centre) {
    for (int ring = 1; ring <= WidestRing; ++ring) {
        for (int dx = -ring; dx <= ring; ++dx) {
            for (int dy = -ring; dy <= ring; ++dy) {
                // Skips the inside of the square, which smaller rings have covered: ring 1 has 8
                // cells and ring 2 has 16. The centre itself is not tried.
                const bool onRing = std::abs(dx) == ring || std::abs(dy) == ring;
                if (onRing && CanMark(map, centre + Int2(dx, dy))) {
                    return centre + Int2(dx, dy);
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<DeadEndSite> FindDeadEndSite(const DungeonLayout& map) {
    // Looks one step beyond each highlight for an empty cell that touches no room, so the
    // highlight is left as the gap. For side E, the site lies east of the gap and its exit is W,
    // facing back to it.
    for (const DungeonTile* gap : map.Highlights()) {
        for (const Exits side : RoomData::Sides) {
            const Int2 cell = gap->coords() + RoomData::Step(side);
            const bool touchesRoom = std::ranges::any_of(RoomData::Sides, [&](Exits around) {
                return UncoveredRoomAt(map, cell + RoomData::Step(around)) != nullptr;
            });

            if (!gap->HasExit(side) && !touchesRoom && IsEmpty(map, cell)) {
                return DeadEndSite{cell, RoomData::Opposite(side)};
            }
        }
    }
    return std::nullopt;
}

// A flood fill from the cell. It succeeds at the first connected room with a door towards the cell
// it came from: a step N needs the room's S exit. Other uncovered rooms block the way.
bool canReach(const DungeonLayout& map, Int2 cell) {
    // A margin of one cell round everything leaves every way round the rooms open.
    Int2 low = cell;
    Int2 high = cell;
    for (const DungeonTile* tile : map.AllTiles()) {
        low = glm::min(low, tile->coords() - 1);
        high = glm::max(high, tile->coords() + 1);
    }

    std::set<std::pair<int, int>> seen{{cell.x, cell.y}};
    std::vector<Int2> open{cell};
    while (!open.empty()) {
        const Int2 current = open.back();
        open.pop_back();

        for (const Exits side : RoomData::Sides) {
            const Int2 next = current + RoomData::Step(side);
            if (const DungeonTile* room = UncoveredRoomAt(map, next)) {
                if (room->IsConnected() && room->HasExit(RoomData::Opposite(side))) {
                    return true;
                }
            } else if (glm::clamp(next, low, high) == next && seen.emplace(next.x, next.y).second) {
                // Only cells within the bounds and not seen before get here, so each is opened
                // once and the search ends even when no door is found.
                open.push_back(next);
            }
        }
    }
    return false;
}

DungeonTile* FindTreasureSpot(DungeonLayout& map, Int2 wanted, Int2 hero) {
    // Copied before EmptyCellAt can add a highlight, so a wanted cell made below does not become
    // one of the random picks.
    const DungeonLayout::Cells pool = map.Highlights();

    // Kept even if it cannot be reached, as a fallback for when the map has no highlights.
    DungeonTile* target = CanMark(map, wanted) ? EmptyCellAt(map, wanted) : nullptr;
    if (target != nullptr && canReach(map, wanted)) {
        return target;
    }

    if (const std::optional<Int2> beside = PickBeside(map, pool)) {
        return EmptyCellAt(map, *beside);
    }
    // No neighbour would do, so a highlight itself is taken.
    if (!pool.empty()) {
        return engine::Rng().Pick(pool);
    }
    if (target != nullptr) {
        return target;
    }

    // The last resort asks only for an empty cell within the limits, not for one that can be
    // reached.
    const std::optional<Int2> nearby = FirstFreeAround(map, hero);
    if (!nearby) {
        return nullptr;
    }

    engine::LogInfo("placing X at {}, {}", nearby->x, nearby->y);
    return EmptyCellAt(map, *nearby);
}

} // namespace ostrel
