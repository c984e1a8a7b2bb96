#pragma once

#include "map/layout_tile.h"

#include <map>

namespace ostrel {

/// A quest's starting map as it is authored: a drawing, and a legend that furnishes the letters in it.
///
///     . B .      `@` is the start, at (0, 0), and `#` a plain room; any other letter is in the legend.
///       |        `-` and `|` are doors, shared by the rooms at both ends.
///     . * .      `.` is an empty cell, and `*` one for which the deal favours fitting rooms.
///       |
///     .-@-#
struct FloorPlan {
    struct Contents {
        /// The start first, then in reading order.
        LayoutTileList rooms;
        std::vector<engine::Int2> importantTiles;
    };

    /// Rooms that the legend gives no picture get one of the right shape. Throws `Error` for a bad drawing.
    Contents Read(DungeonStyle style) const;

    std::string drawing;
    std::map<std::string, LayoutTile> legend;
};

} // namespace ostrel
