#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

/// Children in cells of one size. It has as many columns as fit, unless `columns` or `rows` fixes the count.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Schema<GridLayout>& schema);

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { Change(cellSize, value); }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { Change(spacing, value); }

    /// 0 leaves the count open.
    int Columns() const { return columns; }
    void SetColumns(int value) { Change(columns, value); }
    int Rows() const { return rows; }
    void SetRows(int value) { Change(rows, value); }

    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    /// The columns and rows that this many children take up.
    Int2 Shape(int count) const;
    float Length(int cells, Axis axis) const;

    Vec2 cellSize{100.0f};
    Vec2 spacing{};
    int columns = 0;
    int rows = 0;

    /// Horizontal fills a row before the next one, vertical a column.
    Axis direction = Axis::Horizontal;
    bool fromRight = false;
    bool fromBottom = false;
};

} // namespace engine
