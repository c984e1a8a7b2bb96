#pragma once

#include "map/dungeon_style.h"

#include <array>
#include <optional>
#include <string>

namespace ostrel {

/// The kinds of fountain, and which of them help or harm whoever drinks.
struct FountainData {
    enum class Name {
        None,
        Blindness,
        Stupidity,
        Decay,
        Combustion,
        Power,
        Heroism,
        Clairvoyance,
        Knowledge
    };

    static constexpr std::array BAD{Name::Blindness, Name::Stupidity, Name::Decay, Name::Combustion};
    static constexpr std::array GOOD{Name::Power, Name::Heroism, Name::Clairvoyance, Name::Knowledge};

    /// When both sorts are allowed, a fountain `hunter` finds a good one more often.
    static Name GetRandomFountain(bool good, bool bad, bool hunter);

    struct Look {
        bool colour = false;
        /// Shows a good fountain as a bad one and the other way round, for the flicker before the reveal.
        bool invert = false;
    };

    static std::optional<std::string> GetFountainSpriteName(Name fountainName, DungeonStyle style, Look look);
};

} // namespace ostrel
