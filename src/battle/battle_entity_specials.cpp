/*
 * Decides which traits fire at a given stage and carries out what they set off. CheckSpecials
 * picks the conditions for the stage; a trait that meets its own is either spawned at once as a
 * bonus or kept in current_special, which the caller then runs through ApplySpecials. The
 * calculation stages read the forecast of the twin, so a twin must be set and must have played out
 * the turn before them.
 */
#include "battle/battle_entity.h"

#include "battle/actions/basic_card_action.h"
#include "battle/battle_icon.h"
#include "battle/card_data.h"
#include "battle/hero_battle_entity.h"
#include "battle/trait_actions.h"
#include "persistence/online/achievement_id.h"

namespace ostrel {

namespace {

// The damage in one turn that sets each of these off.
constexpr int DecayDamage = 2;
constexpr int BrittleDamage = 3;
constexpr int CursedDamage = 4;
constexpr int HeeHoooDamage = 3;
constexpr int RetributionDamage = 3;

// Turns in a row in which the trait fired. The award is asked for again on each further turn of
// the streak.
constexpr int AchievementStreak = 3;

} // namespace

bool BattleEntity::CheckSpecials(SpecialsStage stage) {
    special_icons.clear();
    // A special that was found earlier but not applied is dropped here.
    current_special = nullptr;

    if (stage == SpecialsStage::PostCalc || stage == SpecialsStage::FinalCalc) {
        return CheckCalculationSpecials(stage);
    }

    const bool mayRecover = stage == SpecialsStage::PostEffects || stage == SpecialsStage::PostQuick ||
                            stage == SpecialsStage::EndTurn;
    // With no hearts left but still counted as alive, the fighter gets its rescue instead of the
    // other specials of the stage.
    if (mayRecover && HealthActual() <= 0 && Alive()) {
        Fire(CanTrigger(Trait::Withstand) ? Trait::Withstand : Trait::Tenacious, true, {});
    } else if (stage == SpecialsStage::NewTrun) {
        Fire(Trait::Rum, HealthActual() == 1, {.singleton = true});
    } else if (stage == SpecialsStage::EndTurn) {
        CheckEndTurnSpecials();
    } else {
        // Wounds are looked at first, so a special found here keeps the block specials from
        // firing.
        CheckWoundSpecials();
        if (stage == SpecialsStage::PostAttack) {
            CheckBlockSpecials();
        }
    }
    return HasCurrentSpecial();
}

/// One check finds any number of bonuses, but stops at the first special that runs by itself.
bool BattleEntity::Fire(Trait trait, bool condition, SpecialOptions options) {
    // SetSpecial comes last because it marks the trait as triggered, and a condition that fails
    // must not use the trait up.
    return condition && !current_special && CanTrigger(trait) && SetSpecial(trait, options);
}

bool BattleEntity::CheckCalculationSpecials(SpecialsStage stage) {
    const DamageReport& predicted = precalc->damageTaken;

    // A forecast of 2 and an opposing bonus of 1 make 3, which is enough for Retribution. Bulwark
    // wants a sum of exactly 1 and no unblockable damage in the forecast.
    int expected = predicted.Total();
    for (const CardActionPtr& bonus : Opponent()->bonusActions) {
        expected += bonus->TotalDamage();
    }

    if (stage == SpecialsStage::PostCalc) {
        return Fire(Trait::Retribution, expected >= RetributionDamage,
                    {.addAsBonus = true, .parseBonuses = true});
    }
    return Fire(Trait::Bulwark, expected == 1 && predicted.unblockable == 0, {.addAsBonus = true});
}

void BattleEntity::CheckWoundSpecials() {
    const int taken = damageTaken.Total();
    // The order is the priority. At 4 damage with all three traits, one check takes Decay, the
    // next takes Brittle, as Decay is by then in triggered_traits, and a third takes Cursed.
    Fire(Trait::Decay, taken >= DecayDamage, {});
    Fire(Trait::Brittle, taken >= BrittleDamage, {});
    Fire(Trait::Cursed, taken >= CursedDamage, {});
}

void BattleEntity::CheckBlockSpecials() {
    // Something must have been blocked: a turn in which the opponent did not attack at all does
    // not count.
    const bool blockedAll = damageBlocked.Total() > 0 && Opponent()->damageDealt.PhysicalMagical() == 0;
    Fire(Trait::Spikey, blockedAll && !no_attack, {});
    Fire(Trait::Mime, blockedAll, {});
}

void BattleEntity::CheckEndTurnSpecials() {
    constexpr SpecialOptions AsBonus{.addAsBonus = true};
    const int taken = damageTaken.Total();

    // A turn in which the trait does not fire sets the streak back to 0.
    spellswordCount = Fire(Trait::SpellSword, damageDealt.Magical() > 0, AsBonus) ? spellswordCount + 1 : 0;
    if (spellswordCount >= AchievementStreak) {
        AwardAchievement(AchievementID::WinQuestTroubador);
    }

    Fire(Trait::Gunner, damageDealt.Total() == 0, AsBonus);

    showoffCount = Fire(Trait::Showoff, taken == 0, AsBonus) ? showoffCount + 1 : 0;
    if (showoffCount >= AchievementStreak && IsHero() && AsHero()->IsOfClass("swashbuckler")) {
        AwardAchievement(AchievementID::WinQuestSwashbuckler);
    }

    // This one runs by itself, so once it fires, the checks below find nothing more, bonuses
    // included.
    Fire(Trait::HeeHooo, taken >= HeeHoooDamage, {});
    Fire(Trait::RulesLawyer, cards_drawn > 0, AsBonus);
    Fire(Trait::Respite, taken == 0, {});
    Fire(Trait::FountainHeroism, damageBlocked.Total() > 0, {});
    Fire(Trait::Blessed, total_heals > 0, {});
    Fire(Trait::VolunteerMedic, total_heals > 0, {});
}

bool BattleEntity::CanTrigger(Trait trait) const {
    return HasTrait(trait) && std::ranges::count(triggered_traits, trait) == 0 &&
           std::ranges::count(singleton_triggered_traits, trait) == 0;
}

bool BattleEntity::SetSpecial(Trait trait, SpecialOptions options) {
    const CardActionPtr action = TraitActionManager::GetTraitAction(trait);
    if (!action) {
        return false;
    }

    action->sourceTrait = GetBattleViewTrait(trait);
    action->isBonus = true;

    // Noted after the action is known to exist, so a trait without one stays untriggered.
    triggered_traits.push_back(trait);
    if (options.singleton) {
        singleton_triggered_traits.push_back(trait);
    }

    if (!options.addAsBonus) {
        current_special = action;
        return true;
    }

    if (options.parseBonuses) {
        PrepareAction(action, true);
    }
    AddBonusAction(action);
    spawnIcons({.action = action}, nullptr);
    return true;
}

void BattleEntity::ApplySpecials() {
    if (!current_special) {
        return;
    }

    if (IsPrecalc()) {
        std::exchange(current_special, nullptr)->Execute(this);
        return;
    }

    int count = current_special->quantity != 0 ? current_special->quantity : current_special->damage;
    if (const BasicCardAction* basic = current_special->AsBasic();
        basic != nullptr && basic->type == BasicCardAction::BasicActionType::Heal &&
        basic->quantityCondition != CardAction::QuantityCondition::None) {
        count = basic->GetConditionalHealAmmount(*this);
    }

    const engine::Ref<IBattleViewTrait> badge = current_special->sourceTrait;
    if (badge) {
        badge->Punch();
    }
    // Without tokens nothing would settle and start the special, so it is run directly.
    if (count <= 0) {
        executeSpecial();
        return;
    }

    for (int index = 0; index < count; ++index) {
        BattleIcon* icon = all_icons.emplace_back(getIcon());
        icon->SetIcon(*this, current_special, current_special->IconType(),
                      {.holder = badge.As<IBattleIconHolder>(), .source = badge});
        AdoptIcon(icon, *current_special, special_icons);
    }

    // Registered ahead of the launch; it runs once the last awaited token has settled.
    iconSettledCallback.Add(this, &BattleEntity::executeSpecial);
    LaunchIcons(special_icons, nullptr);
}

void BattleEntity::executeSpecial() {
    // Taken out before it runs, so that a second call finds nothing to execute.
    if (const CardActionPtr special = std::exchange(current_special, nullptr)) {
        special->ExecuteCompleteCallback.Add(this, [this] { SpecialsCallback.TakeAndFire(); });
        special->Execute(this);
    }
}

void BattleEntity::SetPrecalcEntity(std::unique_ptr<BattleEntity> twin) {
    precalc = std::move(twin);
    // The twin must not be null. It merely points back, since the parent owns it.
    precalc->parent = this;
}

/// The prediction is not exact: a twin lacks its parent's bonus traits and queued tokens, and its bonuses are
/// worked out before its health is brought up to date.
void BattleEntity::UpdateFromParent() {
    if (parent == nullptr) {
        return;
    }

    // The favours go too, so the clones added below do not pile up from one update to the next.
    ClearActions();
    ClearIcons();
    triggered_traits.clear();
    Traits.clear();

    damageDealt = parent->damageDealt;
    damageTaken = parent->damageTaken;
    damageBlocked = parent->damageBlocked;

    for (const CardActionPtr& favour : parent->favourActions) {
        // Cloned because blocking and running change an action, and the parent still has to play
        // its own.
        AddFavourAction(favour->Clone());
    }
    for (const BattleTrait& trait : parent->Traits) {
        ShowTrait(Traits.emplace_back(trait.trait), true);
    }
    if (CurrentCard()) {
        parseCard(*CurrentCard());
    }

    // Health is the difference of these two, so both are needed: 10 and 3 leave the twin at 7,
    // like its parent.
    m_health = parent->m_health;
    m_damage = parent->m_damage;
    start_of_step_hp = parent->start_of_step_hp;
    start_of_turn_hp = parent->start_of_turn_hp;
    start_of_turn_hp_max = parent->start_of_turn_hp_max;
    cards_drawn = parent->cards_drawn;
}

} // namespace ostrel
