#pragma once

namespace ostrel {

/// A part of the world map. Saved by number.
enum class Region { None, Tutorial, Grasslands, Jungle, Glacier, PirateCoast, Mines, Finale, Debug };

} // namespace ostrel
