#pragma once

#include "content/tier_group.h"
#include "map/dungeon_tile_state.h"

namespace ostrel {

/// The snapshot of a run in progress that goes into every save made while the run is open.
struct DunegeonSession {
    struct Position {
        static void Describe(engine::Schema<Position>& schema);

        bool operator==(const Position&) const = default;

        float x = 0.0f;
        float y = 0.0f;
    };

    static void Describe(engine::Schema<DunegeonSession>& schema);

    bool operator==(const DunegeonSession&) const = default;

    /// False in the blank record that is saved while no run is open.
    bool initiated = false;
    std::string heroId;
    int level = 0;
    std::vector<std::string> equipment;
    Position heroPos;
    TierGroup blessingGrp = TierGroup::None;
    std::string questId;
    bool isRematch = false;
    int turn = 0;
    std::vector<DungeonTileState> layout;
    int turnLimit = 0;
    int turnTimer = 0;
    int gold_map = 0;
    int gold_monsters = 0;
    int gold_loot = 0;
    float snowman_gold = 0.0f;
    int monstersDefeated = 0;
};

} // namespace ostrel
