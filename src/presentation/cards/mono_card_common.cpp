/*
 * Turns a card between its two faces and animates its answer to the pointer or the focus. A turn
 * only tweens the rotation of the card's node; the late update reads the resulting angle each
 * frame and swaps the face nodes to match, so ShowingFront changes part of the way through a turn
 * and not at the call. Growing and shrinking work on the visuals node instead, so they do not
 * disturb the turn.
 */
#include "presentation/cards/mono_card_common.h"

#include "app/game_manager.h"
#include "app/widgets/event_triggers.h"
#include "app/widgets/fader.h"
#include "engine/animation/tween.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/screen_space.h"
#include "engine/text/label.h"
#include "interaction/input/input_style.h"

namespace ostrel {

namespace {

constexpr float GreySeconds = 0.3f;
constexpr float GrowSeconds = 0.5f;
constexpr float ShrinkSeconds = 0.2f;

/// Makes the focus prefer a card in the same row.
constexpr float VerticalWeight = 3.0f;

} // namespace

void MonoCardCommon::Describe(engine::Schema<MonoCardCommon>& schema) {
    schema.Required("visuals", &MonoCardCommon::visuals);
    schema.Required("front", &MonoCardCommon::front);
    schema.Required("back", &MonoCardCommon::back);
    schema.Required("bg", &MonoCardCommon::bg);
    schema.Required("backbg", &MonoCardCommon::backbg);
    schema.Required("cardName", &MonoCardCommon::cardName);
    schema.Required("greyOut", &MonoCardCommon::greyOut);
    schema.Required("highlight", &MonoCardCommon::highlight);
    schema.Required("tooltipPosition", &MonoCardCommon::tooltipPosition);
    schema.Required("canvas", &MonoCardCommon::canvas);
    schema.Required("undiscovered", &MonoCardCommon::undiscovered);
    schema.Field("hoverAnchorType", &MonoCardCommon::hoverAnchorType);
    schema.Field("canHighlight", &MonoCardCommon::canHighlight);
    schema.Field("defaultCardHoverTargetScale", &MonoCardCommon::defaultCardHoverTargetScale);
    schema.Field("cardHoverTargetScale", &MonoCardCommon::cardHoverTargetScale);
    schema.Field("defaultCardHoverOffset", &MonoCardCommon::defaultCardHoverOffset);
    schema.Field("cardHoverYOffset", &MonoCardCommon::cardHoverYOffset);
    schema.Field("cardHoverXOffset", &MonoCardCommon::cardHoverXOffset);
}

void MonoCardCommon::OnLateUpdate() {
    const engine::Vec3 angles = glm::radians(Self().WorldRotation());
    // The sign changes as the card passes edge on: at y = 80 the product is about 0.17 and the
    // front shows, at y = 100 about -0.17 and the back shows. Half turns about both axes cancel
    // out and show the front.
    const bool facing = std::cos(angles.x) * std::cos(angles.y) > 0.0f;

    if (!(facing ? front : back)->IsActiveSelf()) {
        front->SetActive(facing);
        back->SetActive(!facing);
    }
}

void MonoCardCommon::ShowFront(float time) {
    Turn(0.0f, time);
}

void MonoCardCommon::ShowBack(float time) {
    Turn(180.0f, time);
    // ShowFront does not set this again, so a card turned back must be given the flag anew.
    scale_on_highlight = false;
}

void MonoCardCommon::Turn(float degrees, float time) {
    Self().Tween().Rotate({0.0f, degrees, 0.0f}, time / AnimationSpeed());
}

void MonoCardCommon::Disable(bool disabled) {
    // Starts from the veil's present alpha, so a change of mind midway does not jump.
    greyOut->FadeTo(greyOut->Alpha(), disabled ? 1.0f : 0.0f, GreySeconds);
}

void MonoCardCommon::SetOrder(int order) {
    canvas->SetOverrideSorting(order > 0);
    canvas->SetSortingOrder(order);
}

engine::Vec3 MonoCardCommon::GetHoverOffset() {
    if (hoverAnchorType == CardHoverAnchorType::Center) {
        return {};
    }
    if (hoverAnchorType == CardHoverAnchorType::Custom) {
        return {0.0f, cardHoverYOffset, 0.0f};
    }

    // Read once and kept, because Grow moves the visuals and a later reading could catch them
    // raised. The first call must therefore come while they are at rest.
    if (!restingY) {
        restingY = visuals->LocalPosition().y;
    }

    const float height = visuals->Size().y;
    // Half of the height gained. A height of 300 growing from scale 1 to 1.5 gains 150, so the
    // visuals shift by 75: up to hold the bottom edge, down to hold the top.
    const float grow = (height * (cardHoverTargetScale / cardTargetScale) - height) * 0.5f;
    const float x = hoverAnchorType == CardHoverAnchorType::BottomLeft ? cardHoverXOffset : 0.0f;
    return {x, *restingY + (hoverAnchorType == CardHoverAnchorType::Top ? -grow : grow), 0.0f};
}

SelectableEventTrigger* MonoCardCommon::NavSelectable() const {
    return front->Get<SelectableEventTrigger>();
}

void MonoCardCommon::Grow(engine::Vec3 scale) {
    visuals->Tween().Scale(scale, GrowSeconds);
    visuals->Tween().Move(GetHoverOffset(), GrowSeconds);
}

void MonoCardCommon::Shrink() {
    // A growth runs for half a second and may still be under way when the shorter way back begins.
    visuals->Tween().Stop();
    visuals->Tween().Scale(1.0f, ShrinkSeconds);
    visuals->Tween().Move({}, ShrinkSeconds);
}

void MonoCardCommon::ShowFrame() {
    if (!UsingMouse()) {
        highlight->SetActive(true);
    }
}

void MonoCardCommon::ShareInput(engine::Node& part) {
    auto* trigger = part.GetInChildren<SelectableEventTrigger>();
    if (trigger == nullptr) {
        return;
    }

    // The card's own trigger is looked up when the event fires, not now, and front must carry one
    // by then.
    for (const auto event :
         {&SelectableEventTrigger::onSubmit, &SelectableEventTrigger::onPointerDown,
          &SelectableEventTrigger::onPointerUp, &SelectableEventTrigger::onPointerUpNonClick}) {
        (trigger->*event).Add(this, [this, event] { (NavSelectable()->*event).Fire(); });
    }
}

engine::Vec3 MonoCardCommon::FocusPoint() const {
    const engine::Vec2 point = engine::ScreenPositionOf(Self());
    // Measured by distance, a card 100 to the side is nearer than one 50 above, which counts as
    // 150.
    return {point.x, point.y * VerticalWeight, 0.0f};
}

void MonoCardCommon::ShowSprite(engine::Image& image, engine::SpritePtr sprite) {
    // The test has to come before the move, which leaves the pointer null.
    image.SetEnabled(sprite != nullptr);
    image.SetSprite(std::move(sprite));
}

} // namespace ostrel
