#pragma once

#include "battle/battle_fwd.h"
#include "battle/damage_type.h"
#include "battle/parsed_card_display.h"
#include "content/locale/qorv_string.h"
#include "engine/core/event.h"

#include <optional>

namespace ostrel {

using CardRows = std::vector<ParsedCardDisplay>;

/// One effect of a card, a trait or a favour. The authored action is shared; every use runs on a `Clone`, and
/// reports its end once through `ExecuteCompleteCallback`.
class CardAction : public engine::Record, public std::enable_shared_from_this<CardAction> {
public:
    using DamageType = ostrel::DamageType;

    enum class VersusKeyword { None, Unblockable };
    enum class QuantityCondition { None, damageDealt, damageBlocked, cardsInHand };
    enum class DamageMultiplier { None, CardsInHand, DamageTaken, EquippedItems };
    enum class ActionTarget { None, Self, Enemy, Deck, Hand, Hero, Monster };

    static void Describe(engine::Schema<CardAction>& schema);

    CardActionPtr Clone() const;

    /// A clone that keeps its bonuses and has result actions of its own.
    virtual CardActionPtr PreCalcClone() const;
    virtual void Clear() { icons.clear(); }

    /// The entity is null only for a favour spent on the map.
    virtual void Execute(BattleEntity* entity) = 0;
    void ExecuteComplete();
    void ExecuteCancel();
    bool Executed() const { return executed; }

    virtual bool IsSuccessful() const { return true; }
    virtual bool Quick() const { return quick; }
    virtual bool Unblockable() const { return unblockable; }
    virtual int TotalDamage() const { return damage; }

    /// Null for a special action.
    virtual BasicCardAction* AsBasic() { return nullptr; }
    const BasicCardAction* AsBasic() const { return const_cast<CardAction*>(this)->AsBasic(); }
    bool IsAttack() const;
    bool IsBlock() const;

    /// Whether the amount follows from what an attack dealt or a block stopped.
    bool ScalesWithDamage() const;

    virtual std::string AutoName() const { return {}; }

    /// The authored text, or else one made from the numbers.
    std::string Description() const;

    /// The rows that draw the action on a card with `actCount` sets, in a set with `resultCount` result
    /// actions.
    virtual CardRows PaseCardDisplay(int actCount, std::optional<int> resultCount) const;

    virtual BattleIconType IconType() const { return BattleIconType::None; }
    virtual DamageType IconLane() const;

    /// How many tokens it spawns when this fighter uses it.
    virtual int IconQuantity(const BattleEntity& owner) const;
    virtual std::string IconText() const { return {}; }
    virtual float IconTextOffset() const;

    void AddIcon(BattleIcon* icon) { icons.push_back(icon); }
    BattleIcon* LastIcon() const { return icons.empty() ? nullptr : icons.back(); }

    DamageType damageType = DamageType::None;

    /// Also the amount of a block, where 0 stops everything, and of a heal.
    int damage = 0;
    int quantity = 0;
    bool unblockable = false;
    bool quick = false;
    QuantityCondition quantityCondition = QuantityCondition::None;
    DamageType versusType = DamageType::None;
    VersusKeyword versusKeyword = VersusKeyword::None;
    DamageMultiplier dmgMultiplier = DamageMultiplier::None;
    QorvString descriptionOverride;

    /// Where the tokens fly, and whom a basic attack hits.
    ActionTarget iconTarget = ActionTarget::Enemy;

    bool isResult = false;
    bool isBonus = false;

    /// How much of an attack was stopped, or of a block spent.
    int blocked = 0;
    std::vector<BattleIcon*> icons;
    std::vector<CardActionPtr> resultActions;

    /// The attack or block just before this action on its card, when the amount follows from it.
    CardActionPtr conditionalAction;
    engine::Ref<BattleCard> card;
    engine::Ref<IBattleViewTrait> sourceTrait;

    engine::Event<> ExecuteCompleteCallback;
    engine::Event<> ExecuteCanceledCallback;

protected:
    /// The description of an action without an authored one.
    virtual std::string OwnDescription() const { return {}; }

    /// Has the result actions run on completion, after whoever is already waiting for it.
    void ArmResultActions(BattleEntity& entity);

    /// A hook that completes this use, and keeps it alive until then.
    std::function<void()> Completion();

    /// The damage dealt or blocked that `quantityCondition` refers to.
    int ConditionalDamage(const BattleEntity& entity) const;

private:
    virtual CardActionPtr Copy() const = 0;
    void RunResultActions(BattleEntity& entity);

    bool executed = false;
};

/// Gives an action class its `Clone`: `class BurnAction : public ActionOf<BurnAction, AdvCardAction>`.
template <class Self, class Base>
class ActionOf : public Base {
protected:
    /// For the hooks of a use that goes on over several steps.
    std::shared_ptr<Self> Shared() { return std::static_pointer_cast<Self>(this->shared_from_this()); }

private:
    CardActionPtr Copy() const override { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
};

} // namespace ostrel
