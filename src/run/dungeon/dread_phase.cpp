/*
 * Runs the monsters' side of a turn as a chain of single steps. CheckDreadEffects starts one spawn
 * or one move and returns, and the end of that step calls it again through a callback. The stage
 * and the two indexes therefore hold the place between calls, and Begin has to reset them before a
 * new round.
 */
#include "run/dungeon/dread_phase.h"

#include "content/monster.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "run/dungeon/monster_moves.h"

namespace ostrel {

namespace {

constexpr float MoveSeconds = 1.0f;

} // namespace

DreadPhase::DreadPhase(DungeonLayout& map) : map(&map) {}

void DreadPhase::updateSpawnCounters() const {
    for (DungeonTile* cell : map->AllTiles()) {
        if (cell->IsSpawner()) {
            cell->RefreshSpawnCounters();
        }
    }
}

void DreadPhase::Begin() {
    dread_spawn_index = 0;
    dread_move_index = 0;
    dread_moved.clear();
    dread_stage = DreadStage::Spawners;
}

void DreadPhase::CheckDreadEffects() {
    // A monster in the hero's room stops the phase here. Stage and indexes stay as they are, so
    // the next call carries on from the same place.
    busy = !map->PlayerTile()->GetMonster();
    if (!busy) {
        return;
    }

    if (dread_stage == DreadStage::Spawners) {
        if (SpawnNext()) {
            return;
        }
        dread_stage = DreadStage::Movers;
    }

    if (dread_stage == DreadStage::Movers && MoveNext()) {
        return;
    }

    End();
}

void DreadPhase::End() {
    dread_stage = DreadStage::End;
    busy = false;
}

bool DreadPhase::SpawnNext() {
    // A spawner that has just spawned is ticked once more, which winds its countdown up again.
    for (; dread_spawn_index < map->AllTiles().size(); ++dread_spawn_index) {
        DungeonTile& cell = *map->AllTiles()[dread_spawn_index];
        if (cell.IsSpawner() && cell.TickSpawnTimer()) {
            cell.SpawnCallback.Add(this, &DreadPhase::CheckDreadEffects);
            cell.SpawnMonster();
            return true;
        }
    }
    return false;
}

bool DreadPhase::MoveNext() {
    DungeonTile& heroTile = *map->PlayerTile();
    std::vector<DungeonTile*> cells(map->AllTiles().begin(), map->AllTiles().end());
    // Nearest cells come first, and the stable sort keeps map order among cells that are equally
    // far away.
    std::ranges::stable_sort(cells, {}, [&](const DungeonTile* cell) { return cell->StepsToTile(heroTile); });

    for (; dread_move_index < cells.size(); ++dread_move_index) {
        const std::shared_ptr<Monster> monster = cells[dread_move_index]->GetMonster();
        if (!monster || std::ranges::count(dread_moved, monster) > 0) {
            continue;
        }

        DungeonTile* target = ChooseDreadTarget(*monster, heroTile);
        if (target == nullptr) {
            continue;
        }

        // Noted even if the target is taken, so a blocked monster has used its turn. The list also
        // stops a monster from acting twice when it has walked to a cell that comes later in the
        // order.
        dread_moved.push_back(monster);
        if (!target->GetMonster()) {
            monster->PathingCompleteCallback.Add(this, &DreadPhase::CheckDreadEffects);
            monster->DreadMoveToTile(*target, MoveSeconds);
            return true;
        }
    }
    return false;
}

} // namespace ostrel
