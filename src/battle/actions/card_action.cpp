/*
 * Carries one use of an action from clone to completion and gives the defaults that action classes
 * override. A use is cloned, may have its result actions armed, and then ends through
 * ExecuteComplete, which fires the waiting hooks, or ExecuteCancel, which drops them. Result
 * actions hang on the completion event, so they start only after the action itself is done.
 */
#include "battle/actions/card_action.h"

#include "battle/actions/basic_card_action.h"
#include "battle/battle_manager.h"
#include "battle/monster_battle_entity.h"

namespace ostrel {

constexpr float DefaultIconTextOffset = -20.0f;

void CardAction::Describe(engine::Schema<CardAction>& schema) {
    schema.Field("damageType", &CardAction::damageType);
    schema.Field("damage", &CardAction::damage);
    schema.Field("quantity", &CardAction::quantity);
    schema.Field("unblockable", &CardAction::unblockable);
    schema.Field("quick", &CardAction::quick);
    schema.Field("quantityCondition", &CardAction::quantityCondition);
    schema.Field("versusType", &CardAction::versusType);
    schema.Field("versusKeyword", &CardAction::versusKeyword);
    schema.Field("dmgMultiplier", &CardAction::dmgMultiplier);
    schema.Field("descriptionOverride", &CardAction::descriptionOverride);
    schema.Field("iconTarget", &CardAction::iconTarget);
}

// The copy must not inherit hooks, icons or the executed mark from the action it came from. Its
// result actions are not cloned here; PreCalcClone does that.
CardActionPtr CardAction::Clone() const {
    CardActionPtr copy = Copy();
    copy->Clear();
    copy->executed = false;
    copy->card = nullptr;
    copy->sourceTrait = nullptr;
    copy->ExecuteCompleteCallback.Clear();
    copy->ExecuteCanceledCallback.Clear();
    return copy;
}

CardActionPtr CardAction::PreCalcClone() const {
    CardActionPtr copy = Clone();
    // `result` refers to the slot in the copy, so the original keeps its own results. The call is
    // virtual and recursive, which covers results of results.
    for (CardActionPtr& result : copy->resultActions) {
        result = result->PreCalcClone();
    }
    return copy;
}

void CardAction::ExecuteComplete() {
    // The first hook usually lets go of this action.
    const CardActionPtr self = shared_from_this();

    executed = true;
    ExecuteCompleteCallback.TakeAndFire();
}

// Clearing the completion hooks also drops armed result actions, so a canceled use does not run
// them.
void CardAction::ExecuteCancel() {
    const CardActionPtr self = shared_from_this();

    ExecuteCanceledCallback.Fire();
    ExecuteCompleteCallback.Clear();
}

std::function<void()> CardAction::Completion() {
    return [self = shared_from_this()] { self->ExecuteComplete(); };
}

// Success is judged now, not on completion, so `blocked` must be final: an attack of 3 with 3
// blocked arms nothing. The hook takes a bare `this` because an owning pointer in the action's own
// event would keep it alive forever; ExecuteComplete holds it while firing.
void CardAction::ArmResultActions(BattleEntity& entity) {
    if (!resultActions.empty() && IsSuccessful()) {
        ExecuteCompleteCallback.Add(&entity, [this, &entity] { RunResultActions(entity); });
    }
}

/// In a turn that ends the battle, nobody wants to sit through a discard or a theft.
void CardAction::RunResultActions(BattleEntity& entity) {
    // A forecast never counts as lethal, so it runs every result.
    const BattleManager& battle = *entity.BM();
    const bool lethal = battle.GetState() != BattleState::PreCalculate &&
                        (battle.heroDiesThisTurn || !battle.monster->Alive());

    for (const CardActionPtr& result : resultActions) {
        if (!lethal || result->AsBasic() != nullptr) {
            entity.ExecuteAndWait(result);
        }
    }
}

bool CardAction::IsAttack() const {
    const BasicCardAction* basic = AsBasic();
    return basic != nullptr && basic->type == BasicCardAction::BasicActionType::Attack;
}

bool CardAction::IsBlock() const {
    const BasicCardAction* basic = AsBasic();
    return basic != nullptr && basic->type == BasicCardAction::BasicActionType::Block;
}

bool CardAction::ScalesWithDamage() const {
    return quantityCondition == QuantityCondition::damageDealt ||
           quantityCondition == QuantityCondition::damageBlocked;
}

// With a conditional action of 5 damage and 2 blocked, damageBlocked gives 2 and any other
// condition gives 3. Without one, the fighter's own totals stand in.
int CardAction::ConditionalDamage(const BattleEntity& entity) const {
    if (quantityCondition == QuantityCondition::damageBlocked) {
        return conditionalAction ? conditionalAction->blocked : entity.damageBlocked.Total();
    }
    return conditionalAction ? conditionalAction->TotalDamage() - conditionalAction->blocked
                             : entity.damageDealt.Total();
}

std::string CardAction::Description() const {
    return descriptionOverride.text.empty() ? OwnDescription() : descriptionOverride.Text();
}

CardRows CardAction::PaseCardDisplay(int, std::optional<int>) const {
    return {};
}

DamageType CardAction::IconLane() const {
    return damageType == DamageType::Physical || damageType == DamageType::Magical ? damageType
                                                                                   : DamageType::Any;
}

int CardAction::IconQuantity(const BattleEntity&) const {
    return 0;
}

float CardAction::IconTextOffset() const {
    return DefaultIconTextOffset;
}

} // namespace ostrel
