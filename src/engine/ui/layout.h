#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout_source.h"

namespace engine {

/// A component that sizes its own node, or places its children, whenever the layout around it is redone.
class LayoutController : public Component {
public:
    /// All widths of a layout are settled before its heights, and parents before their children.
    virtual void Arrange(Axis axis) = 0;

    virtual bool ArrangesChildren() const { return false; }

    void OnFieldAnimated() override { MarkDirty(); }

protected:
    void MarkDirty() { MarkLayoutDirty(Self()); }

    /// Stores a setting, and redoes the layout when it differs.
    template <class T>
    void Change(T& setting, const T& value) {
        if (setting != value) {
            setting = value;
            MarkDirty();
        }
    }

    void OnEnabled() override { MarkDirty(); }
    void OnDisabled() override { MarkDirty(); }
    void OnRectChanged() override { MarkDirty(); }
};

/// What the node's components ask for together. Nothing in the answer is negative.
LayoutSize MeasureNode(const Node& node, Axis axis);

/// Lays out the node and everything active below it now, for code that needs the sizes at once.
void RebuildLayout(Node& node);

/// The layout phase of a step.
void RebuildDirtyLayouts();

void SetLength(Node& node, Axis axis, float length);

} // namespace engine
