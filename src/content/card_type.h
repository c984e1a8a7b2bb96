#pragma once

namespace ostrel {

/// The kind of a card outside battle. MAP only asks for the treasure map, which is dealt as a TREASURE.
enum class CardType { TILE, MONSTER, TREASURE, HERO, MAP, BLESSING };

} // namespace ostrel
