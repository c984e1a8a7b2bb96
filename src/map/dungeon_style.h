#pragma once

namespace ostrel {

/// The look of a map's rooms. Each name is also the folder of the style's pictures.
enum class DungeonStyle { Stone, Jungle, Mines, Pirate, Snow, Ostrel };

} // namespace ostrel
