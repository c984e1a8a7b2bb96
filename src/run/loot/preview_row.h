#pragma once

#include "battle/battle_fwd.h"
#include "engine/scene/component.h"
#include "run/loot/loot_rules.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace ostrel {

class CardCarosel;
class HeroBattleEntity;
class MonoBattleCard;
class Tooltip;
struct PreviewLayout;

/// One row of the loot preview: an item, and the traits, cards and hearts that come or go with it.
/// Its views spring out of the offered card and are used again for the next.
class PreviewRow : public engine::Component {
public:
    static void Describe(engine::Schema<PreviewRow>& schema);

    struct Subject {
        /// May be null: something can be lost without an item being taken off.
        std::shared_ptr<const TreasureData> item;
        RewardSet rewards;

        /// Whose traits the cards' faces reckon with.
        std::shared_ptr<Hero> holder;

        /// In place of the rewards: the item cannot be worn and pays gold.
        bool paysGold = false;
    };

    /// `source` is the offered card's place in the world.
    void Show(const Subject& subject, engine::Vec3 source);
    void Retract(engine::Vec3 source);

    /// Shrinks the item and the arrow only.
    void HideIcons(float seconds);

    /// Destroys the views and switches the row off.
    void Clear();

    /// The card view at that place of the preview, or null.
    MonoBattleCard* CardAt(int index) const;

private:
    std::vector<Trait> FillCards(const Subject& subject);
    void FillTooltips(const Subject& subject, const std::vector<Trait>& cardTraits);
    Tooltip& NextTooltip();
    void ShowItem(const TreasureData& item);
    void Arrange(const PreviewLayout& layout, engine::Vec3 source);
    void HandToCarosel();
    void Spring(engine::Node& view, engine::Vec3 source, engine::Vec2 target) const;

    engine::Ref<engine::Node> holder;
    engine::Ref<engine::Node> equipment;
    engine::Ref<engine::Image> equipmentSprite;
    engine::Ref<Tooltip> equipmentTooltip;
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Node> arrow;
    engine::Ref<engine::Node> none;

    /// With one, the row moves nothing itself and leaves the views to it.
    engine::Ref<CardCarosel> carosel;
    bool gains = false;
    float tooltipShowDelay = 1.75f;

    std::shared_ptr<HeroBattleEntity> evaluator;
    std::vector<engine::Ref<MonoBattleCard>> cardViews;
    std::vector<engine::Ref<Tooltip>> tooltips;

    // How many of the views are in use; of the tooltips, the traits' come first.
    int cardCount = 0;
    int tooltipCount = 0;
    int traitCount = 0;
};

} // namespace ostrel
