/*
 * Lays children out in lines of equal cells, along `direction` first and then across it. Measure
 * and Arrange both get the number of columns and rows from Shape, so the size asked for and the
 * places given agree. Shape may depend on the room along `direction`, so that room should be
 * settled before the other axis is measured, as it is when rows are filled and the horizontal pass
 * comes first.
 */
#include "engine/ui/grid_layout.h"

namespace engine {

static const Registration<GridLayout> registration;

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Base<LayoutGroup>();
    schema.Field("cellSize", &GridLayout::cellSize);
    schema.Field("spacing", &GridLayout::spacing);
    schema.Field("columns", &GridLayout::columns);
    schema.Field("rows", &GridLayout::rows);
    schema.Field("direction", &GridLayout::direction);
    schema.Field("fromRight", &GridLayout::fromRight);
    schema.Field("fromBottom", &GridLayout::fromBottom);
}

LayoutSize GridLayout::Measure(Axis axis) {
    const int count = static_cast<int>(Members().size());
    const auto padded = [&](int cells) { return Length(cells, axis) + TotalPadding(axis); };

    // How many cells fit is not known before the room is, so the grid asks for one cell at least
    // and for all of them in one line at best.
    if (axis == direction && columns <= 0 && rows <= 0) {
        return {padded(std::min(count, 1)), padded(count), 0.0f};
    }

    const float length = padded(Shape(count)[Index(axis)]);
    return {length, length, 0.0f};
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<Node*> members = Members();
    const int count = static_cast<int>(members.size());
    const Int2 shape = Shape(count);

    const int along = Index(axis);
    const int perLine = shape[Index(direction)];
    const bool backwards = axis == Axis::Horizontal ? fromRight : fromBottom;
    // The room left over is shared out by the alignment; the whole grid moves, not each line.
    const float start = Room(axis).start + (Room(axis).size - Length(shape[along], axis)) * Alignment(axis);

    for (int index = 0; index < count; ++index) {
        const int cell = axis == direction ? index % perLine : index / perLine;
        // Counted from the far side, cell 0 of 4 takes place 3, so an unfinished line also begins
        // there.
        const int place = backwards ? shape[along] - 1 - cell : cell;

        SetLength(*members[index], axis, cellSize[along]);
        Place(*members[index], axis, start + static_cast<float>(place) * (cellSize[along] + spacing[along]));
    }
}

Int2 GridLayout::Shape(int count) const {
    if (count == 0) {
        return {};
    }

    // Rounds up, so that a last line that is not full counts: 7 children at 3 to a line need (7 +
    // 2) / 3 = 3 lines.
    const auto linesOf = [count](int perLine) { return (count + perLine - 1) / perLine; };
    const Int2 fixed{columns, rows};
    const int along = Index(direction);
    const int across = 1 - along;

    int perLine = CellsThatFit(Room(direction).size, cellSize[along], spacing[along]);
    // A count fixed along the direction wins over one fixed across it. With only 2 rows fixed and
    // rows filled first, 7 children go 4 to a line.
    if (fixed[along] > 0) {
        perLine = fixed[along];
    } else if (fixed[across] > 0) {
        perLine = linesOf(fixed[across]);
    }

    Int2 shape{};
    // Fewer children than fit in a line make the grid only as long as they need.
    shape[along] = std::min(perLine, count);
    shape[across] = linesOf(perLine);
    return shape;
}

float GridLayout::Length(int cells, Axis axis) const {
    return GridLength(cells, cellSize[Index(axis)], spacing[Index(axis)]);
}

} // namespace engine
