#pragma once

#include "battle/trait.h"
#include "content/locale/localised_texts.h"
#include "content/locale/qorv_string.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_listeners.h"
#include "interaction/input/navigable.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace ostrel {

class AdvantureData;
class MonoBattleTrait;
class OstrelRoomData;
class Tooltip;

/// One thing that a quest has brought, on its summary.
class GameOverBonus : public engine::Component, public INavigable, public engine::HoverListener {
public:
    static void Describe(engine::Schema<GameOverBonus>& schema);

    void SetRoom(const OstrelRoomData& room);
    void SetQuest(const AdvantureData& adventure);
    void SetTrophy(const AdvantureData& adventure);
    void SetMausoleum();
    void SetScar(Trait gained, bool rare, std::string name);
    bool IsScar() const { return scar != nullptr; }

    engine::Vec3 ScreenPosition() const override { return Self().WorldPosition(); }
    void OnNavFocus() override;
    void OnNavDefocus() override;
    bool IsActive() const override { return Self().IsActive(); }

    void OnPointerEnter(const engine::PointerEvent&) override;
    void OnPointerExit(const engine::PointerEvent&) override;

    /// Where its burst goes off, if it has one.
    engine::Ref<engine::Node> particleRenderTexture;

    /// What its explanation leaves in view, as the page's tally beside the picture above the row.
    engine::Ref<engine::Node> keepClearOf;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void Show(const QorvString& name, std::string_view atlas, std::string_view sprite);
    void ShowTooltip();
    void setText();

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> scar_label;
    engine::Ref<MonoBattleTrait> scar;
    engine::Ref<Tooltip> tooltip;
    engine::Ref<engine::Node> highlight;

    std::optional<QorvString> tooltipTextObj;
    Trait trait = Trait::None;
    bool isRare = false;
    std::string heroName;

    /// What `setText` writes, again in each new language. Write it only through this.
    LocalisedTexts localised{this, &GameOverBonus::setText};
};

} // namespace ostrel
