#pragma once

#include "battle/trait.h"
#include "content/locale/texts.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "presentation/cards/carosel_item.h"

#include <optional>

namespace engine {
class Canvas;
class Label;
} // namespace engine

namespace ostrel {

struct TooltipOptions {
    /// 0 lets the text shrink to fit.
    float fontSize = 0.0f;
    bool hideOnSet = true;
    bool shadowEnabled = true;

    /// Whether its size follows the device's tooltip scale.
    bool scaleable = true;
};

/// The small panel that explains a trait, a room, a card or a button. In its text "{hp}" is a heart, and
/// "{Trait:Burn}" ends the text with that trait's badge.
class Tooltip : public engine::Component, public ICaroselItem {
public:
    static void Describe(engine::Schema<Tooltip>& schema);

    /// Without a title there is no title plate.
    void SetTooltip(std::string_view text, const std::optional<std::string>& title,
                    const TooltipOptions& options = {});

    /// Leaves it hidden. Does nothing for a trait without texts.
    void SetTrait(Trait trait, bool shadowEnabled = true);

    void Show();
    void Hide();
    void Toggle();
    bool IsShowing() const { return Self().IsActiveSelf(); }
    bool Initialised() const { return inited; }

    void SetScaleable(bool value);
    float Width() const { return Scale() * defaultWidth; }

    /// Taller by as much as the panel grew to hold its text.
    float Height() const { return Scale() * (defaultHeight + grown); }

    /// Where its panel lies on the screen, as large as it is drawn: the panel grows with the tooltips' scale
    /// and with its text, beyond the box that it is laid out by.
    engine::Rect OnScreen() const;

    engine::Node& ItemNode() const override { return Self(); }
    int PositionOrder() const override { return positionOrder; }
    void SetPositionOrder(int order) override { positionOrder = order; }

    /// Lifts it over everything, until a screen that lays tooltips out switches the override off.
    engine::Ref<engine::Canvas> canvas;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

    /// A tooltip that explains a trait looks its texts up again once the language has changed: it is made
    /// hidden, and may be shown long after.
    void FollowLanguage();
    void Fill(std::string_view text, const std::optional<std::string>& title, const TooltipOptions& options);
    bool RepeatsItsChain() const;
    std::string TakeBadge(const std::string& text);
    float Scale() const;
    void ApplySize();
    void GrowToHoldText();
    void PlaceVisuals();

    engine::Ref<engine::Node> visuals;
    engine::Ref<engine::Label> tooltipText1;
    engine::Ref<engine::Node> bodytrait;
    engine::Ref<engine::Node> titlePlate;
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Node> shadow;
    float defaultWidth = 308.0f;
    float defaultHeight = 160.0f;

    /// The panel's height and place as made, and how much taller it is now, so that its text keeps its full
    /// size.
    std::optional<engine::Vec3> madePosition;
    float madeHeight = 0.0f;
    float grown = 0.0f;

    /// How far the panel is slid to stay on the screen, in the tooltip's own units.
    engine::Vec2 nudge{};

    Trait explained = Trait::None;
    Trait badge = Trait::None;
    WrittenLanguage written;
    bool inited = false;
    bool scaleable = true;
    int positionOrder = 0;
};

} // namespace ostrel
