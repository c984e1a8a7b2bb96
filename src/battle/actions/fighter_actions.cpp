/*
 * Carries out the actions that touch a fighter's health, traits, attacks, effects or favour, and
 * builds the text and rows their cards show. Execute gets the fighter who played the card and
 * finds the one affected through TargetOf or Opponent. Most of these actions finish inside Execute
 * with ExecuteComplete, but SetHealthAction hands its Completion to the layout and may finish
 * later, once the hearts have moved. The text methods change nothing: OwnDescription fills a
 * sentence, while FaceRows splits one around its placeholder to make room for icons.
 */
#include "battle/actions/fighter_actions.h"

#include "battle/actions/action_text.h"
#include "battle/battle_card.h"
#include "battle/card_data.h"
#include "battle/hero_battle_entity.h"
#include "battle/views/entity_layout.h"
#include "content/locale/locale_manager.h"
#include "engine/core/strings.h"

namespace ostrel {

namespace {

const engine::Registration<EffectAction, ConfuseAction, GainTraitAction, NoAttackAction, NextAttackAction,
                           HealFromAction, SetHealthAction, FavourAction>
    registration;

// Negative, so it draws together what rowSpacing would otherwise set apart. Used for the hearts of
// SetHealthAction.
constexpr float HeartOverlap = -10.0f;

} // namespace

void EffectAction::Describe(engine::Schema<EffectAction>& schema) {
    schema.Base<AdvCardAction>();
    schema.Field("effectType", &EffectAction::effectType);
}

void EffectAction::Execute(BattleEntity* entity) {
    // Both the card and its Data may be null. Either case leaves the title empty, and the effect
    // then gets the placeholder name below.
    const std::string title = card && card->Data ? card->Data->cardTitle.Text() : std::string();

    // No damage is dealt here. The action hands itself to the opponent as the effect's action, so
    // its fields still matter after the card has been played.
    entity->Opponent()->AddEffect({.action = Shared(),
                                   .rounds = BattleEntity::WholeBattle,
                                   .effectName = title.empty() ? "<missing effect name>" : title});
    ExecuteComplete();
}

BattleIconType EffectAction::IconType() const {
    // Every type but Magical counts as physical here, whereas NextAttackAction shows no icon for a
    // type that is neither.
    return damageType == DamageType::Magical ? BattleIconType::DmgMagical : BattleIconType::DmgPhysical;
}

std::string EffectAction::OwnDescription() const {
    return FilledText("act_effect_desc", {{"{DAMAGE}", damage}});
}

CardRows EffectAction::FaceRows() const {
    return SentenceRows(UIText("act_effect_per_round"), "{DAMAGE_ICON}", {.icon = IconType(), .c = damage});
}

void ConfuseAction::Execute(BattleEntity* entity) {
    // A hero who plays this changes nothing, but the action still has to complete.
    if (entity->IsMonster()) {
        entity->Opponent()->AddBonusTrait(Trait::Confused, 1);
    }
    ExecuteComplete();
}

std::string ConfuseAction::OwnDescription() const {
    return UIText("act_confuse");
}

CardRows ConfuseAction::FaceRows() const {
    return {IconRow(1)};
}

void GainTraitAction::Execute(BattleEntity* entity) {
    // Any other target gives no trait to anyone and goes straight to completion.
    if (target == ActionTarget::Enemy || target == ActionTarget::Self) {
        TargetOf(*entity)->AddBonusTrait(trait, rounds);
    }
    ExecuteComplete();
}

// Picks the locale key by target and duration. An enemy target with 1 round gives
// "act_enemy_gain_trait_card_round", with 3 rounds "act_enemy_gain_trait_card_rounds", and with 0
// or less the key without a suffix. Every target but Enemy shares the other key.
std::string GainTraitAction::TextId() const {
    std::string id = target == ActionTarget::Enemy ? "act_enemy_gain_trait_card" : "act_gain_trait_card";
    if (rounds <= 0) {
        return id;
    }
    return id + (rounds == 1 ? "_round" : "_rounds");
}

std::string GainTraitAction::OwnDescription() const {
    const LocaleManager* locale = LocaleManager::Instance();
    // Without a locale manager or an entry for the trait, the name is left empty and the text
    // shows bare brackets.
    const TraitLocale* texts = locale != nullptr ? locale->GetTraitLocale(trait) : nullptr;
    const std::string name = fmt::format("<br>[{}]<br>", texts != nullptr ? texts->name.Text() : "");

    return FilledText(TextId(), {{"<BR>", " "}, {"{TRAIT}", name}, {"{ROUNDS}", rounds}});
}

CardRows GainTraitAction::FaceRows() const {
    // The rounds are filled in first, because SentenceRows is given only the "{TRAIT}" token to
    // split on.
    return SentenceRows(FilledText(TextId(), {{"{ROUNDS}", rounds}}), "{TRAIT}",
                        {.preHeight = SmallText, .trait = trait}, SmallText);
}

void NoAttackAction::Execute(BattleEntity* entity) {
    TargetOf(*entity)->NoAttack();
    ExecuteComplete();
}

std::string NoAttackAction::OwnDescription() const {
    return UIText("act_no_attack");
}

CardRows NoAttackAction::FaceRows() const {
    return {IconRow(1)};
}

void NextAttackAction::Execute(BattleEntity*) {
    ExecuteComplete();
}

BattleIconType NextAttackAction::IconType() const {
    if (damageType == DamageType::Physical) {
        return BattleIconType::DmgPhysical;
    }
    return damageType == DamageType::Magical ? BattleIconType::DmgMagical : BattleIconType::None;
}

std::string NextAttackAction::OwnDescription() const {
    return FilledText("act_next_damage",
                      {{"{DAMAGE}", damage}, {"{DAMAGE_TYPE}", DamageTypeName(damageType)}});
}

/// Both placeholders become icons, as many as the damage for "{DAMAGE}" and one for "{DAMAGE_TYPE}", in the
/// order in which the language's sentence has them.
CardRows NextAttackAction::FaceRows() const {
    constexpr std::string_view amountToken = "{DAMAGE}";
    constexpr std::string_view kindToken = "{DAMAGE_TYPE}";
    const ParsedCardDisplay amount{.icon = IconType(), .c = damage};
    const ParsedCardDisplay kind{.icon = IconType(), .c = 1};

    const std::string text = UIText("act_next");
    // The closing brace is part of the token, so this can't match the start of "{DAMAGE_TYPE}".
    const std::size_t amountAt = text.find(amountToken);
    const std::size_t kindAt = text.find(kindToken);
    // npos is the largest size_t, so a missing token sorts behind one that was found. With both
    // missing, the kind comes first.
    const bool amountLeads = amountAt < kindAt;
    ParsedCardDisplay first = amountLeads ? amount : kind;
    ParsedCardDisplay second = amountLeads ? kind : amount;
    second.noBreak = true;
    // Has to come before the slicing: with a token missing, secondAt would be npos, and adding the
    // token's length would wrap round to a small index and cut out the wrong words. The icons are
    // then shown without a sentence.
    if (amountAt == std::string::npos || kindAt == std::string::npos) {
        return {first, second};
    }

    // With "Deal {DAMAGE} more {DAMAGE_TYPE} damage" the tokens start at 5 and 19, and firstEnd is
    // 13. The first row gets "Deal" before and "more" after its icons, and the second gets
    // "damage" from position 32 on.
    const std::string_view words = text;
    const std::size_t firstAt = std::min(amountAt, kindAt);
    const std::size_t firstEnd = firstAt + (amountLeads ? amountToken : kindToken).size();
    const std::size_t secondAt = std::max(amountAt, kindAt);
    first.pre_str = engine::Trim(words.substr(0, firstAt));
    first.post_str = engine::Trim(words.substr(firstEnd, secondAt - firstEnd));
    second.post_str = engine::Trim(words.substr(secondAt + (amountLeads ? kindToken : amountToken).size()));
    return {first, second};
}

void HealFromAction::Execute(BattleEntity* entity) {
    BattleEntity& patient = *TargetOf(*entity);
    // With a quantity of 5 and a damage of 3, a patient at 2 is first set to 5 and then healed by
    // 3. One at 7 skips the first step and is healed from 7.
    if (patient.HealthActual() < quantity) {
        patient.SetHealth(quantity);
    }

    patient.Heal(damage, true);
    ExecuteComplete();
}

void SetHealthAction::Execute(BattleEntity* entity) {
    BattleEntity& patient = *TargetOf(*entity);
    if (patient.Health() == quantity) {
        ExecuteComplete();
        return;
    }

    IEntityLayout& layout = *patient.Layout();
    // Added before SetHealth, so that it is already in place when the hearts start to move.
    layout.HealthUpdatedCallback.Add(&patient, Completion());
    patient.SetHealth(quantity);

    // No heart moves on a twin, nor when the change lies within the overflow counter.
    if (!layout.IsWaitingOnHearts()) {
        layout.HealthUpdatedCallback.TakeAndFire();
    }
}

std::string SetHealthAction::OwnDescription() const {
    std::string hearts;
    // A quantity of 3 gives "{hp}{hp}{hp}", and 0 or less gives no hearts.
    for (int heart = 0; heart < quantity; ++heart) {
        hearts += "{hp}";
    }
    return FilledText("act_set_hp_desc", {{"{HEARTS}", hearts}, {"{QUICK}", quick ? "[quick]" : ""}});
}

CardRows SetHealthAction::FaceRows() const {
    CardRows rows =
        SentenceRows(UIText("act_set_hp_card"), IconsToken,
                     {.icon = BattleIconType::Heart, .c = quantity, .rowSpacing = HeartOverlap}, MediumText);
    if (quick) {
        rows.push_back({.icon = BattleIconType::Quick, .c = 1});
    }
    return rows;
}

void FavourAction::Execute(BattleEntity* entity) {
    if (HeroBattleEntity* hero = entity->AsHero()) {
        // Counts by the hand size recorded in played_hand_size, not by the cards held at this
        // moment.
        if (quantityCondition == QuantityCondition::cardsInHand) {
            hero->AddFavour(hero->played_hand_size);
        } else {
            // A condition that scales with damage decides the amount through ConditionalDamage;
            // otherwise it is the fixed quantity.
            hero->AddFavour(ScalesWithDamage() ? ConditionalDamage(*hero) : quantity);
        }
    }
    ExecuteComplete();
}

std::string FavourAction::OwnDescription() const {
    if (!ScalesWithDamage()) {
        return QuantityText("act_favour_desc");
    }
    // Any scaling condition other than damageDealt is described as favour per blocked damage.
    return QuantityText(quantityCondition == QuantityCondition::damageDealt ? "act_favour_per_dmg"
                                                                            : "act_favour_per_blocked");
}

CardRows FavourAction::FaceRows() const {
    return {{.icon = BattleIconType::Favour, .c = 1, .pre_str = "+"}};
}

} // namespace ostrel
