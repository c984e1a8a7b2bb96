#pragma once

#include "engine/core/math.h"
#include "map/room_data.h"

namespace ostrel {

/// From 0 for north, clockwise. `side` is a single door.
constexpr std::size_t IndexOf(RoomData::Exits side) {
    return static_cast<std::size_t>(side);
}

constexpr RoomData::Exits Opposite(RoomData::Exits side) {
    return RoomData::Sides[(IndexOf(side) + 2) % RoomData::Sides.size()];
}

/// From a cell to the one beyond that side.
constexpr engine::Int2 StepTo(RoomData::Exits side) {
    constexpr std::array<engine::Int2, 4> Steps{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    return Steps[IndexOf(side)];
}

} // namespace ostrel
