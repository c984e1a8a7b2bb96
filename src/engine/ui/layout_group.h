#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/layout_math.h"

namespace engine {

/// Places its active children inside its own rectangle, and asks for the room they need.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    static void Describe(Schema<LayoutGroup>& schema);

    /// Left, bottom, right, top.
    Vec4 Padding() const { return padding; }
    void SetPadding(Vec4 value) { Change(padding, value); }

    /// Where the children gather when they do not fill the group: (0, 0) is bottom left, (1, 1) top right.
    void SetAlign(Vec2 value) { Change(align, value); }

    bool ArrangesChildren() const override { return true; }

protected:
    std::vector<Node*> Members() const;

    float TotalPadding(Axis axis) const { return padding[Index(axis)] + padding[Index(axis) + 2]; }

    // Both in reading order, like an Extent.
    Extent Room(Axis axis) const;
    float Alignment(Axis axis) const { return axis == Axis::Horizontal ? align.x : 1.0f - align.y; }

    /// Puts a child, which already has its size, at the start of an Extent.
    static void Place(Node& child, Axis axis, float start, float scale = 1.0f);

    void OnChildrenChanged() override { MarkDirty(); }

private:
    Vec4 padding{};
    Vec2 align{0.5f};
};

} // namespace engine
