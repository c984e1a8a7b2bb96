/*
 * Turns a drawn map into a list of placed rooms and a list of favoured cells. Read checks the
 * legend against the drawing, then walks the marks that Sheet reports: a door mark is only
 * checked, a star becomes a favoured cell, a dot is skipped, and the rest goes to MakeRoom.
 * MakeRoom asks the sheet again for the doors, so drawn doors replace the exits of a legend entry.
 */
#include "map/floor_plan.h"

#include "content/authoring.h"
#include "engine/core/strings.h"

namespace ostrel {

namespace {

using engine::Int2;
using Exits = RoomData::Exits;

constexpr char Start = '@';
constexpr char PlainRoom = '#';
constexpr char Important = '*';
constexpr char Empty = '.';
constexpr char Blank = ' ';

/// The drawing's characters, in columns and rows from the start with y pointing up. Cells lie at even places.
class Sheet {
public:
    explicit Sheet(const std::string& drawing) : rows(engine::Split(drawing, '\n')) {
        Require(std::ranges::count(drawing, Start) == 1, "the plan needs exactly one {}", Start);

        for (int row = 0; row < std::ssize(rows); ++row) {
            if (const auto column = rows[row].find(Start); column != std::string::npos) {
                origin = {static_cast<int>(column), row};
            }
        }
    }

    char At(Int2 place) const {
        // Rows count downward and y upward, hence the subtraction. With the start at column 2 of
        // row 4, a letter at column 2 of row 0 is place (0, 4), which becomes room (0, 2).
        const int row = origin.y - place.y;
        const int column = origin.x + place.x;
        // Rows may differ in length, and the sides of an edge room can lie outside the sheet; both
        // read as no door.
        const bool isDrawn =
            row >= 0 && row < std::ssize(rows) && column >= 0 && column < std::ssize(rows[row]);
        return isDrawn ? rows[row][column] : Blank;
    }

    /// Everything but the blanks: the start first, then in reading order.
    std::vector<Int2> Marks() const {
        std::vector<Int2> marks{{0, 0}};
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (int column = 0; column < std::ssize(rows[row]); ++column) {
                if (rows[row][column] != Blank && rows[row][column] != Start) {
                    marks.emplace_back(column - origin.x, origin.y - row);
                }
            }
        }
        return marks;
    }

private:
    std::vector<std::string> rows;
    Int2 origin{};
};

bool IsCell(Int2 place) {
    return place.x % 2 == 0 && place.y % 2 == 0;
}

/// What may be drawn between the cells.
char DoorMarkAt(Int2 place) {
    // Read asks this for places that are not cells, so an even y means an odd x. With both odd the
    // answer is a blank, which Marks never reports, so any mark there is refused.
    if (place.y % 2 == 0) {
        return '-';
    }
    return place.x % 2 == 0 ? '|' : Blank;
}

std::optional<Exits> DrawnDoors(const Sheet& sheet, Int2 place) {
    std::vector<ValidExit> sides;
    for (const Exits side : RoomData::Sides) {
        const bool hasDoor = sheet.At(place + RoomData::Step(side)) != Blank;
        sides.push_back({side, hasDoor ? ValidExit::Type::Door : ValidExit::Type::Blocked});
    }

    // No side is left open, so at most one set fits: marks to the north and east leave just NE.
    // Without marks nothing fits, since every set has a door.
    const std::vector<Exits> fitting = RoomData::GetValidExitsFromList(sides);
    return fitting.empty() ? std::nullopt : std::optional(fitting.front());
}

/// Varies from cell to cell, but is the same in every game.
std::string PickPicture(DungeonStyle style, const LayoutTile& room) {
    // For cell (-2, 1) the sum is 9; with the six drawable Stone ends that is index 3, RoundEnd.
    const auto names = RoomData::GetDrawableNames(style, RoomData::ShapeOf(room.tile.exits));
    return names.empty() ? "" : std::string(names[std::abs(room.x + 11 * room.y) % names.size()]);
}

LayoutTile MakeRoom(const FloorPlan& plan, const Sheet& sheet, Int2 place, DungeonStyle style) {
    const char mark = sheet.At(place);
    const auto entry = plan.legend.find(std::string(1, mark));
    Require(entry != plan.legend.end() || mark == Start || mark == PlainRoom, "'{}' is not in the legend",
            mark);

    LayoutTile room = entry != plan.legend.end() ? entry->second : LayoutTile{};
    room.x = place.x / 2;
    room.y = place.y / 2;

    if (const std::optional<Exits> doors = DrawnDoors(sheet, place)) {
        room.tile.exits = *doors;
    } else {
        // A room without doors needs a picture with no shape word, such as MiscBoat1, and keeps
        // the exits of its legend entry.
        const bool isScenery = !room.tile.roomName.empty() && !RoomData::ShapeOf(room.tile.roomName);
        Require(isScenery, "the room '{}' at ({}, {}) has no door", mark, room.x, room.y);
    }

    // Has to come after the position and the exits are set, as the choice depends on both.
    if (room.tile.roomName.empty()) {
        room.tile.roomName = PickPicture(style, room);
    }
    return room;
}

} // namespace

FloorPlan::Contents FloorPlan::Read(DungeonStyle style) const {
    const Sheet sheet(drawing);
    for (const auto& [mark, room] : legend) {
        Require(mark.size() == 1 && drawing.find(mark) != std::string::npos,
                "'{}' of the legend is not drawn", mark);
    }

    Contents contents;
    for (const Int2 place : sheet.Marks()) {
        const char mark = sheet.At(place);
        if (!IsCell(place)) {
            Require(mark == DoorMarkAt(place), "'{}' stands between the cells, near ({}, {})", mark,
                    place.x / 2, place.y / 2);
        } else if (mark == Important) {
            contents.importantTiles.push_back(place / 2);
        } else if (mark != Empty) {
            contents.rooms.push_back(MakeRoom(*this, sheet, place, style));
        }
    }
    return contents;
}

} // namespace ostrel
