#pragma once

#include "engine/core/event.h"

namespace ostrel {

class DungeonLayout;
class Monster;

/// The monsters' share of a turn: the spawners, and then the monsters that move, one at a time.
class DreadPhase : public engine::Object {
public:
    enum class DreadStage { Init, Spawners, Movers, End };

    explicit DreadPhase(DungeonLayout& map);

    void updateSpawnCounters() const;
    void Begin();

    /// Goes on from where it stopped, until all have acted or a monster stands in the hero's room.
    void CheckDreadEffects();

    /// Lets nobody else act.
    void End();
    bool IsBusy() const { return busy; }

private:
    // Each answers whether something has been set going.
    bool SpawnNext();
    bool MoveNext();

    engine::Ref<DungeonLayout> map;
    DreadStage dread_stage = DreadStage::Init;
    bool busy = false;

    /// Where each stage goes on.
    std::size_t dread_spawn_index = 0;
    std::size_t dread_move_index = 0;
    std::vector<std::shared_ptr<Monster>> dread_moved;
};

} // namespace ostrel
