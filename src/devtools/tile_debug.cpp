#include "devtools/tile_debug.h"

#include "engine/text/label.h"
#include "map/dungeon_tile.h"

namespace ostrel {

static const engine::Registration<TileDebug> registration;

void TileDebug::Describe(engine::Schema<TileDebug>& schema) {
    schema.Required("title", &TileDebug::title);
}

void TileDebug::UpdateDebug(const DungeonTile& tile) {
    title->SetText(fmt::format("{}, {}\n{}\n{}", tile.X(), tile.Y(), tile.Score(), tile.PathVars()));
}

} // namespace ostrel
