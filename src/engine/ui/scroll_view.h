#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/pointer_listeners.h"

namespace engine {

class Scrollbar;

/// Moves its content behind a window, which is the content's parent: by dragging, by the wheel or by a bar.
/// Content that is smaller than the window is placed in it by its pivot.
class ScrollView : public Component, public DragListener, public ScrollListener {
public:
    static void Describe(Schema<ScrollView>& schema);

    Node& Content() const { return *content; }
    Scrollbar* VerticalScrollbar() const { return verticalScrollbar; }

    /// 0 shows the content's left edge and 1 its right one. Content that fits is at 0.
    float HorizontalPosition() const { return Position(Axis::Horizontal); }
    void SetHorizontalPosition(float share) { SetPosition(Axis::Horizontal, share); }

    /// 0 shows the content's bottom and 1 its top. Content that fits is at 1.
    float VerticalPosition() const { return Position(Axis::Vertical); }
    void SetVerticalPosition(float share) { SetPosition(Axis::Vertical, share); }

    /// Ends the glide that follows a drag.
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return grip.has_value(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { grip.reset(); }
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

    /// Runs late in every step.
    virtual void UpdateScrollbars();

private:
    /// The content's local positions that show its two ends; the same when it fits.
    struct Travel {
        float atStart = 0.0f;
        float atEnd = 0.0f;

        float Length() const { return atStart - atEnd; }
        float Hold(float offset) const { return Clamp(offset, atEnd, atStart); }
    };

    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
    Travel TravelOf(Axis axis) const;
    float Offset(Axis axis) const { return content->LocalPosition()[Index(axis)]; }
    void SetOffset(Axis axis, float offset);
    float Position(Axis axis) const;
    void SetPosition(Axis axis, float share);
    void Glide(Axis axis);
    void UpdateScrollbar(Scrollbar* bar, Axis axis);

    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;

    /// The content can be pulled a little past its ends, and springs back.
    bool elastic = true;

    /// Canvas units for one notch.
    float wheelStep = 120.0f;

    // A bar is hidden while the content fits.
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    /// From the pointer to the content, while it is dragged.
    std::optional<Vec2> grip;

    /// In units a step.
    Vec2 velocity{};

    /// Which axes were left past an end by a drag. Content that merely shrank is put back at once.
    std::array<bool, 2> springing{};
};

} // namespace engine
