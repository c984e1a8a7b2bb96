#pragma once

#include "battle/trait.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace ostrel {

class BattleCard;
class CardCarosel;
class Hero;
class HeroBattleEntity;
class HeroData;
class MonoBattleCard;
class MonsterData;
class Tooltip;
class UIHero;
class UISelectable;

/// The full sheet of a hero, a class or a monster: portrait, hearts, traits and deck. The panel that holds it
/// opens and closes it.
class HeroDetails : public engine::Component {
public:
    static void Describe(engine::Schema<HeroDetails>& schema);

    void SetHero(const std::shared_ptr<HeroData>& heroData);
    void SetMonster(std::shared_ptr<const MonsterData> monster);

    /// After a change of look or name.
    void RefreshHero();

    void ShowTraitTooltips();
    void HideTraitTooltips();
    void TouchToggleTooltips();

    void Close();
    void Customise();

    /// Stands: each caller adds and removes its own handler.
    engine::Event<> CloseBallback;

    engine::Ref<CardCarosel> carosel;
    engine::Ref<UISelectable> traitsSelectable;

private:
    void HideTooltips();

    using Deck = std::vector<std::shared_ptr<BattleCard>>;

    void OnCreated() override;
    void setText();
    void Fill(const Deck& deck, int health, const std::vector<Trait>& shownTraits);
    void AddCards(const Deck& deck);
    void CardTapped(MonoBattleCard& view);
    void SetHearts(int count);
    void AddTraits(const std::vector<Trait>& shownTraits);

    engine::Ref<UIHero> uiHero;
    engine::Ref<engine::Image> monsterImage;
    engine::Ref<engine::Label> entityName;

    /// For a monster, its description.
    engine::Ref<engine::Label> className;
    engine::Ref<engine::Node> hearts;
    engine::Ref<engine::Node> traits;
    engine::Ref<engine::Node> noTraits;
    engine::Ref<engine::Node> cardpool;
    engine::Ref<engine::Node> tooltipsHolder;
    engine::Ref<engine::Label> statsRuns;
    engine::Ref<engine::Label> statsGold;
    engine::Ref<engine::Label> statsKills;
    engine::Ref<engine::Label> monsterLevel;

    /// The arrows that turn a deck too large for one row.
    engine::Ref<engine::Node> deckArrows;

    std::shared_ptr<Hero> hero;

    /// Holds the cards, so that they show what they would do in this hero's hand.
    std::shared_ptr<HeroBattleEntity> bHero;
    std::shared_ptr<const MonsterData> monsterData;
    std::vector<engine::Ref<MonoBattleCard>> cards;
    std::vector<engine::Ref<Tooltip>> tooltips;
    std::vector<Trait> _traits;
};

} // namespace ostrel
