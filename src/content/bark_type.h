#pragma once

namespace ostrel {

/// The occasion on which a hero or a boss says a line.
enum class BarkType {
    None,
    Monster,
    Treasure,
    Hero,
    Random,
    Explored,
    Unexplored,
    NoMove,
    Idle,
    Poked,
    CardFit,
    Idle_DungeonOnly
};

} // namespace ostrel
