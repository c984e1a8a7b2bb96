#pragma once

#include "battle/battle_fwd.h"
#include "battle/battle_state.h"
#include "battle/victory_state.h"
#include "engine/core/event.h"

#include <string>

namespace ostrel {

class DungeonUIParticles;
class Hero;
class Monster;
struct BattleSession;
struct FavourData;

using BattleResultCallback = engine::Event<VictoryState>;

/// Runs the battles of one dungeon, one state in a frame. It never waits by itself: while anything is in
/// flight, a fighter reports that it is not ready, and the step does nothing.
class BattleManager : public engine::Object {
public:
    using State = BattleState;
    using SpecialsStage = ostrel::SpecialsStage;
    using VictoryState = ostrel::VictoryState;

    struct StateOptions {
        /// Counts the state as entered, so its work is not done.
        bool force = false;

        /// Does the work of the present state once more.
        bool retry = false;
    };

    BattleManager();
    ~BattleManager() override;

    void SetView(IBattleView* screen);
    IBattleView* View() const { return view; }
    void Destroy();

    void SetupBattle(std::shared_ptr<Hero> origHero, std::shared_ptr<Monster> origMonster,
                     DungeonUIParticles* heroParticles = nullptr,
                     DungeonUIParticles* monsterParticles = nullptr);

    /// The step of one frame.
    void CheckState();
    bool ReadyToAdvance() const;

    State GetState() const { return state; }
    void SetState(State next) { state = next; }
    void SetState(State next, StateOptions options);
    void SetState(State next, float delay);

    /// Told by the hero, once it has played a card.
    void HeroPlayed();

    /// Told by a fighter, once its lasting effect has been shown.
    void EffectShown();

    /// False when the favour cannot be spent.
    bool AttemptFavour(const FavourData& favour);

    /// True when a trait has fired.
    bool ResolveSpecials(SpecialsStage stage, bool precalc = false);

    /// With `cardsCheck`, a fighter without any cards is beaten too.
    bool CheckGameOver(bool cardsCheck) const;

    /// Stops the battle and plays its end, after which `resultCallback` fires.
    void GameOver(VictoryState outcome);

    /// False from `GameOver` until the next battle is set up. `vic` keeps the last outcome for longer.
    bool IsRunning() const { return running; }

    bool InTutorial() const;

    /// On reaching this state, `tutWaitCallback` fires in place of its work, which a retry then does.
    void SetTutorialWait(State waitState) { tut_wait_state = waitState; }

    /// A battle in progress is never stored.
    std::shared_ptr<BattleSession> GetSession() const { return nullptr; }

    std::string DebugState() const;
    void DebugHalt();

    // Null between battles.
    std::unique_ptr<HeroBattleEntity> hero;
    std::unique_ptr<MonsterBattleEntity> monster;

    /// The first turn is 1.
    int Turn = 0;
    VictoryState vic = VictoryState::None;

    /// What the twins have predicted.
    bool heroDiesThisTurn = false;

    BattleResultCallback resultCallback;
    engine::Event<> cardPlayedCallback;
    engine::Event<> tutWaitCallback;

private:
    /// The hero comes first.
    std::array<BattleEntity*, 2> Fighters() const;
    void ApplyFountains(const Hero& origHero);
    bool TutorialTakesOver();
    void EnterState();
    void endComplete();

    // The work of the states (battle_manager_turn.cpp)
    void Setup();
    void BattleNewTrun();
    void CheckEffects();
    void PostEffects();
    void ApplyHighTide();
    void MonsterPlay();
    void HeroShowHand();
    void HeroPlay();
    void OfferHand();
    void PutHandAway();
    void Replace();
    void ReplaceDiscard();
    void ReplaceReplace();
    void PreCalculate();
    void PredictAttack(BattleEntity& twin, bool quick);
    void ExhaustSpecials(SpecialsStage stage, bool precalc);
    void StartOfStep();
    void Quick();
    void ResolveQuick();
    void PostQuick();
    void PreDefend();
    void Defend();
    void ResolveAttack(BattleEntity& attacker, BattleEntity& defender);
    void PreAttack();
    void Attack();
    void EvolvePlayed();
    void DiscardPlayed();
    void EndTurn();
    void GoOnUnlessOver(State next, bool cardsCheck);
    void DecideOutcome();

    // battle_achievements.cpp
    void CheckCardPlayedAchievements();
    void CheckMassiveAttackAchievement();
    void CheckYodellerAchievement();
    void CheckTurnEndAchievements();
    void CheckBattleEndAchievements(VictoryState outcome);
    void CheckVictoryAchievements();

    engine::Ref<IBattleView> view;
    State state = State::None;
    State last_state = State::None;
    State tut_wait_state = State::None;
    bool state_retry = false;
    bool ready_to_advance = true;
    bool debug_halt = false;

    /// From `SetupBattle` to `GameOver`. After that, late animations can ask for any state in vain.
    bool running = false;

    bool didQuick = false;
    bool playedOverOneDamageCard = false;
    bool heroTookDamage = false;
    int battlesWon = 0;
    int yodelCount = 0;
};

} // namespace ostrel
