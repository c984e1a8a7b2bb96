#pragma once

#include "map/dungeon_tile.h"

namespace ostrel {

// STAND-IN
class DungeonLayout : public engine::Component {
public:
    DungeonTile* AddTile(std::shared_ptr<LayoutTile> room);
    DungeonTile* getTileAt(int x, int y, bool isTile) const;

private:
    std::vector<std::unique_ptr<DungeonTile>> tiles;
};

} // namespace ostrel
