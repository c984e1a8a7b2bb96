/*
 * Keeps a value within a range and shows it as the handle's and the fill's anchors. Presses and
 * drags become a share of the track, then a stepped value, and end in SetValue, which clamps,
 * redraws and fires, in that order, so listeners find the handle already in place.
 */
#include "engine/ui/slider.h"

#include "engine/ui/picking.h"

namespace engine {

static const Registration<Slider> registration;

void Slider::Describe(Schema<Slider>& schema) {
    schema.Base<Selectable>();
    schema.Field("minValue", &Slider::minValue);
    schema.Field("maxValue", &Slider::maxValue);
    schema.Field("step", &Slider::step);
    schema.Field("value", &Slider::value);
    schema.Required("handle", &Slider::handle);
    schema.Field("fill", &Slider::fill);
    schema.Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float wanted) {
    wanted = Clamp(wanted, minValue, maxValue);
    if (wanted != value) {
        value = wanted;
        ShowValue();
        onValueChanged.Fire(value);
    }
}

void Slider::SetRange(float lowest, float highest) {
    minValue = lowest;
    maxValue = highest;
    SetValue(value);
    // The share can change though the value does not: 5 moves from 0.5 to 0.25 when a range of 0
    // to 10 becomes 0 to 20.
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    FollowPointer(event);
}

void Slider::FollowPointer(const PointerEvent& event) {
    const std::optional<Vec2> share = ShareOfRect(*handle->Parent(), event.position);
    if (!share || !IsInteractable()) {
        return;
    }

    const float distance = (maxValue - minValue) * Clamp01(share->x);
    // With a range of 0 to 10 and a step of 4, the track's middle gives 4, and its end rounds to
    // 12, which SetValue clamps to 10.
    SetValue(minValue + (step > 0.0f ? std::round(distance / step) * step : distance));
}

void Slider::ShowValue() {
    // An empty range would divide by zero.
    const float share = maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0.0f;

    handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
    if (fill) {
        fill->SetAnchors({0.0f, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
    }
}

} // namespace engine
