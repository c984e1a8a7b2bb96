#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace ostrel {

class DungeonTile;

/// Lies over a cell and shows why the hero wants to go there, or does not.
class TileDebug : public engine::Component {
public:
    static void Describe(engine::Schema<TileDebug>& schema);

    void UpdateDebug(const DungeonTile& tile);

private:
    void ShowScore(const DungeonTile& tile);

    // Each stands in a row with its caption. The rows of the score share a parent.
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> x;
    engine::Ref<engine::Label> y;
    engine::Ref<engine::Label> exits;
    engine::Ref<engine::Label> connectedExits;
    engine::Ref<engine::Label> connected;
    engine::Ref<engine::Label> explored;
    engine::Ref<engine::Label> objective;
    engine::Ref<engine::Label> distance;
    engine::Ref<engine::Label> treasure;
    engine::Ref<engine::Label> monster;
    engine::Ref<engine::Label> monstersBetween;
    engine::Ref<engine::Label> unexplored;
    engine::Ref<engine::Label> fountain;
    engine::Ref<engine::Label> favorRune;
    engine::Ref<engine::Label> score;
    engine::Ref<engine::Label> pathPosition;
    engine::Ref<engine::Label> pathVars;
    engine::Ref<engine::Label> age;
    engine::Ref<engine::Label> lastVisit;
};

} // namespace ostrel
