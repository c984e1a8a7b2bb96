/*
 * Carries out the basic kinds of card action and works out their amounts. ParseBonuses rebuilds
 * the bonus list from the traits of both sides, and the totals add it to the scaled damage, the
 * evolutions and the queue's share. Attacks, heals and self-damage finish within Execute, while
 * recycling and drawing hand their completion to the hero's callbacks and finish when the cards
 * have moved.
 */
#include "battle/actions/basic_card_action.h"

#include "battle/battle_card.h"
#include "battle/battle_manager.h"
#include "battle/hero_battle_entity.h"
#include "battle/trait_actions.h"
#include "content/hero.h"
#include "engine/core/random.h"

namespace ostrel {

namespace {

const engine::Registration<BasicCardAction> registration;

constexpr int CultLeaderHand = 5;
constexpr int FerociousDamage = 3;
constexpr int Warrior1Battles = 2;

int SumOf(const std::vector<ActionBonusStats>& bonuses) {
    int sum = 0;
    for (const ActionBonusStats& bonus : bonuses) {
        sum += bonus.damage;
    }
    return sum;
}

// For an entity that is not the hero, the opponent must be set, as it is used at once.
HeroBattleEntity* HeroOf(BattleEntity& entity) {
    return entity.IsHero() ? entity.AsHero() : entity.Opponent()->AsHero();
}

} // namespace

void BasicCardAction::Describe(engine::Schema<BasicCardAction>& schema) {
    schema.Base<CardAction>();
    schema.Required("kind", &BasicCardAction::type);
}

CardActionPtr BasicCardAction::Copy() const {
    return std::make_shared<BasicCardAction>(*this);
}

/// The copy keeps what each bonus adds, but not where it came from.
CardActionPtr BasicCardAction::PreCalcClone() const {
    // Takes the list by value, so clearing the flags leaves this action's own bonuses untouched.
    const auto plain = [](std::vector<ActionBonusStats> bonuses) {
        for (ActionBonusStats& bonus : bonuses) {
            bonus.fromOpponent = false;
            bonus.fromBlessing = false;
            bonus.noSticker = false;
        }
        return bonuses;
    };

    CardActionPtr copy = CardAction::PreCalcClone();
    copy->AsBasic()->Bonuses = plain(Bonuses);
    copy->AsBasic()->Evolutions = plain(Evolutions);
    return copy;
}

void BasicCardAction::Clear() {
    CardAction::Clear();
    Bonuses.clear();
    Evolutions.clear();
    fromQueue.clear();
}

void BasicCardAction::Execute(BattleEntity* entity) {
    switch (type) {
    case BasicActionType::Attack:
        ExecuteAttack(*entity);
        break;
    case BasicActionType::Heal:
        // A heal of zero or less is left out, but the action still arms its results and completes.
        if (const int amount = GetConditionalHealAmmount(*entity); amount > 0) {
            entity->Heal(amount, true);
        }
        break;
    case BasicActionType::TakeDamage:
        entity->TakeDamage(damage, DamageType::Self);
        break;
    case BasicActionType::Recycle:
        // Recycle and Draw return here because they arm and complete by themselves. Going on to
        // the end would do both a second time.
        return ExecuteRecycle(*entity);
    case BasicActionType::Draw:
        return ExecuteDraw(*entity);
    // These have no effect of their own when executed, yet their result actions are still armed.
    case BasicActionType::Block:
    case BasicActionType::None:
        break;
    }

    ArmResultActions(*entity);
    ExecuteComplete();
}

void BasicCardAction::ExecuteAttack(BattleEntity& entity) {
    // Damage to oneself is the plain value, without bonuses, and is not recorded as dealt.
    if (iconTarget == ActionTarget::Self) {
        entity.TakeDamage(damage, damageType);
    } else {
        // Worked out once, before the hit, so that the damage taken and the damage recorded start
        // from the same amount.
        const int amount = FinalDamage();
        const DamageSource source{.unblockable = Unblockable()};
        entity.Opponent()->TakeDamage(amount, damageType, source);
        entity.damageDealt.AddDamage(amount, damageType, source);
    }

    // Marked only when the attack is carried out. Working out bonuses beforehand therefore does
    // not use up the hero's blessing.
    if (TriggerWarriorOnExecution && entity.IsHero()) {
        entity.AsHero()->WarriorTriggered = true;
    }
}

/// Whoever plays it, it is the hero's hand that is recycled.
void BasicCardAction::ExecuteRecycle(BattleEntity& entity) {
    ArmResultActions(entity);

    HeroBattleEntity* hero = HeroOf(entity);
    const int wanted =
        quantityCondition == QuantityCondition::cardsInHand ? hero->played_hand_size : quantity;
    // Only as many cards are drawn as are discarded: a wanted 3 with 2 in hand recycles 2.
    const int count = std::min(wanted, static_cast<int>(hero->cards.hand.size()));
    if (count <= 0) {
        ExecuteComplete();
        return;
    }

    // Added before the first discard, so that it cannot be missed. The steps are chained: the
    // discards start the draws, and the draws complete the action.
    hero->DiscardCallback.Add(hero, [hero, count, complete = Completion()] {
        hero->DrawsCallback.Add(hero, complete);
        hero->DrawCards(count);
    });
    for (int index = 0; index < count; ++index) {
        hero->DiscardCard(engine::Rng().Pick(hero->cards.hand));
    }
}

void BasicCardAction::ExecuteDraw(BattleEntity& entity) {
    ArmResultActions(entity);

    HeroBattleEntity* hero = entity.AsHero();
    // With no hero or no card to draw, no callback could be counted on, so the action completes at
    // once.
    if (hero == nullptr || hero->cards.AvailableCount() == 0) {
        ExecuteComplete();
        return;
    }

    hero->DrawsCallback.Add(hero, Completion());
    hero->DrawCards(quantity);
}

int BasicCardAction::GetConditionalHealAmmount(const BattleEntity& entity) const {
    if (quantityCondition == QuantityCondition::cardsInHand) {
        // The count is the hero's, whichever side is healed.
        return (entity.IsHero() ? &entity : entity.Opponent())->played_hand_size;
    }
    return ScalesWithDamage() ? ConditionalDamage(entity) : TotalDamage();
}

// The pointer to a member serves as the predicate itself, so one function can test any of the
// bonus flags.
bool BasicCardAction::AnyBonus(bool ActionBonusStats::*flag) const {
    return std::ranges::any_of(Evolutions, flag) || std::ranges::any_of(Bonuses, flag);
}

bool BasicCardAction::Quick() const {
    return quick || AnyBonus(&ActionBonusStats::quick);
}

bool BasicCardAction::Unblockable() const {
    return unblockable || AnyBonus(&ActionBonusStats::unblockable);
}

std::vector<ActionBonusStats> BasicCardAction::AllBonuses() const {
    std::vector<ActionBonusStats> all = Evolutions;
    all.insert(all.end(), Bonuses.begin(), Bonuses.end());
    return all;
}

int BasicCardAction::BonusDamage() const {
    return SumOf(Evolutions) + SumOf(Bonuses);
}

// Leaves out the trait bonuses: damage 2 with an evolution of 1 and a bonus of 1 gives 3 here.
int BasicCardAction::EvolvedDamage() const {
    return damage + SumOf(Evolutions);
}

// Null without a card, without a holder or with a holder that is no hero. The multipliers in
// ScaledDamage then have no effect.
const HeroBattleEntity* BasicCardAction::HeroHolder() const {
    return card && card->Holder() != nullptr ? card->Holder()->AsHero() : nullptr;
}

// Equipped items replace the damage, so 3 items give 3 whatever `damage` is. Cards in hand
// multiply it, so damage 2 with 4 cards gives 8.
int BasicCardAction::ScaledDamage(int handSize) const {
    const HeroBattleEntity* hero = HeroHolder();
    if (hero != nullptr && dmgMultiplier == DamageMultiplier::EquippedItems) {
        return hero->OrigHero()->numEquippedItems;
    }
    return hero != nullptr && dmgMultiplier == DamageMultiplier::CardsInHand ? damage * handSize : damage;
}

int BasicCardAction::TotalDamage() const {
    const HeroBattleEntity* hero = HeroHolder();
    // Only the action's own damage is multiplied: damage 2 per card, a played hand of 4, and 1
    // each from an evolution and a bonus make 8 + 2 = 10, before the queue's share.
    return ScaledDamage(hero != nullptr ? hero->played_hand_size : 0) + BonusDamage() + QueueDamage();
}

int BasicCardAction::IconQuantity(const BattleEntity& owner) const {
    if (!CountsCards()) {
        const HeroBattleEntity* hero = HeroHolder();
        // The icon follows the hand as it is now, where TotalDamage takes `played_hand_size`.
        // Bonuses are not part of this number.
        return ScaledDamage(hero != nullptr ? static_cast<int>(hero->cards.hand.size()) : 0);
    }

    if (quantityCondition != QuantityCondition::cardsInHand) {
        return quantity;
    }
    return owner.BM() != nullptr ? owner.BM()->hero->played_hand_size : 0;
}

bool BasicCardAction::CountsCards() const {
    return type == BasicActionType::Recycle || type == BasicActionType::Draw || type == BasicActionType::None;
}

void BasicCardAction::ParseBonuses(BattleEntity* entity, BonusOptions options) {
    // Cleared even without an entity, so repeated calls do not pile up bonuses and a null one
    // leaves none. Evolutions are not touched.
    Bonuses.clear();
    if (entity == nullptr) {
        return;
    }

    // Sluggish on the opponent adds the block's own value once more: a block of 3 gets 3 from it,
    // and 1 from Tough on the blocker.
    if (type == BasicActionType::Block && damage > 0) {
        AddTraitBonus(entity, Trait::Tough, {.damage = 1});
        AddTraitBonus(entity->Opponent(), Trait::Sluggish,
                      {.damage = damage, .fromOpponent = true, .noSticker = true});
    } else if (type == BasicActionType::Attack && versusKeyword == VersusKeyword::None) {
        ParseAttackBonuses(*entity, options);
    } else if (type == BasicActionType::Heal && options.stickerOnly) {
        // In play these two heal by themselves at the end of the turn.
        AddTraitBonus(entity, Trait::Blessed, {.damage = 1});
        AddTraitBonus(entity, Trait::VolunteerMedic, {.damage = 1});
    }
}

bool BasicCardAction::AddTraitBonus(const BattleEntity* holder, Trait trait, ActionBonusStats bonus) {
    // Accepting null lets callers pass Opponent() without a check.
    if (holder == nullptr || !holder->HasTrait(trait)) {
        return false;
    }

    bonus.sourceTrait = holder->GetBattleViewTrait(trait);
    AddBonus(std::move(bonus));
    return true;
}

void BasicCardAction::ParseAttackBonuses(BattleEntity& entity, BonusOptions options) {
    if (damageType == DamageType::Magical) {
        ParseMagicalBonuses(entity);
    } else if (damageType == DamageType::Physical) {
        ParsePhysicalBonuses(entity);
    }

    // Comes after the bonuses by damage type, since Unblockable() also looks at flags in the bonus
    // list. The test of isBonus keeps a bonus attack from setting off these two traits in its
    // turn.
    if (entity.IsHero() && Unblockable() && !options.isBonus) {
        ParseUnblockableBonus(entity, Trait::Ragecaster, options);
        ParseUnblockableBonus(entity, Trait::FountainPower, options);
    }

    // Last, because it counts the other bonuses.
    if (damageType == DamageType::Physical && TotalDamage() >= FerociousDamage) {
        AddTraitBonus(&entity, Trait::Ferocious, {.damage = 1});
    }
}

void BasicCardAction::ParseMagicalBonuses(BattleEntity& entity) {
    const BattleEntity* opponent = entity.Opponent();

    AddTraitBonus(opponent, Trait::MagicalVuln, {.damage = 1, .fromOpponent = true, .noSticker = true});
    AddTraitBonus(&entity, Trait::DeathRay, {.damage = 2});

    if (entity.IsHero() && entity.start_hand_size >= CultLeaderHand) {
        AddTraitBonus(&entity, Trait::CultLeader, {.damage = 1});
    }
    // Compares the health at the start of the turn, so damage or healing since then does not
    // change the outcome.
    if (opponent != nullptr && opponent->TurnStartHealth() == entity.TurnStartHealth()) {
        AddTraitBonus(&entity, Trait::Bisect, {.damage = 2});
    }
}

void BasicCardAction::ParsePhysicalBonuses(BattleEntity& entity) {
    // Ranged makes a slow attack quick, and adds 1 damage to one that is quick already. Quick() is
    // evaluated before the bonus goes in, so one call never gives both.
    AddTraitBonus(&entity, Trait::Ranged,
                  Quick() ? ActionBonusStats{.damage = 1} : ActionBonusStats{.quick = true});

    if (const HeroBattleEntity* hero = entity.AsHero(); hero != nullptr && !hero->WarriorTriggered) {
        const auto bless = [&](Trait trait) {
            return AddTraitBonus(hero, trait, {.damage = 1, .fromBlessing = true});
        };
        const bool isFresh = hero->OrigHero()->Victories() < Warrior1Battles;
        // The chain stops at the first blessing that applies, so at most one of the three is
        // added. From the second victory on, Warrior1 is passed over and the others are still
        // tried.
        if ((isFresh && bless(Trait::Warrior1)) || bless(Trait::Warrior2) || bless(Trait::Warrior3)) {
            TriggerWarriorOnExecution = true;
        }
    }

    for (const Trait trait : {Trait::Fury, Trait::WayoftheFist}) {
        // Holding the trait is not enough for these two: it must also be active at the moment.
        if (entity.HasActiveTrait(trait)) {
            AddTraitBonus(&entity, trait, {.damage = 1});
        }
    }
    AddTraitBonus(entity.Opponent(), Trait::PhysicalVuln,
                  {.damage = 1, .fromOpponent = true, .noSticker = true});
}

/// A magical attack simply grows. Any other is joined by the trait's own attack.
void BasicCardAction::ParseUnblockableBonus(BattleEntity& entity, Trait trait, BonusOptions options) {
    if (damageType == DamageType::Magical) {
        AddTraitBonus(&entity, trait, {.damage = 1});
        return;
    }
    // What follows adds an action to the entity instead of a bonus to this one, so a pass for
    // stickers alone stops here.
    if (options.stickerOnly || !entity.HasTrait(trait)) {
        return;
    }

    if (CardActionPtr extra = TraitActionManager::GetTraitAction(trait)) {
        extra->isBonus = true;
        extra->sourceTrait = entity.GetBattleViewTrait(trait);
        entity.AddBonusAction(std::move(extra));
    }
}

} // namespace ostrel
