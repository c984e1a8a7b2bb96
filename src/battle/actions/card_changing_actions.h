#pragma once

#include "battle/actions/adv_card_action.h"

// The special actions that copy, change or take cards.
namespace ostrel {

/// Puts a copy of the opponent's played or next card into the owner's hand.
class CloneAction : public SpecialAction<CloneAction> {
public:
    void Execute(BattleEntity* entity) override;

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;

    void TakeCopy(BattleEntity& owner, const BattleCardPtr& source);
};

/// With the target None, grows every card of the hero's that can. With Self it is only a label, since a
/// played card grows anyway.
class EvolveAction : public SpecialAction<EvolveAction> {
public:
    void Execute(BattleEntity* entity) override;
    BattleIconType IconType() const override { return BattleIconType::None; }
    int IconQuantity(const BattleEntity&) const override { return 0; }

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;

    void EvolveShown(BattleEntity& owner, const BattleCardList& shown);
    void PutBack(BattleEntity& owner, const BattleCardList& shown);
};

/// Takes cards one at a time: from a hero's hand, or from the top of a monster's deck.
class StealAction : public SpecialAction<StealAction> {
public:
    void Execute(BattleEntity* entity) override;
    int IconQuantity(const BattleEntity&) const override { return quantity; }

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;

    void attemptSteal(BattleEntity& owner);
    void stealCard(BattleEntity& owner);

    int cardsLeft = 0;
};

/// Has a certain card of the deck or the discard pile played in place of this one.
class ReplaceAction : public SpecialAction<ReplaceAction> {
public:
    static void Describe(engine::Schema<ReplaceAction>& schema);

    void Execute(BattleEntity* entity) override;
    int IconQuantity(const BattleEntity&) const override { return quantity; }
    void MarkReplacement(BattleEntity& owner) const;

    Skill targetGroup = Skill::None;

    /// Counted from 1.
    int targetLevel = 0;

private:
    CardRows FaceRows() const override;
};

/// Makes the monster play the same card next turn.
class ReplayAction : public SpecialAction<ReplayAction> {
public:
    void Execute(BattleEntity* entity) override;
    int IconQuantity(const BattleEntity&) const override { return quantity; }

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;
};

/// Gives the target levels of a skill for this battle. The new cards go on top of its deck.
class GainSkillAction : public SpecialAction<GainSkillAction> {
public:
    void Execute(BattleEntity* entity) override;

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;

    void gainNextCard(BattleEntity& receiver);
    std::string GainText(const std::string& skillText) const;
    std::optional<std::string> SkillText() const;

    BattleCardList cards;
};

} // namespace ostrel
