#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout_source.h"

namespace engine {

/// Overrules what a node would ask of a layout. A negative size overrules nothing.
class LayoutElement : public Component, public LayoutSource {
public:
    static void Describe(Schema<LayoutElement>& schema);

    Vec2 Minimum() const { return minimum; }
    void SetMinimum(Vec2 value);
    Vec2 Preferred() const { return preferred; }
    void SetPreferred(Vec2 value);
    void SetPreferredWidth(float width) { SetPreferred({width, preferred.y}); }
    void SetPreferredHeight(float height) { SetPreferred({preferred.x, height}); }

    /// An ignored node is left where it is, and takes up no room.
    bool IsIgnored() const { return ignored; }
    void SetIgnored(bool value);

    LayoutSize Measure(Axis axis) override;
    int LayoutPriority() const override { return 1; }
    void OnFieldAnimated() override { MarkLayoutDirty(Self()); }

private:
    void OnEnabled() override { MarkLayoutDirty(Self()); }
    void OnDisabled() override { MarkLayoutDirty(Self()); }

    Vec2 minimum{-1.0f};
    Vec2 preferred{-1.0f};
    Vec2 flexible{-1.0f};
    bool ignored = false;
};

} // namespace engine
