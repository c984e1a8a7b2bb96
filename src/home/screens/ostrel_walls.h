#pragma once

#include <string>

namespace ostrel {

/// The sides of an empty cell on which a room stands.
struct RoomsAround {
    bool north = false;
    bool east = false;
    bool south = false;
    bool west = false;
};

struct WallPiece {
    bool operator==(const WallPiece&) const = default;

    std::string sprite;
    int rotation = 0;
};

/// The piece of outer wall for an empty cell beside the house. The entrance keeps its door to the north.
WallPiece WallFor(RoomsAround rooms, bool entrance);

} // namespace ostrel
