#pragma once

#include "battle/actions/card_action.h"

namespace ostrel {

/// What a trait or a step of growth adds to a basic action.
struct ActionBonusStats {
    int damage = 0;
    engine::Ref<IBattleViewTrait> sourceTrait;
    bool quick = false;
    bool unblockable = false;
    bool fromOpponent = false;
    bool fromBlessing = false;
    bool noSticker = false;
};

/// An attack, block, heal, self-inflicted wound, recycle or draw.
class BasicCardAction : public CardAction {
public:
    enum class BasicActionType { None, Attack, Block, Heal, TakeDamage, Recycle, Draw };

    struct BonusOptions {
        /// The action is itself a bonus, and so brings no further ones.
        bool isBonus = false;

        /// Only for the card's face: the holder is left as it is.
        bool stickerOnly = false;
    };

    /// `type` is authored as `kind`.
    static void Describe(engine::Schema<BasicCardAction>& schema);

    CardActionPtr PreCalcClone() const override;
    void Clear() override;
    void Execute(BattleEntity* entity) override;

    bool IsSuccessful() const override { return type != BasicActionType::Attack || FinalDamage() > 0; }
    bool Quick() const override;
    bool Unblockable() const override;
    int TotalDamage() const override;
    BasicCardAction* AsBasic() override { return this; }

    std::string AutoName() const override;
    CardRows PaseCardDisplay(int actCount, std::optional<int> resultCount) const override;
    BattleIconType IconType() const override;
    int IconQuantity(const BattleEntity& owner) const override;
    std::string IconText() const override;

    /// Works out afresh what the traits of both fighters add.
    void ParseBonuses(BattleEntity* entity, BonusOptions options);
    void AddBonus(ActionBonusStats bonus) { Bonuses.push_back(std::move(bonus)); }
    void AddEvolution(ActionBonusStats bonus) { Evolutions.push_back(std::move(bonus)); }

    /// The evolutions, then the bonuses of traits.
    std::vector<ActionBonusStats> AllBonuses() const;

    int BonusDamage() const;
    int EvolvedDamage() const;
    int QueueDamage() const { return static_cast<int>(fromQueue.size()); }
    int FinalDamage() const { return TotalDamage() - blocked; }

    /// -1 for a block of everything.
    int BlocksRemaining() const { return damage == 0 ? -1 : FinalDamage(); }
    int GetConditionalHealAmmount(const BattleEntity& entity) const;

    BasicActionType type = BasicActionType::None;
    std::vector<ActionBonusStats> Bonuses;
    std::vector<ActionBonusStats> Evolutions;

    /// The tokens that were waiting for this attack.
    std::vector<BattleIcon*> fromQueue;
    bool TriggerWarriorOnExecution = false;

private:
    CardActionPtr Copy() const override;
    std::string OwnDescription() const override;
    std::string AttackDescription() const;
    ParsedCardDisplay MainRow() const;

    const HeroBattleEntity* HeroHolder() const;
    int ScaledDamage(int handSize) const;
    bool CountsCards() const;
    bool AnyBonus(bool ActionBonusStats::*flag) const;

    void ExecuteAttack(BattleEntity& entity);
    void ExecuteRecycle(BattleEntity& entity);
    void ExecuteDraw(BattleEntity& entity);

    /// Adds the bonus if there is a holder and it has the trait.
    bool AddTraitBonus(const BattleEntity* holder, Trait trait, ActionBonusStats bonus);
    void ParseAttackBonuses(BattleEntity& entity, BonusOptions options);
    void ParseMagicalBonuses(BattleEntity& entity);
    void ParsePhysicalBonuses(BattleEntity& entity);
    void ParseUnblockableBonus(BattleEntity& entity, Trait trait, BonusOptions options);
};

} // namespace ostrel
