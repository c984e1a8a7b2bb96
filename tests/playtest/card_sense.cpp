/*
 * Predicts one round between a hero's card and the monster's. Both cards are first reduced to
 * blows, blocks, healing and self-harm, with a guess standing in for a monster's card that is
 * hidden. Foresee then sets each side's blows against the other's blocks and turns the result into
 * damage, a win or a death, and one worth by which cards can be compared. Nothing is kept between
 * calls.
 */
#include "playtest/card_sense.h"

#include "battle/actions/basic_card_action.h"
#include "battle/battle_card.h"
#include "battle/battle_manager.h"
#include "battle/card_data.h"
#include "battle/hero_battle_entity.h"
#include "battle/monster_battle_entity.h"

namespace ostrel::playtest {

namespace {

constexpr int Everything = 99;
constexpr float Decisive = 100.0f;
constexpr float DrawWorth = 0.5f;
constexpr float SpecialWorth = 0.7f;

/// Of each point that a card has and does not use: it could have been kept for a better moment.
constexpr float WasteCost = 0.3f;

struct Blow {
    DamageType type = DamageType::Physical;
    int damage = 0;
    bool quick = false;
    bool unblockable = false;
};

/// What a card's face says.
struct Reading {
    std::vector<Blow> blows;
    std::map<DamageType, int> blocks;
    int healing = 0;
    int selfHarm = 0;
    // Points of attack and block together, against which Foresee measures waste.
    int strength = 0;
    float extras = 0.0f;
};

Reading Read(const BattleCard& card) {
    using Kind = BasicCardAction::BasicActionType;
    Reading reading;

    for (const CardActionSet& set : card.Actions()) {
        const BasicCardAction* basic = set.action->AsBasic();
        const int amount = set.action->TotalDamage();
        reading.extras += set.resultActions.empty() ? 0.0f : DrawWorth;

        if (basic == nullptr) {
            reading.extras += SpecialWorth;
        } else if (basic->type == Kind::TakeDamage ||
                   (basic->IsAttack() && basic->iconTarget == CardAction::ActionTarget::Self)) {
            // Tested before the other attacks, or damage to the card's own side would count as a
            // blow.
            reading.selfHarm += amount;
        } else if (basic->IsAttack()) {
            reading.blows.push_back({basic->damageType, amount, basic->Quick(), basic->Unblockable()});
            reading.strength += amount;
        } else if (basic->IsBlock()) {
            // A block whose own damage is 0 stops 99, but adds only 2 to strength, or nearly all
            // of it would seem wasted.
            reading.blocks[basic->damageType] += basic->damage == 0 ? Everything : amount;
            reading.strength += basic->damage == 0 ? 2 : amount;
        } else if (basic->type == Kind::Heal) {
            reading.healing += amount;
        } else {
            reading.extras += DrawWorth * static_cast<float>(basic->quantity);
        }
    }
    return reading;
}

/// Of a card that cannot be seen, the commonest attack is feared.
Reading ReadMonster(const MonsterBattleEntity& monster) {
    if (!monster.cards.played || monster.isConcealed()) {
        return {.blows = {{.damage = 2}}};
    }

    Reading reading = Read(*monster.cards.played);
    if (monster.CannotAttack()) {
        reading.blows.clear();
    }
    return reading;
}

// Takes the blocks by value, as each blow uses them up for the next. Blocks of the blow's own type
// go before those of Any: a physical blow of 3 against 2 physical and 2 Any lets nothing through
// and leaves 1 Any.
int Through(const std::vector<Blow>& blows, std::map<DamageType, int> blocks, bool quickOnly = false) {
    int total = 0;
    for (Blow blow : blows) {
        if (quickOnly && !blow.quick) {
            continue;
        }

        for (const DamageType kind : {blow.type, DamageType::Any}) {
            const int stopped = blow.unblockable ? 0 : std::min(blow.damage, blocks[kind]);
            blow.damage -= stopped;
            blocks[kind] -= stopped;
        }
        total += blow.damage;
    }
    return total;
}

} // namespace

Forecast Foresee(const BattleCard& card, const BattleManager& battle, int extraMagic) {
    const Reading theirs = ReadMonster(*battle.monster);
    Reading mine = Read(card);
    // Added after Read, so it deals damage but is not part of strength and cannot count as wasted.
    mine.blows.push_back({DamageType::Magical, extraMagic});
    if (battle.hero->CannotAttack()) {
        // The lost attacks stay in strength, so they count as wasted.
        mine.blows.clear();
    }

    // At least 1, as it is a divisor below; a monster's health of 0 would make every card kill
    // first.
    const int myHealth = std::max(battle.hero->Health(), 1);
    const int theirHealth = std::max(battle.monster->Health(), 1);
    const bool killsFirst = Through(mine.blows, theirs.blocks, true) >= theirHealth;

    Forecast forecast{.dealt = Through(mine.blows, theirs.blocks),
                      .taken = killsFirst ? 0 : Through(theirs.blows, mine.blocks)};
    forecast.dies = forecast.taken + std::max(mine.selfHarm - mine.healing, 0) >= myHealth;
    forecast.wins =
        !forecast.dies && (killsFirst || forecast.dealt + theirs.selfHarm >= theirHealth + theirs.healing);

    // Whoever has fewer hearts left needs each of them more.
    const float heartWorth =
        std::clamp(static_cast<float>(theirHealth) / static_cast<float>(myHealth), 0.7f, 2.0f);
    // What would land without blocks, less what does. After a first kill that is all the monster
    // had, as if it had been blocked.
    const int stopped = Through(theirs.blows, {}) - forecast.taken;
    const int wasted = std::max(mine.strength - forecast.dealt - stopped, 0);

    // A monster that rests through a round without damage heals a heart, which must be dealt again.
    const int restored = forecast.dealt == 0 && battle.monster->HasTrait(Trait::Respite) ? 1 : 0;

    // With equal health, a card of strength 3 that deals 2 and stops 1 of 2 wastes nothing and is
    // worth 2 - 1 = 1.
    forecast.worth = static_cast<float>(forecast.dealt - restored) + mine.extras -
                     WasteCost * static_cast<float>(wasted) +
                     heartWorth * static_cast<float>(mine.healing - mine.selfHarm - forecast.taken) +
                     (forecast.wins ? Decisive : 0.0f) - (forecast.dies ? Decisive : 0.0f);
    return forecast;
}

} // namespace ostrel::playtest
