#pragma once

#include "content/records/skill_set.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace ostrel {

class CardCarosel;
class Hero;
class HeroBattleEntity;
class ICaroselItem;
class MonoBattleCard;

/// The overlay that fans out the hero's deck, one skill's cards, or the notes on the hero's traits.
class DungeonDeckDisplay : public engine::Component {
public:
    static void Describe(engine::Schema<DungeonDeckDisplay>& schema);

    /// With `basic` the whole deck, class cards first; otherwise only these skills.
    void Show(const std::shared_ptr<Hero>& hero, const std::vector<SkillSet>& skillOrder, bool basic,
              const std::optional<std::string>& label);

    /// The items go into the traits' carousel, in their `PositionOrder`, until their owner takes them back.
    void Show(std::vector<ICaroselItem*> items, const std::optional<std::string>& label);

    void Hide();
    bool Showing() const;

    /// The whole deck must be built again when it is next asked for.
    bool dirty = true;

    engine::Ref<CardCarosel> carousel;
    engine::Ref<CardCarosel> traitsCarousel;

    // Each is fired once and then cleared.
    engine::Event<> onShowComplete;
    engine::Event<> onHideComplete;

private:
    void Open(CardCarosel& shown);
    void SetDecks(const std::shared_ptr<Hero>& hero, const std::vector<SkillSet>& skillOrder, bool basic);
    void OnShowComplete() { onShowComplete.FireAndClear(); }
    void OnHideComplete() { onHideComplete.FireAndClear(); }

    engine::Ref<engine::Label> header;
    engine::Ref<engine::Node> view;

    std::shared_ptr<HeroBattleEntity> entity;
    std::vector<engine::Ref<MonoBattleCard>> cardViews;

    /// A fountain can change the skills without anyone saying so.
    std::vector<SkillSet> builtSkills;
};

} // namespace ostrel
