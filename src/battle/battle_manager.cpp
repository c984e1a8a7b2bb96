/*
 * Sets up a fight between a hero and a monster and steps it from state to state. CheckState enters
 * a state when it is new or marked for a retry, and only while the fight runs and both fighters
 * and the manager are ready. Slow work lowers ready_to_advance or waits on a callback, which later
 * moves the state on. GameOver stops the stepping, and endComplete then drops the fighters and
 * reports the result.
 */
#include "battle/battle_manager.h"

#include "battle/actions/fighter_actions.h"
#include "battle/battle_run.h"
#include "battle/favour_data.h"
#include "battle/hero_battle_entity.h"
#include "battle/monster_battle_entity.h"
#include "battle/trait_actions.h"
#include "battle/views/battle_view.h"
#include "battle/views/entity_layout.h"
#include "content/hero.h"
#include "content/locale/texts.h"
#include "content/monster.h"
#include "interaction/tutorial/tutorial_wait.h"

namespace ostrel {

namespace {

constexpr int UnfavouredGift = 3;
constexpr float DebugHaltSeconds = 2.0f;

// One point of magical damage that lasts the whole battle.
BattleEffect BurnEffect() {
    auto flames = std::make_shared<EffectAction>();
    flames->damageType = DamageType::Magical;
    flames->damage = 1;
    return {.action = std::move(flames),
            .rounds = BattleEntity::WholeBattle,
            .effectName = UIText("effect_burn")};
}

/// The early stages have chosen their next state before they are resolved.
std::optional<BattleState> StateAfter(SpecialsStage stage) {
    switch (stage) {
    case SpecialsStage::PostQuick:
        return BattleState::PostQuick;
    case SpecialsStage::PostDefend:
        return BattleState::PostDefend;
    case SpecialsStage::PostAttack:
        return BattleState::PostAttack;
    case SpecialsStage::EndTurn:
        return BattleState::RoundComplete;
    // Other stages have no fixed successor, so ResolveSpecials leaves the state as it is.
    default:
        return std::nullopt;
    }
}

} // namespace

BattleManager::BattleManager() = default;

BattleManager::~BattleManager() {
    Destroy();
}

void BattleManager::SetView(IBattleView* screen) {
    view = screen;
}

void BattleManager::Destroy() {
    // Cleared first, so CheckState, AttemptFavour and ResolveSpecials turn back early once the
    // fighters are gone.
    running = false;
    resultCallback.Clear();
    view = nullptr;
    monster = nullptr;
    hero = nullptr;
}

void BattleManager::SetupBattle(std::shared_ptr<Hero> origHero, std::shared_ptr<Monster> origMonster,
                                DungeonUIParticles* heroParticles, DungeonUIParticles* monsterParticles) {
    // The gift comes before origHero is moved into its entity, since the pointer is empty after
    // that.
    if (origMonster->HasTrait(Trait::Unfavoured)) {
        origHero->AddFavour(UnfavouredGift);
    }

    hero = std::make_unique<HeroBattleEntity>(this, std::move(origHero), origMonster.get());
    monster = std::make_unique<MonsterBattleEntity>(this, std::move(origMonster));
    hero->Setup();
    monster->Setup();
    hero->SetPrecalcEntity(std::make_unique<HeroBattleEntity>(this, nullptr));
    monster->SetPrecalcEntity(std::make_unique<MonsterBattleEntity>(this, nullptr));
    hero->Layout()->ViewEntity()->SetParticles(heroParticles);
    monster->Layout()->ViewEntity()->SetParticles(monsterParticles);
    Turn = 0;

    // Fountains go first because Combustion gives both fighters Burn, which the next test looks
    // for. Burn on either fighter puts the effect on both. The starting traits are recorded after
    // that, so they include what the fountains gave.
    ApplyFountains(*hero->OrigHero());
    if (hero->HasTrait(Trait::Burn) || monster->HasTrait(Trait::Burn)) {
        const BattleEffect burn = BurnEffect();
        hero->AddEffect(burn);
        monster->AddEffect(burn);
    }

    hero->RecordStartingTraits();
    monster->RecordStartingTraits();
    TraitActionManager::LoadTraitActions();

    playedOverOneDamageCard = false;
    heroTookDamage = false;
    yodelCount = 0;

    // The last battle may have been abandoned in any state, even among its specials.
    state = State::Setup;
    // last_state may still be Setup from an earlier battle; the retry lets CheckState enter it
    // anyway.
    state_retry = true;
    ready_to_advance = true;
    running = true;
}

void BattleManager::ApplyFountains(const Hero& origHero) {
    using Fountain = FountainData::Name;

    const auto grant = [&origHero](Fountain fountain, BattleEntity& fighter, Trait trait) {
        if (origHero.HasFountain(fountain)) {
            fighter.AddBonusTrait(trait, BattleEntity::WholeBattle);
        }
    };

    grant(Fountain::Combustion, *hero, Trait::Burn);
    grant(Fountain::Combustion, *monster, Trait::Burn);
    grant(Fountain::Blindness, *monster, Trait::Conceal);
    grant(Fountain::Decay, *hero, Trait::Decay);

    const bool foresees = origHero.HasFountain(Fountain::Clairvoyance) || origHero.HasTrait(Trait::Seer);
    // A monster that is already Predictable does not get the trait a second time.
    if (foresees && !monster->HasTrait(Trait::Predictable)) {
        monster->AddBonusTrait(Trait::Predictable, BattleEntity::WholeBattle);
    }

    grant(Fountain::Power, *hero, Trait::FountainPower);
    grant(Fountain::Heroism, *hero, Trait::FountainHeroism);
}

bool BattleManager::ReadyToAdvance() const {
    // A missing fighter counts as ready, so only the manager's own flags matter then.
    const bool fightersReady = !hero || !monster || (hero->ReadyToAdvance() && monster->ReadyToAdvance());
    return fightersReady && ready_to_advance && !debug_halt;
}

void BattleManager::CheckState() {
    if (!running || (state == last_state && !state_retry) || !ReadyToAdvance()) {
        return;
    }

    last_state = state;
    // Both marks are settled before the state is entered, so a retry asked for during EnterState
    // is kept for the next check.
    state_retry = false;

    if (!TutorialTakesOver()) {
        EnterState();
    }
}

/// A tutorial that takes a state over must ask for it again with a retry.
bool BattleManager::TutorialTakesOver() {
    if (IBattleRun::current && IBattleRun::current->CheckForBattleTutorial(Turn)) {
        return true;
    }
    return TakeTutorialWait(tut_wait_state, state, tutWaitCallback);
}

bool BattleManager::InTutorial() const {
    return IBattleRun::current && IBattleRun::current->InTutorial();
}

// Changes the state at once. A retry lets the same state be entered again. Force also writes
// last_state, so CheckState takes the new state as already entered and does not run it.
void BattleManager::SetState(State next, StateOptions options) {
    if (options.retry && next == state) {
        state_retry = true;
    }

    state = next;
    if (options.force) {
        last_state = next;
    }
}

// Leaves the change to the view, which gets the delay too; None is ignored.
void BattleManager::SetState(State next, float delay) {
    if (next != State::None) {
        view->SetState(next, delay);
    }
}

void BattleManager::HeroPlayed() {
    // Set before the callback fires, so a listener may still choose another state.
    state = State::HeroPlayed;
    cardPlayedCallback.TakeAndFire();
    CheckCardPlayedAchievements();
}

void BattleManager::EffectShown() {
    // A fast effect is over before the step has seen ExecuteEffect, so CheckEffects may not look new.
    state = State::CheckEffects;
    state_retry = true;
}

// Pays for a favour and starts it, or returns false with nothing spent. Holding exactly the cost
// is enough: 3 favour buys a favour that costs 3.
bool BattleManager::AttemptFavour(const FavourData& favour) {
    if (!running || hero->HasTrait(Trait::FateCursed) || !favour.canPerformInBattle ||
        hero->OrigHero()->Favour() < favour.cost) {
        return false;
    }

    hero->OrigHero()->SpendFavour(favour.cost);
    // A clone is run, so hooks and changes stay off the action that the favour data holds.
    const CardActionPtr action = favour.action->Clone();
    if (IBattleRun::current) {
        IBattleRun::current->FavourSpentInBattle(favour.cost);
    }

    view->ClearNavList();
    hero->ClearHandCallbacks();
    SetState(State::Favouring, {.force = true});

    if (favour.bonusAction) {
        // last_state is Favouring by now, so HeroPlay counts as new and the next check enters it
        // again.
        state = State::HeroPlay;
        hero->AddFavourAction(action);
        return true;
    }

    action->ExecuteCompleteCallback.Add(this, [this] {
        // If something has already moved the battle on from Favouring, that choice stands.
        if (state == State::Favouring) {
            state = State::HeroPlay;
        }
    });
    hero->ExecuteAndWait(action);
    return true;
}

// Applies the specials of at most one fighter per call and returns true if it did. The hook then
// has the view ask for the same stage again, until a call finds none and moves the state on. The
// hero goes first, except after defending, when the monster does.
bool BattleManager::ResolveSpecials(SpecialsStage stage, bool precalc) {
    if (!running) {
        return false;
    }

    ready_to_advance = false;
    BattleEntity* first = hero.get();
    if (stage == SpecialsStage::PostDefend) {
        first = monster.get();
    }
    if (precalc) {
        first = first->Twin();
    }

    for (BattleEntity* fighter : {first, first->Opponent()}) {
        if (!fighter->CheckSpecials(stage)) {
            continue;
        }

        // A special that only added a bonus never reports, and its hook would go off after a later one.
        if (!precalc && fighter->HasCurrentSpecial()) {
            fighter->SpecialsCallback.Add(this, [this, stage] { view->DelayResolveSpecials(stage); });
        }
        fighter->ApplySpecials();
        return true;
    }

    // Reached only when neither fighter has a special left. A prediction stops short of the state,
    // which belongs to the real battle.
    ready_to_advance = true;
    if (!precalc) {
        state = StateAfter(stage).value_or(state);
    }
    return false;
}

bool BattleManager::CheckGameOver(bool cardsCheck) const {
    if (cardsCheck) {
        return !hero->AliveCards() || !monster->AliveCards();
    }
    return !hero->Alive() || !monster->Alive();
}

void BattleManager::GameOver(VictoryState outcome) {
    if (!hero || !monster) {
        return;
    }

    // The fighters stay until the view reports its end; clearing this flag keeps the battle from
    // stepping on meanwhile.
    running = false;
    vic = outcome;
    view->EndCompleteCallback.Add(this, &BattleManager::endComplete);
    view->EndBattle();
    CheckBattleEndAchievements(outcome);
}

void BattleManager::endComplete() {
    // Without fighters the result has already been handled, so a second call reports nothing.
    if (!hero || !monster) {
        return;
    }

    hero->Cleanup();
    monster->Cleanup();
    hero = nullptr;
    monster = nullptr;

    // Whoever hears the result may close the screen, and this manager with it.
    const engine::Ref<BattleManager> self = this;
    resultCallback.Fire(vic);
    if (self) {
        resultCallback.Clear();
    }
}

std::string BattleManager::DebugState() const {
    return fmt::format("{}, ready={}, hero={}, monster={}", engine::EnumName(state), ready_to_advance,
                       hero ? hero->AdvanceState() : "", monster ? monster->AdvanceState() : "");
}

void BattleManager::DebugHalt() {
    // Holds ReadyToAdvance at false until the view calls back, whatever the fighters report.
    debug_halt = true;
    view->debugCallback.Add(this, [this] { debug_halt = false; });
    view->DebugHalt(DebugHaltSeconds);
}

} // namespace ostrel
