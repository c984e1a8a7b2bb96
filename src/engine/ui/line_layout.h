#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

/// What rows and columns have in common.
class LineLayout : public LayoutGroup {
public:
    /// How a line treats its children along one axis.
    enum class Sizing {
        /// They keep their size.
        Keep,

        /// They keep their size, and the spare room is shared out around them.
        Spread,

        /// They get the size they ask for.
        Fit,

        /// They get the size they ask for, and the spare room as well.
        Fill,
    };

    static void Describe(Schema<LineLayout>& schema);

    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }

    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;

protected:
    explicit LineLayout(Axis direction) : direction(direction) {}

private:
    void OnLateUpdate() override;

    Sizing SizingOf(Axis axis) const { return axis == Axis::Horizontal ? childWidth : childHeight; }
    bool SizesChildren(Axis axis) const;
    Vec2 ScaleOf(const Node& child) const;
    std::vector<LineItem> Items(const std::vector<Node*>& members, Axis axis) const;

    Axis direction;
    float spacing = 0.0f;
    Sizing childWidth = Sizing::Keep;
    Sizing childHeight = Sizing::Keep;
    bool useChildScale = false;
    bool reversed = false;

    /// The room each child took when it was placed. A plain node tells nobody when that changes.
    std::vector<std::pair<Ref<Node>, Vec2>> footprints;
};

/// Children from left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(Axis::Horizontal) {}
};

/// Children from top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(Axis::Vertical) {}
};

} // namespace engine
