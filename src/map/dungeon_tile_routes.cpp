#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"

namespace ostrel {

namespace {

// A known room costs more, so that routes prefer what is still to be seen.
constexpr float ExploredCost = 2.0f;
constexpr float UnexploredCost = 1.0f;

} // namespace

/// One A* search over the door links. It keeps its figures in the cells, which must have been reset.
class RouteSearch {
public:
    RouteSearch(DungeonTile& start, DungeonTile& target, float monsterCost)
        : start(start), target(target), monsterCost(monsterCost) {}

    std::optional<DungeonTile::Route> Run(bool returnPartial) {
        start.search = {.h = start.StepsToTile(target), .listed = true};

        for (DungeonTile* current = &start; current != &target; current = TakeCheapest()) {
            for (std::size_t side = 0; side < RoomData::Sides.size(); ++side) {
                if (DungeonTile* next = current->Link(side)) {
                    Reach(*next, *current);
                }
            }

            if (returnPartial && current != &start) {
                closed.push_back(current);
            }
            if (open.empty()) {
                return NearestRoute();
            }
        }
        return RouteTo(target);
    }

private:
    static bool IsCheaper(const DungeonTile* one, const DungeonTile* other) {
        return one->search.f < other->search.f;
    }

    /// A closed cell may get a better parent, but is never opened again.
    void Reach(DungeonTile& cell, DungeonTile& from) {
        const float g = from.search.g + (cell.explored ? ExploredCost : UnexploredCost) +
                        (cell.monster ? monsterCost : 0.0f);
        const float h = cell.StepsToTile(target);
        if (cell.search.listed && g + h >= cell.search.f) {
            return;
        }

        if (!cell.search.listed) {
            open.push_back(&cell);
        }
        cell.search = {.g = g, .h = h, .f = g + h, .parent = &from, .listed = true};
    }

    /// An insertion sort: it is stable, and the list is in order but for the last few cells reached.
    DungeonTile* TakeCheapest() {
        for (auto next = open.begin() + 1; next < open.end(); ++next) {
            if (IsCheaper(*next, *(next - 1))) {
                std::rotate(std::upper_bound(open.begin(), next, *next, IsCheaper), next, next + 1);
            }
        }

        DungeonTile* cheapest = open.front();
        open.erase(open.begin());
        return cheapest;
    }

    std::optional<DungeonTile::Route> NearestRoute() const {
        if (closed.empty()) {
            return std::nullopt;
        }

        DungeonTile& best = **std::ranges::min_element(closed, IsCheaper);
        return best.search.h <= start.search.h ? RouteTo(best) : DungeonTile::Route{&start};
    }

    DungeonTile::Route RouteTo(DungeonTile& end) const {
        DungeonTile::Route route;
        for (DungeonTile* cell = &end; cell != &start; cell = cell->search.parent) {
            route.push_back(cell);
        }

        std::ranges::reverse(route);
        return route;
    }

    DungeonTile& start;
    DungeonTile& target;
    float monsterCost;
    std::vector<DungeonTile*> open;

    /// Only kept for a partial route, and without the start.
    std::vector<DungeonTile*> closed;
};

std::optional<DungeonTile::Route> DungeonTile::PathToTile(DungeonTile& target, float monsterCost,
                                                          bool returnPartial) {
    if (!target.IsConnected()) {
        return std::nullopt;
    }

    dungeon->ResetingPathingVariables(false);
    return RouteSearch(*this, target, monsterCost).Run(returnPartial);
}

float DungeonTile::StepsToTile(const DungeonTile& other) const {
    return static_cast<float>(std::abs(other.x - x) + std::abs(other.y - y));
}

void DungeonTile::ResetPathVariables(bool clearPath) {
    search = {};
    if (clearPath) {
        HidePaths(true);
    }
}

std::string DungeonTile::PathVars() const {
    return fmt::format("G={} H={} F={}", search.g, search.h, search.f);
}

void DungeonLayout::ResetingPathingVariables(bool clearPath) {
    for (DungeonTile* cell : tiles) {
        cell->ResetPathVariables(clearPath);
    }
}

} // namespace ostrel
