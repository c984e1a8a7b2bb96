#pragma once

#include "engine/scene/authored_event.h"
#include "engine/ui/selectable.h"

namespace engine {

/// A value chosen along a track, from left to right. The track is the handle's parent.
class Slider : public Selectable, public DragListener {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const { return value; }

    /// Held within the range, but not to the steps. Fires when the value differs.
    void SetValue(float wanted);

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float lowest, float highest);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { FollowPointer(event); }

    AuthoredEvent<float> onValueChanged;

protected:
    void OnCreated() override { ShowValue(); }

private:
    void FollowPointer(const PointerEvent& event);
    void ShowValue();

    float minValue = 0.0f;
    float maxValue = 1.0f;

    /// What the pointer moves the value by, counted from `minValue`; 0 for no steps.
    float step = 0.0f;
    float value = 0.0f;

    Ref<Node> handle;

    /// Stretched from its parent's left edge as far as the value goes.
    Ref<Node> fill;
};

} // namespace engine
