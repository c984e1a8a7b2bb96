/*
 * Draws a random fountain and names its sprite, both by way of the GOOD and BAD lists.
 */
#include "map/fountain_data.h"

#include "engine/core/random.h"

#include <fmt/core.h>

#include <algorithm>

namespace ostrel {

namespace {

constexpr float BadChance = 0.4f;
constexpr float HuntersBadChance = 0.2f;

std::string_view StylePrefix(DungeonStyle style) {
    switch (style) {
    case DungeonStyle::Jungle:
        return "Jungle_";
    case DungeonStyle::Mines:
        return "Mines_";
    case DungeonStyle::Pirate:
        return "Pirates_";
    case DungeonStyle::Snow:
        return "Snow_";
    default:
        return "";
    }
}

} // namespace

FountainData::Name FountainData::GetRandomFountain(bool good, bool bad, bool hunter) {
    if (!good && !bad) {
        return Name::None;
    }

    // With one sort allowed, `good` already tells which list to use. With both, a draw of 0.3
    // gives a bad fountain, but a good one for a hunter, whose limit is 0.2.
    if (good && bad) {
        good = engine::Rng().Value() > (hunter ? HuntersBadChance : BadChance);
    }
    return engine::Rng().Pick(good ? GOOD : BAD);
}

std::optional<std::string> FountainData::GetFountainSpriteName(Name fountainName, DungeonStyle style,
                                                               Look look) {
    const bool isBad = std::ranges::count(BAD, fountainName) > 0;
    // None is in neither list, so it has no sprite.
    if (!isBad && std::ranges::count(GOOD, fountainName) == 0) {
        return std::nullopt;
    }

    // Inverting swaps the colour word: Power in the Mines, inverted and in colour, gives
    // Fountain_Mines_Red_large_colour.
    return fmt::format("Fountain_{}{}_large_{}", StylePrefix(style), isBad != look.invert ? "Red" : "Yellow",
                       look.colour ? "colour" : "white");
}

} // namespace ostrel
