#pragma once

#include "engine/scene/component.h"
#include "presentation/cards/carosel_item.h"

namespace engine {
class Atlas;
class Canvas;
class Image;
class Label;
struct Sprite;
} // namespace engine

namespace ostrel {

class Fader;
class SelectableEventTrigger;

/// What battle cards and all other cards share on screen: two faces, of which the one that is turned to the
/// player shows, and the growth, frame and grey veil that answer the pointer.
class MonoCardCommon : public engine::Component, public ICaroselItem {
public:
    static void Describe(engine::Schema<MonoCardCommon>& schema);

    /// The edge that stays in place while a hovered card grows.
    enum class CardHoverAnchorType { Top, Bottom, Center, Custom, BottomLeft };

    static constexpr std::string_view ElementsKey = "Assets/Sprites/Cards/CardElements.spriteatlas";

    virtual void destroy() { Self().Destroy(); }
    virtual bool ShowingFront() const { return front->IsActiveSelf(); }

    // These only turn the card; the face changes as it passes edge on.
    virtual void ShowFront(float time);
    virtual void ShowBack(float time);

    /// Fades the grey veil in or out.
    virtual void Disable(bool disabled);

    /// Above 0 the card has a place of its own in the order of drawing.
    void SetOrder(int order);

    /// Where the visuals move to while they are grown.
    engine::Vec3 GetHoverOffset();

    SelectableEventTrigger* NavSelectable() const;

    engine::Node& ItemNode() const override { return Self(); }
    int PositionOrder() const override { return positionOrder; }
    void SetPositionOrder(int order) override { positionOrder = order; }

    engine::Ref<engine::Node> visuals;
    engine::Ref<engine::Node> front;
    engine::Ref<engine::Node> back;
    engine::Ref<engine::Label> cardName;
    engine::Ref<Fader> greyOut;
    engine::Ref<engine::Node> highlight;
    engine::Ref<engine::Node> tooltipPosition;
    engine::Ref<engine::Canvas> canvas;

    /// A cover for the compendium to lay over what has not been met yet.
    engine::Ref<engine::Node> undiscovered;

    CardHoverAnchorType hoverAnchorType = CardHoverAnchorType::Center;
    bool canHighlight = false;
    bool scale_on_highlight = false;
    float defaultCardHoverTargetScale = 1.5f;
    float cardHoverTargetScale = 1.5f;

    /// The card's own scale where it lies now.
    float cardTargetScale = 1.0f;
    float defaultCardHoverOffset = 100.0f;
    float cardHoverYOffset = 100.0f;
    float cardHoverXOffset = 50.0f;

protected:
    using AtlasPtr = std::shared_ptr<const engine::Atlas>;

    void OnLateUpdate() override;

    void Grow(engine::Vec3 scale);
    void Shrink();

    /// The mouse needs no frame: its cursor shows where it is.
    void ShowFrame();

    /// A control on the face would swallow presses, so it hands them on to the card.
    void ShareInput(engine::Node& part);

    engine::Vec3 FocusPoint() const;

    /// Without a sprite the image shows nothing, rather than a blank rectangle.
    static void ShowSprite(engine::Image& image, std::shared_ptr<const engine::Sprite> sprite);

    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> backbg;

private:
    void Turn(float degrees, float time);

    std::optional<float> restingY;
    int positionOrder = 0;
};

} // namespace ostrel
