/*
 * Decides where monsters go without moving them. ChooseDreadTarget tests the traits in a fixed
 * order, so a monster that is both aggressive and a thief hunts. ChooseBossPath cuts the boss's
 * route down to the cells it walks this turn.
 */
#include "run/dungeon/monster_moves.h"

#include "content/monster.h"
#include "engine/core/random.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"

namespace ostrel {

namespace {

DungeonTile* PickAny(const std::vector<DungeonTile*>& cells) {
    // A random pick is made only between two or more cells; none gives null and a single one is
    // returned as it is.
    if (cells.size() <= 1) {
        return cells.empty() ? nullptr : cells.front();
    }
    return engine::Rng().Pick(cells);
}

std::vector<DungeonTile*> FreeNeighbours(const DungeonTile& cell) {
    std::vector<DungeonTile*> free = cell.Neighbours();
    std::erase_if(free, [](const DungeonTile* other) { return other->GetMonster() != nullptr; });
    return free;
}

DungeonTile* NearestFreeConnected(const DungeonTile& from) {
    DungeonTile* nearest = nullptr;
    for (DungeonTile* cell : from.Dungeon()->AllTiles()) {
        const bool isFree = cell->IsConnected() && !cell->IsHighlight() && !cell->GetMonster();
        // The strict comparison lets the first cell in map order win a tie.
        if (isFree && (nearest == nullptr || from.StepsToTile(*cell) < from.StepsToTile(*nearest))) {
            nearest = cell;
        }
    }
    return nearest;
}

DungeonTile* Hunt(const Monster& monster, DungeonTile& heroTile) {
    DungeonTile& own = *monster.CurrentTile();
    const auto route = own.PathToTile(heroTile, 0.0f, true);
    if (!route || route->empty()) {
        return nullptr;
    }

    // A route made of the monster's own cell alone means that it can get no nearer. A leaper then
    // jumps to the closest free connected cell, but only from a cell that is not connected itself.
    const bool isStuck = route->size() == 1 && route->front() == &own;
    if (!isStuck || !monster.HasTrait(Trait::Leaper)) {
        return route->front();
    }
    return own.IsConnected() ? nullptr : NearestFreeConnected(own);
}

DungeonTile* Steal(const Monster& monster) {
    std::vector<DungeonTile*> cells = FreeNeighbours(*monster.CurrentTile());
    std::erase_if(cells, [](const DungeonTile* cell) { return cell->Treasure() == nullptr; });
    return PickAny(cells);
}

DungeonTile* Wander(const Monster& monster) {
    std::vector<DungeonTile*> cells = FreeNeighbours(*monster.CurrentTile());
    // Keeps it from stepping straight back, except in a dead end, where the way back is the only
    // one.
    if (monster.CurrentTile()->Neighbours().size() >= 2) {
        std::erase(cells, monster.LastTile());
    }
    return PickAny(cells);
}

} // namespace

DungeonTile* ChooseDreadTarget(const Monster& monster, DungeonTile& heroTile) {
    if (monster.HasTrait(Trait::Aggressive)) {
        return Hunt(monster, heroTile);
    }
    if (monster.HasTrait(Trait::Thief)) {
        return Steal(monster);
    }
    return monster.HasTrait(Trait::Wandering) ? Wander(monster) : nullptr;
}

std::vector<DungeonTile*> ChooseBossPath(DungeonTile& from, DungeonTile& heroTile, float doubleMoveChance) {
    std::vector<DungeonTile*> path = from.PathToTile(heroTile, 0.0f, false).value_or(DungeonTile::Route{});
    if (path.empty()) {
        return path;
    }

    const DungeonTile& first = *path.front();
    const bool stops = &first == &heroTile || first.GetMonster() || first.Treasure() != nullptr;
    const std::size_t steps = doubleMoveChance == 1.0f && !stops ? 2 : 1;

    // The smaller number matters: resizing a route of one cell to two would add a null pointer.
    path.resize(std::min(path.size(), steps));
    return path;
}

} // namespace ostrel
