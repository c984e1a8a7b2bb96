#pragma once

#include "battle/battle_entity.h"

namespace ostrel {

class Monster;

/// The monster's side of a battle. It has no hand, and plays the top card of its deck.
class MonsterBattleEntity : public BattleEntity {
public:
    /// Without a monster it is a twin.
    MonsterBattleEntity(BattleManager* bm, std::shared_ptr<Monster> monster);

    std::string Name() const override;
    std::string ToString() const override;
    std::string SpriteName() const;

    MonsterBattleEntity* Precalc() const { return static_cast<MonsterBattleEntity*>(Twin()); }

    /// A twin answers with its parent's.
    const std::shared_ptr<Monster>& OrigMonster() const;

    BattleCardList GetCardData(Skill skill, int levels, int start) const override;

    /// A card that must be replayed comes first, then the given one, then the top of the deck.
    BattleCardPtr PlayCard(BattleCardPtr card, bool force) override;
    bool isConcealed() const override;
    void RevealCard();

private:
    std::vector<Trait> getEnityTraits() const override;
    void FillDeck() override;
    void newTurnDeckFill() override;

    std::shared_ptr<Monster> m_monster;
};

} // namespace ostrel
