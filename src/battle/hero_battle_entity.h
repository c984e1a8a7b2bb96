#pragma once

#include "battle/battle_entity.h"
#include "content/expression.h"

namespace ostrel {

class Hero;
class Monster;

/// The hero's side of a battle. Made without a manager, it holds the cards that screens show outside battle,
/// so that their stickers follow the hero's traits.
class HeroBattleEntity : public BattleEntity {
public:
    /// Without a hero it is a twin.
    HeroBattleEntity(BattleManager* bm, std::shared_ptr<Hero> hero, const Monster* origMonster = nullptr);

    std::string Name() const override;
    std::string ToString() const override;
    HeroBattleEntity* AsHero() override { return this; }
    void Destroy() override;

    HeroBattleEntity* Precalc() const { return static_cast<HeroBattleEntity*>(Twin()); }

    /// A twin answers with its parent's.
    const std::shared_ptr<Hero>& OrigHero() const;

    /// Compares the English name, in lower case.
    bool IsOfClass(std::string_view lowerCaseName) const;
    bool IsEmptyHanded() const;

    bool HasTrait(Trait trait) const override;
    bool HasActiveTrait(Trait trait) const override;
    int SkillLevel(Skill skill) const override;
    BattleCardList GetCardData(Skill skill, int levels, int start) const override;

    void NewTurn() override;

    /// Ends in `DrawsCallback`, also when there is nothing to draw.
    void DrawCards(int count);

    void ShowHand();
    void SetPlayableHand();
    void ClearHandCallbacks();

    /// Frees a hand in which every card is frozen, since the battle could not go on otherwise.
    void ThawStuckHand();

    /// On a touch screen the first tap only selects the card, unless `force` is set.
    BattleCardPtr PlayCard(BattleCardPtr card, bool force) override;
    void PlayRandomCard();
    void DeselectCard() { selected_card = nullptr; }

    void SetExpression(Expression exp);
    void AddFavour(int favour);
    void ShowFavour();
    void CheckBisectAchievement();

    BattleCardPtr selected_card;
    engine::Event<> DrawsCallback;

    /// The warrior's blessing only adds to one attack in a battle.
    bool WarriorTriggered = false;

private:
    std::vector<Trait> getEnityTraits() const override;
    void FillDeck() override;
    void newTrunStep2() override;

    int SituationHealth(const Monster* origMonster) const;
    void ContinueDrawing();
    void DrawCard();
    void CardDrawn();
    void FinishDrawing();
    void FinishTurnStart();

    void CardTapped(const BattleCardPtr& card);
    void CardPressed(const BattleCardPtr& card);
    void CardReleased(const BattleCardPtr& card);
    void HandScrolled();

    std::shared_ptr<Hero> m_hero;
    int cards_to_draw = 0;
    bool drawing = false;
    int bisectCount = 0;
};

} // namespace ostrel
