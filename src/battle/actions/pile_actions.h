#pragma once

#include "battle/actions/adv_card_action.h"

// The special actions that work on a fighter's piles of cards.
namespace ostrel {

/// Takes the target's played card out of the battle.
class BurnAction : public SpecialAction<BurnAction> {
public:
    void Execute(BattleEntity* entity) override;

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;
};

/// Throws away the target's played card with all its tokens. A monster then plays another.
class ClearPlayedAction : public SpecialAction<ClearPlayedAction> {
public:
    void Execute(BattleEntity* entity) override;
    BattleIconType IconType() const override { return BattleIconType::None; }
    int IconQuantity(const BattleEntity&) const override { return 0; }
};

/// The target discards one card, or with a `quantity` of -1 its whole hand. A hero who plays this gets to
/// choose.
class DiscardAction : public SpecialAction<DiscardAction> {
public:
    void Execute(BattleEntity* entity) override;
    int IconQuantity(const BattleEntity&) const override { return quantity; }

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;

    BattleCardList Candidates(const BattleEntity& discarder) const;
    void Choose(BattleEntity& owner, BattleEntity& discarder);
    void discardCardFinal(BattleEntity& discarder, const BattleCardPtr& card);
};

/// Only a text, to go with a recycle.
class DiscardDrawAction : public SpecialAction<DiscardDrawAction> {
public:
    void Execute(BattleEntity* entity) override;

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;
};

/// Makes a hero opponent draw.
class EnemyDrawAction : public SpecialAction<EnemyDrawAction> {
public:
    void Execute(BattleEntity* entity) override;

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;
};

/// Shows the hero the top of the target's deck, to keep or to discard.
class KeepDiscardAction : public SpecialAction<KeepDiscardAction> {
public:
    void Execute(BattleEntity* entity) override;

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;

    void Ask(BattleEntity& owner, BattleEntity& discarder);
    void discardCardFinal(BattleEntity& discarder, const BattleCardPtr& card);
};

/// Rearranges the top of the target's deck: the hero by hand, a monster by level.
class ReorderDeckAction : public SpecialAction<ReorderDeckAction> {
public:
    void Execute(BattleEntity* entity) override;

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;

    void orderDeck(BattleEntity& owner, BattleEntity& orderer);
    void OrderByHand(BattleEntity& owner, BattleEntity& orderer);
    void OrderByLevel(BattleEntity& owner, BattleEntity& orderer);
    void SetCardArrows(BattleEntity& owner);
    void SetCardOrder(BattleEntity& owner, int index, int dir);
    void orderDeckFinal(BattleEntity& orderer);

    /// Off the deck for the moment; the first goes back on top.
    BattleCardList cards;
};

/// Freezes a hero opponent's hand for a turn.
class FreezeAction : public SpecialAction<FreezeAction> {
public:
    void Execute(BattleEntity* entity) override;
    BattleIconType IconType() const override;
    int IconQuantity(const BattleEntity&) const override {
        return target == ActionTarget::Hand ? 1 : quantity;
    }

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;
};

/// Freezes a certain card for every turn in which both are in the hero's hand. Playing it does nothing.
class HandPassiveFreezeAction : public SpecialAction<HandPassiveFreezeAction> {
public:
    static void Describe(engine::Schema<HandPassiveFreezeAction>& schema);

    void Execute(BattleEntity* entity) override;
    BattleIconType IconType() const override { return BattleIconType::None; }
    int IconQuantity(const BattleEntity&) const override { return 0; }
    void FreezeTarget(BattleEntity& holder) const;

    Skill targetGroup = Skill::None;

    /// Counted from 0.
    int targetLevel = 0;

private:
    CardRows FaceRows() const override;
};

} // namespace ostrel
