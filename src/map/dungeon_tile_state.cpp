/*
 * Binds the keys of a tile's snapshot to its members, one line for each, so a member added to the
 * struct joins the comparison by itself but stays out of the schema until it gets a line here.
 */
#include "map/dungeon_tile_state.h"

#include "engine/core/schema.h"

namespace ostrel {

void DungeonTileState::Describe(engine::Schema<DungeonTileState>& schema) {
    schema.Field("x", &DungeonTileState::x);
    schema.Field("y", &DungeonTileState::y);
    schema.Field("tile", &DungeonTileState::tile);
    schema.Field("monsterId", &DungeonTileState::monsterId);
    schema.Field("treasureId", &DungeonTileState::treasureId);
    schema.Field("fountain", &DungeonTileState::fountain);
    schema.Field("favour", &DungeonTileState::favour);
    schema.Field("explored", &DungeonTileState::explored);
    schema.Field("hostage", &DungeonTileState::hostage);
    schema.Field("spawnTimer", &DungeonTileState::spawnTimer);
}

} // namespace ostrel
