#pragma once

namespace ostrel {

/// What the cells of a map are being offered for.
enum class InterestMode { None, Tile, Monster, Treasure, Highlights };

} // namespace ostrel
