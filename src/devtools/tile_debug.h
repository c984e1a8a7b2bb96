#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace ostrel {

class DungeonTile;

// STAND-IN: shows only a cell's place, its score and its search figures.
class TileDebug : public engine::Component {
public:
    static void Describe(engine::Schema<TileDebug>& schema);

    void UpdateDebug(const DungeonTile& tile);

private:
    engine::Ref<engine::Label> title;
};

} // namespace ostrel
