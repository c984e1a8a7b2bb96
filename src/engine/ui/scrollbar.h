#pragma once

#include "engine/ui/layout_source.h"
#include "engine/ui/selectable.h"

namespace engine {

/// Shows and moves a scroll view's position. Its track is the handle's parent.
class Scrollbar : public Selectable, public DragListener {
public:
    static void Describe(Schema<Scrollbar>& schema);

    /// 0 is the left or the bottom, 1 the right or the top.
    float Value() const { return value; }
    void SetValue(float share);

    /// The share of the track that the handle covers, beyond its own authored size.
    float Size() const { return size; }
    void SetSize(float share);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { FollowPointer(event); }

    /// The player has moved the handle.
    Event<float> onMoved;

private:
    void FollowPointer(const PointerEvent& event);
    void PlaceHandle();

    Axis direction = Axis::Vertical;
    Ref<Node> handle;

    float value = 0.0f;
    float size = 0.0f;

    /// How far from the handle's middle it was taken, as a share of the track.
    float grip = 0.0f;
};

} // namespace engine
