/*
 * Answers questions about door sets from one fixed table. Lookup finds the row of a set, and its
 * shape, single doors, turns and neighbour doors are read from there. Fits builds on HasDoor, and
 * GetValidExitsFromList on Fits, to find the sets that suit a cell's surroundings.
 */
#include "map/room_data.h"

#include "engine/core/schema.h"

#include <algorithm>

namespace ostrel {

namespace {

using Exits = RoomData::Exits;
using Shape = RoomData::NamedType;
using enum RoomData::Exits;

struct DoorSet {
    Shape shape;
    std::vector<Exits> doors;
    std::vector<Exits> neighbourDoors;
    // The two angles turn opposite ways: E has 270 here and 90 below. EW has 90 in both, as a half
    // turn brings a straight's doors back to the same sides.
    int rotation = 0;
    int guiRotation = 0;
};

// The number of the set is the index, so a row inserted out of step gives wrong doors to the sets
// after it. A number outside the table gets a cross shape with an empty door list, for which
// HasDoor is false on every side.
const DoorSet& Lookup(Exits exits) {
    // In the order of the enumeration.
    static const DoorSet table[] = {
        {Shape::End, {N}, {S}},
        {Shape::End, {E}, {W}, 270, 90},
        {Shape::End, {S}, {N}, 180, 180},
        {Shape::End, {W}, {E}, 90, 270},
        {Shape::Straight, {N, S}, {N, S}},
        {Shape::Straight, {E, W}, {E, W}, 90, 90},
        {Shape::Corner, {N, E}, {S, W}},
        {Shape::Corner, {E, S}, {W, N}, 270, 90},
        {Shape::Corner, {S, W}, {N, E}, 180, 180},
        {Shape::Corner, {N, W}, {S, E}, 90, 270},
        {Shape::Tee, {N, E, W}, {S, E, W}},
        {Shape::Tee, {N, E, S}, {N, W, S}, 270, 90},
        {Shape::Tee, {N, S, W}, {N, S, E}, 90, 270},
        {Shape::Tee, {E, S, W}, {E, N, W}, 180, 180},
        {Shape::Cross, {N, E, S, W}, {N, E, S, W}},
    };
    static const DoorSet unknown{Shape::Cross};

    const auto index = static_cast<std::size_t>(exits);
    return index < std::size(table) ? table[index] : unknown;
}

} // namespace

void RoomData::Describe(engine::Schema<RoomData>& schema) {
    schema.Field("exits", &RoomData::exits);
    schema.Field("roomName", &RoomData::roomName);
    schema.Shorthand("roomName");
}

RoomData::NamedType RoomData::ShapeOf(Exits exits) {
    return Lookup(exits).shape;
}

std::span<const Exits> RoomData::ValidTypeExits(NamedType shape) {
    // Indexed by the shape's number, and static so that the returned span outlives the call.
    static const std::vector<Exits> table[] = {
        {N, E, S, W}, {NS, EW}, {NE, ES, SW, NW}, {NES, ESW, NSW, NEW}, {NESW}};
    return table[static_cast<std::size_t>(shape)];
}

engine::Int2 RoomData::Step(Exits side) {
    return {(side == E) - (side == W), (side == N) - (side == S)};
}

Exits RoomData::Opposite(Exits side) {
    return Lookup(side).neighbourDoors.front();
}

std::span<const Exits> RoomData::GetAllExits(Exits exits) {
    return Lookup(exits).doors;
}

bool RoomData::HasDoor(Exits exits, Exits side) {
    const auto doors = GetAllExits(exits);
    return std::ranges::find(doors, side) != doors.end();
}

// A door to the north, a wall to the west and two open sides admit N, NS, NE and NES. An empty
// list admits every set.
bool RoomData::Fits(Exits exits, std::span<const ValidExit> list) {
    return std::ranges::all_of(list, [exits](const ValidExit& side) {
        return side.type == ValidExit::Type::Open ||
               HasDoor(exits, side.exit) == (side.type == ValidExit::Type::Door);
    });
}

std::vector<Exits> RoomData::GetValidExitsFromList(std::span<const ValidExit> list) {
    std::vector<Exits> fitting;
    for (const Exits exits : ALL_EXITS) {
        if (Fits(exits, list)) {
            fitting.push_back(exits);
        }
    }
    return fitting;
}

int RoomData::Rotation() const {
    return Lookup(exits).rotation;
}

int RoomData::GUIRotation() const {
    return Lookup(exits).guiRotation;
}

std::span<const Exits> RoomData::GetNeighbourExits() const {
    return Lookup(exits).neighbourDoors;
}

} // namespace ostrel
