#pragma once

#include "engine/core/math.h"
#include "map/dungeon_style.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
template <class T>
class Schema;
}

namespace ostrel {

struct ValidExit;

/// One room of a map: its doors and the name of its picture. The static half knows rooms in general.
struct RoomData {
    /// A set of doors, saved by number and not a bit mask. The first four also name a single side.
    /// North is y + 1 and east is x + 1.
    enum class Exits { N, E, S, W, NS, EW, NE, ES, SW, NW, NEW, NES, NSW, ESW, NESW };

    /// The shape of a room, whichever way it is turned.
    enum class NamedType { End, Straight, Corner, Tee, Cross };

    using Names = std::span<const std::string_view>;

    static constexpr std::array Sides{Exits::N, Exits::E, Exits::S, Exits::W};
    static constexpr std::array Shapes{NamedType::End, NamedType::Straight, NamedType::Corner, NamedType::Tee,
                                       NamedType::Cross};

    /// Every door set, in the order in which fitting ones are listed. NW comes earlier than its number.
    static constexpr std::array ALL_EXITS{Exits::N,   Exits::E,   Exits::S,   Exits::W,   Exits::NS,
                                          Exits::EW,  Exits::NE,  Exits::NW,  Exits::ES,  Exits::SW,
                                          Exits::NEW, Exits::NES, Exits::NSW, Exits::ESW, Exits::NESW};

    static void Describe(engine::Schema<RoomData>& schema);

    /// Every picture of a style, including the excluded ones.
    static Names GetNames(DungeonStyle style);

    /// The pictures that only layouts and scripts place.
    static Names GetExcludeNames(DungeonStyle style);

    /// The pictures of one shape that may be dealt as cards, in the style's order.
    static std::vector<std::string_view> GetDrawableNames(DungeonStyle style, NamedType shape);

    static std::optional<std::string_view> GetStyleAtlasName(DungeonStyle style);
    static std::optional<std::string_view> GetStyleMaskName(DungeonStyle style);

    /// Scenery and home rooms have no shape word in their names.
    static std::optional<NamedType> ShapeOf(std::string_view roomName);
    static NamedType ShapeOf(Exits exits);
    static std::span<const Exits> ValidTypeExits(NamedType shape);

    /// The way from a cell to its neighbour on that side.
    static engine::Int2 Step(Exits side);
    static Exits Opposite(Exits side);

    /// The single doors of a set, from north clockwise.
    static std::span<const Exits> GetAllExits(Exits exits);
    static bool HasDoor(Exits exits, Exits side);

    /// The door sets that satisfy every constraint, in the order of ALL_EXITS.
    static std::vector<Exits> GetValidExitsFromList(std::span<const ValidExit> list);
    static bool Fits(Exits exits, std::span<const ValidExit> list);

    /// Pictures are drawn as N, NS, NE, NEW or NESW; these are the counter-clockwise degrees to turn them by.
    int Rotation() const;
    int GUIRotation() const;

    /// The doors that the rooms beyond this room's doors need to meet it.
    std::span<const Exits> GetNeighbourExits() const;

    bool operator==(const RoomData&) const = default;

    Exits exits = Exits::N;
    std::string roomName;
};

/// What one side of an empty cell asks of a room placed there.
struct ValidExit {
    enum class Type {
        /// A neighbour's wall: no door allowed.
        Blocked,
        /// A neighbour's door: a door is needed.
        Door,
        /// No neighbour: either will do.
        Open,
    };

    RoomData::Exits exit = RoomData::Exits::N;
    Type type = Type::Blocked;
};

} // namespace ostrel
