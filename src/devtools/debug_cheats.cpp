/*
 * Carries out the panel's cheats on the running quest or battle. A cheat first gets its target
 * from one of two gate functions, which check that cheats are enabled and claim the pointer for
 * the frame, and it does nothing when the gate returns null. Cheats that change the hand then step
 * the battle's state so that the hand is offered again.
 */
#include "devtools/debug_manager.h"

#include "app/qorv_util.h"
#include "battle/battle_manager.h"
#include "battle/hero_battle_entity.h"
#include "battle/monster_battle_entity.h"
#include "content/hero.h"
#include "engine/core/random.h"
#include "run/dungeon_state_manager.h"

namespace ostrel {

namespace {

// The forced step back to HeroShowHand must come first, and HeroPlay second, so that the changed
// hand is shown before play goes on.
void OfferHandAgain(BattleManager& battle) {
    battle.SetState(BattleState::HeroShowHand, BattleManager::StateOptions{.force = true});
    battle.SetState(BattleState::HeroPlay);
}

// Only the sign of dir counts: 5 heals one point, -5 deals one point of damage, and 0 does
// nothing.
void ChangeHealth(BattleEntity& fighter, int dir) {
    if (dir > 0) {
        fighter.Heal(1, false);
    } else if (dir < 0) {
        fighter.TakeDamage(1, DamageType::None);
    }
}

} // namespace

DungeonStateManager* DebugManager::DungeonToCheat() {
    // Cheats are checked before the claim, so with cheats off the click stays free for others.
    return QorvUtil::CheatsEnabled() && ClaimPointer() ? GameManager::instance->ActiveDungeon() : nullptr;
}

BattleManager* DebugManager::BattleToCheat() {
    if (!QorvUtil::CheatsEnabled() || !ClaimPointer()) {
        return nullptr;
    }

    // The pointer is already claimed here, so a press without a running battle still uses up the
    // frame's click.
    BattleManager* battle = GameManager::instance->ActiveBattle();
    return battle != nullptr && battle->IsRunning() ? battle : nullptr;
}

void DebugManager::Favour(int dir) {
    DungeonStateManager* run = DungeonToCheat();
    if (run == nullptr) {
        return;
    }

    Hero& hero = *run->GetHero();
    // Favour is not spent below zero: at 0, a dir of -1 changes nothing, though the read-outs are
    // still refreshed.
    if (dir > 0) {
        hero.AddFavour(1);
    } else if (dir < 0 && hero.Favour() > 0) {
        hero.SpendFavour(1);
    }

    run->UpdateFavour();
    ShowHero();
}

void DebugManager::QuestWin() {
    if (DungeonStateManager* run = DungeonToCheat()) {
        run->GameOver(VictoryState::DebugWin);
    }
}

void DebugManager::QuestLose() {
    if (DungeonStateManager* run = DungeonToCheat()) {
        run->GameOver(VictoryState::DebugLose);
    }
}

void DebugManager::TogglePathScores() {
    if (DungeonStateManager* run = DungeonToCheat()) {
        run->ToggleDebug();
    }
}

void DebugManager::BattleWin() {
    if (BattleManager* battle = BattleToCheat()) {
        battle->GameOver(VictoryState::DebugWin);
    }
}

void DebugManager::BattleLose() {
    if (BattleManager* battle = BattleToCheat()) {
        battle->GameOver(VictoryState::DebugLose);
    }
}

void DebugManager::BattleDrawCard() {
    if (BattleManager* battle = BattleToCheat()) {
        battle->hero->DrawCards(1);
        OfferHandAgain(*battle);
    }
}

void DebugManager::BattleDiscard() {
    BattleManager* battle = BattleToCheat();
    // A random pick needs at least one card, so an empty hand is left as it is.
    if (battle != nullptr && !battle->hero->cards.hand.empty()) {
        battle->hero->DiscardCard(engine::Rng().Pick(battle->hero->cards.hand));
        OfferHandAgain(*battle);
    }
}

void DebugManager::BattleHeroHP(int dir) {
    if (BattleManager* battle = BattleToCheat()) {
        ChangeHealth(*battle->hero, dir);
    }
}

void DebugManager::BattleMonsterHP(int dir) {
    if (BattleManager* battle = BattleToCheat()) {
        ChangeHealth(*battle->monster, dir);
    }
}

} // namespace ostrel
