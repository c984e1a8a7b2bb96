/*
 * Chooses a wall piece's name and angle from which of the four neighbours are rooms.
 */
#include "home/screens/ostrel_walls.h"

namespace ostrel {

WallPiece WallFor(RoomsAround rooms, bool entrance) {
    const auto [north, east, south, west] = rooms;
    const std::string wall = entrance ? "wallentrance" : "wallwindow";

    switch (int{north} + int{east} + int{south} + int{west}) {
    case 1:
        return {wall, north ? 0 : east ? 270 : south ? 180 : 90};
    case 2:
        // With two rooms, equal north and south means they face each other.
        if (north == south) {
            return {wall + "_ns", north ? 0 : 90};
        }
        if (entrance) {
            return {wall + (west ? "_nw" : "_ne"), 0};
        }
        // South and west, for example, give "wallwindow_ne" at 180.
        return {wall + "_ne", north ? (east ? 0 : 90) : (west ? 180 : 270)};
    case 3:
        return {wall + "_new", entrance || !south ? 0 : !west ? 270 : !east ? 90 : 180};
    case 4:
        return {wall + "_nesw", 0};
    default:
        return {wall, 0};
    }
}

} // namespace ostrel
