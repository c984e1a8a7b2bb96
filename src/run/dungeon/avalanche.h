#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace ostrel {

class DungeonLayout;

/// A wall of snow that comes down the map by a row every second turn, and buries what it reaches.
class Avalanche : public engine::Component {
public:
    static void Describe(engine::Schema<Avalanche>& schema);

    void SetAvalanche(DungeonLayout& map, int row);

    /// Once a turn. `updateCallback` follows, at once if the wall stays where it is.
    void UpdateAvalanche();

    /// The lowest row that it covers.
    int Position() const { return position; }

    /// Stands.
    engine::Event<> updateCallback;

private:
    static constexpr int TurnsPerRow = 2;

    engine::Sequence Advance();

    engine::Ref<engine::Animator> animator;
    engine::Ref<DungeonLayout> dungeon;
    int position = 0;
    int cooldown = TurnsPerRow;
};

/// A billow at the avalanche's front, which rolls at a pace and in a direction of its own.
class AvalancheSnow : public engine::Component {
public:
    static void Describe(engine::Schema<AvalancheSnow>&) {}

private:
    void OnStart() override;
};

} // namespace ostrel
