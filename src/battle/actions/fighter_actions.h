#pragma once

#include "battle/actions/adv_card_action.h"

// The special actions that change a fighter rather than its cards.
namespace ostrel {

/// Hurts the opponent at the start of every later turn. Blocks are spent on it, but it lands all the same.
class EffectAction : public SpecialAction<EffectAction> {
public:
    enum class EffectType { None, Fire };

    static void Describe(engine::Schema<EffectAction>& schema);

    void Execute(BattleEntity* entity) override;
    BattleIconType IconType() const override;
    int IconQuantity(const BattleEntity&) const override { return damage; }

    EffectType effectType = EffectType::None;

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;
};

/// Hides the hero's hand for the next turn. Only monsters can use it.
class ConfuseAction : public SpecialAction<ConfuseAction> {
public:
    void Execute(BattleEntity* entity) override;
    BattleIconType IconType() const override { return BattleIconType::ConfuseHand; }

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;
};

/// Gives the owner or the opponent a trait for some rounds.
class GainTraitAction : public SpecialAction<GainTraitAction> {
public:
    void Execute(BattleEntity* entity) override;

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;
    std::string TextId() const;
};

/// Keeps the target from attacking next turn.
class NoAttackAction : public SpecialAction<NoAttackAction> {
public:
    void Execute(BattleEntity* entity) override;
    BattleIconType IconType() const override { return BattleIconType::NoDamage; }

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;
};

/// Its tokens wait for the owner's next attack of their kind: for `rounds` turns counting this one, or with 0
/// until they are spent.
class NextAttackAction : public SpecialAction<NextAttackAction> {
public:
    void Execute(BattleEntity* entity) override;
    BattleIconType IconType() const override;
    int IconQuantity(const BattleEntity&) const override { return damage; }

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;
};

/// Lifts the target's health to `quantity` if it is lower, and then heals `damage`.
class HealFromAction : public SpecialAction<HealFromAction> {
public:
    void Execute(BattleEntity* entity) override;
    BattleIconType IconType() const override { return BattleIconType::Heart; }
    std::string IconText() const override { return std::to_string(quantity); }
    float IconTextOffset() const override { return 0.0f; }
};

/// Sets the target's health to `quantity`.
class SetHealthAction : public SpecialAction<SetHealthAction> {
public:
    void Execute(BattleEntity* entity) override;
    BattleIconType IconType() const override { return BattleIconType::Heart; }
    std::string IconText() const override { return std::to_string(quantity); }
    float IconTextOffset() const override { return 0.0f; }

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;
};

/// Gives favour to a hero who uses it.
class FavourAction : public SpecialAction<FavourAction> {
public:
    void Execute(BattleEntity* entity) override;
    BattleIconType IconType() const override { return BattleIconType::Favour; }

private:
    std::string OwnDescription() const override;
    CardRows FaceRows() const override;
};

} // namespace ostrel
