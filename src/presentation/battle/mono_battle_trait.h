#pragma once

#include "battle/views/battle_view_parts.h"
#include "content/locale/localised_texts.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace ostrel {

class Tooltip;

/// The badge that names a trait, in a battle or wherever else traits are listed, with a tooltip that explains
/// it. The tokens of the trait's special wait in it.
class MonoBattleTrait : public engine::Component, public IBattleViewTrait, public IBattleIconHolder {
public:
    static void Describe(engine::Schema<MonoBattleTrait>& schema);

    /// In the current language.
    static std::string NameOf(Trait trait);

    /// The tooltip is made from the cached template "Tooltip"; without that there is none.
    void SetTrait(const BattleTrait& shown, bool maximised, BattleTrait::ShowDir dir) override;
    Trait ShownTrait() const { return trait.value_or(Trait::None); }

    void Maximise(bool maximised);
    void SetLabel(const std::string& text);
    void Punch() override;
    void Destroy() override { Self().Destroy(); }

    /// Drops the two overrides, and keeps `ExamineCallback`.
    void ClearCallbacks();

    /// Without a holder the tooltip opens on the badge's own side.
    void ShowTooltip(engine::Node* holder = nullptr);
    void HideTooltip();
    Tooltip* GetTooltip() const;

    /// From then on the tooltip of the left or the right side hangs below that row of badges, reaching out to
    /// its side from the row's edge.
    void HangTooltipBelow(engine::Node* row) { tooltipRow = row; }

    /// From then on the tooltip of the left side opens that much further to the left, past the badges of its
    /// row that stand there.
    void ReachPastBadgesOnTheLeft(float distance) { leftReach = distance; }

    void Sort(float, bool, float) override {}
    engine::Vec3 GetIndexPosition(int) const override { return {}; }
    engine::Vec3 GetNextPosition() const override { return {}; }

    /// A tap opens and closes the tooltip.
    bool enableTouch = false;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnLateUpdate() override;

    void PointerEnter();
    void PointerExit();
    void PointerUp();

    void setText();
    engine::Node* TooltipSide() const;
    void PlaceBelowRow(engine::Node& side) const;
    void StandOnSide(engine::Node& side) const;
    engine::Sequence Swell();

    engine::Ref<engine::Node> max;
    engine::Ref<engine::Node> min;
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Label> min_label;
    engine::Ref<engine::Node> tooltipHolder;
    engine::Ref<engine::Node> tooltipLeft;
    engine::Ref<engine::Node> tooltipRight;
    engine::Ref<engine::Node> tooltipTop;
    engine::Ref<engine::Node> tooltipRow;

    float leftReach = 0.0f;

    std::optional<Trait> trait;
    BattleTrait::ShowDir showDir = BattleTrait::ShowDir::Top;
    engine::Ref<Tooltip> tooltip;

    /// What `setText` writes, again in each new language. Write it only through this.
    LocalisedTexts localised{this, &MonoBattleTrait::setText};
};

} // namespace ostrel
