/*
 * Moves a battle through its turns as a state machine: EnterState does the work of the present
 * state, and that work usually stores the state to enter next. The monster picks its card before
 * the hero does. After replacements, PreCalculate plays the turn on the twins, then the real
 * fighters go through a possible quick attack, the monster's attack and the hero's. The steps
 * share `state`, `didQuick` and `heroDiesThisTurn`, so their order matters: PreAttack relies on
 * the prediction made in PreCalculate. A state that waits for the player or an animation stores no
 * successor and leaves the move to a callback or a later call.
 */
#include "battle/battle_manager.h"

#include "battle/battle_card.h"
#include "battle/card_data.h"
#include "battle/hero_battle_entity.h"
#include "battle/monster_battle_entity.h"
#include "battle/views/battle_view.h"
#include "battle/views/entity_layout.h"
#include "engine/core/log.h"
#include "interaction/audio/sound_manager.h"

namespace ostrel {

namespace {

constexpr std::size_t HighTideDiscards = 3;
constexpr float HandSortSeconds = 0.2f;

} // namespace

// A state stores its successor last, so that it overrides whatever was asked for along the way.
void BattleManager::EnterState() {
    switch (state) {
    case State::None:
    case State::ExecuteEffect:
        return;
    case State::Setup:
        return Setup();
    case State::PostSetup:
        return view->Intro();
    case State::NewTurn:
        return BattleNewTrun();
    case State::NewTurnSpecials:
        // Whether a trait fired does not matter here: CheckEffects is stored afterwards in either
        // case.
        ResolveSpecials(SpecialsStage::NewTrun);
        return SetState(State::CheckEffects);
    case State::CheckEffects:
        return CheckEffects();
    case State::PostEffects:
        return PostEffects();
    case State::MonsterPlay:
        return MonsterPlay();
    case State::HeroShowHand:
        return HeroShowHand();
    case State::HeroPlay:
        return HeroPlay();
    case State::Favouring:
        return view->RebuildInputList({});
    case State::HeroPlayed:
        return PutHandAway();
    case State::Replace:
        return Replace();
    case State::ReplaceDiscard:
        return ReplaceDiscard();
    case State::ReplaceReplace:
        return ReplaceReplace();
    case State::PreCalculate:
        return PreCalculate();
    case State::PreQuick:
        StartOfStep();
        return SetState(State::Quick);
    case State::Quick:
        return Quick();
    case State::ResolveQuick:
        return ResolveQuick();
    // Unlike NewTurnSpecials, no successor is stored after the call, so the battle stays in this
    // state unless ResolveSpecials or a later call moves it on. The same holds for DefendSpecials,
    // AttackSpecials and PostAttack.
    case State::QuickSpecials:
        ResolveSpecials(SpecialsStage::PostQuick);
        return;
    case State::PostQuick:
        return PostQuick();
    case State::PreDefend:
        return PreDefend();
    case State::Defend:
        return Defend();
    case State::ResolveDefend:
        ResolveAttack(*monster, *hero);
        return SetState(State::DefendSpecials);
    case State::DefendSpecials:
        ResolveSpecials(SpecialsStage::PostDefend);
        return;
    case State::PostDefend:
        return SetState(State::PreAttack);
    case State::PreAttack:
        return PreAttack();
    case State::Attack:
        return Attack();
    case State::ResolveAttack:
        ResolveAttack(*hero, *monster);
        return SetState(State::AttackSpecials);
    case State::AttackSpecials:
        ResolveSpecials(SpecialsStage::PostAttack);
        return;
    case State::PostAttack:
        CheckYodellerAchievement();
        ResolveSpecials(SpecialsStage::EndTurn);
        return;
    case State::RoundComplete:
        return GoOnUnlessOver(State::EvolvePlayed, false);
    case State::EvolvePlayed:
        return EvolvePlayed();
    case State::DiscardPlayed:
        return DiscardPlayed();
    case State::EndTurn:
        return EndTurn();
    case State::GameOver:
        return DecideOutcome();
    }
}

// Both pointers are null between battles, and the loops over them do not check, so a step may use
// this only while a battle is set up.
std::array<BattleEntity*, 2> BattleManager::Fighters() const {
    return {hero.get(), monster.get()};
}

void BattleManager::Setup() {
    if (hero->HasTrait(Trait::Favourite)) {
        hero->ShowFavour();
    }
    state = State::PostSetup;
}

void BattleManager::BattleNewTrun() {
    // PreDefend and PreAttack choose icon rows by this flag, so a quick attack of the last turn
    // must not leak into this one.
    didQuick = false;
    ++Turn;
    // Stored before the fighters start their turn, so a state set during NewTurn would stand.
    state = State::NewTurnSpecials;

    for (BattleEntity* fighter : Fighters()) {
        // A replacement that was named too late for its own turn does not carry over.
        fighter->cards.replace_card = nullptr;
        fighter->NewTurn();
    }
    hero->CheckBisectAchievement();
}

void BattleManager::CheckEffects() {
    // Set before the fighters are asked, and replaced only if neither has an effect to show. The
    // monster is asked only when the hero answers false, so the two never start an effect in the
    // same pass.
    state = State::ExecuteEffect;
    if (!hero->CheckEffects() && !monster->CheckEffects()) {
        state = State::PostEffects;
    }
}

void BattleManager::PostEffects() {
    // Traits act before the check, so a fighter they bring down ends the battle before any card is
    // played.
    ResolveSpecials(SpecialsStage::PostEffects);
    if (CheckGameOver(false)) {
        state = State::GameOver;
        return;
    }

    ApplyHighTide();
    state = State::MonsterPlay;
}

void BattleManager::ApplyHighTide() {
    if (!hero->HasTrait(Trait::HighTide) || monster->StartedWithTrait(Trait::MagicalVuln)) {
        return;
    }

    // Worked out afresh each turn. With 2 discards nothing is added; with 3 the monster gains
    // MagicalVuln; with 4 on the next turn it already has the trait and nothing changes; back at 1
    // the trait is taken away. A monster that started with the trait never gets this far, so its
    // own is not removed.
    const bool high = hero->cards.discard.size() >= HighTideDiscards;
    const bool soaked = monster->HasTrait(Trait::MagicalVuln);
    if (high && !soaked) {
        monster->AddBonusTrait(Trait::MagicalVuln, BattleEntity::WholeBattle);
    } else if (!high && soaked) {
        monster->RemoveBonusTrait(Trait::MagicalVuln);
    }
}

void BattleManager::MonsterPlay() {
    if (monster->PlayCard(nullptr, false)) {
        state = State::HeroShowHand;
    } else if (monster->cards.discard.empty()) {
        state = State::GameOver;
    } else {
        // The state stays MonsterPlay, and the retry plays a card from the refilled deck. The lock
        // goes on before the refill starts, so that a callback which runs at once still finds it
        // to remove.
        monster->AddStateLock(State::MonsterPlay);
        monster->RefillDeck([this] { monster->RemoveStateLock(State::MonsterPlay); });
        state_retry = true;
    }
}

void BattleManager::HeroShowHand() {
    if (monster->HasTrait(Trait::Predictable)) {
        monster->EnsureDeck(1, [this] {
            // The deck can still be empty after EnsureDeck, when the monster has no card left to
            // put there.
            if (!monster->cards.deck.empty()) {
                monster->Layout()->ShowTopCard();
            }
        });
    }

    state = State::HeroPlay;
    hero->ShowHand();
}

void BattleManager::HeroPlay() {
    if (!hero->cards.hand.empty()) {
        OfferHand();
        return;
    }
    if (hero->cards.IsEmpty()) {
        state = State::GameOver;
        return;
    }

    // Added before the draw, so that a draw which completes at once is not missed. By the time the
    // card arrives the battle may have ended or left HeroPlay, and the hand must not be offered
    // then.
    hero->DrawsCallback.Add(this, [this] {
        if (running && state == State::HeroPlay) {
            OfferHand();
        }
    });
    hero->DrawCards(1);
}

void BattleManager::OfferHand() {
    hero->ThawStuckHand();
    hero->SetPlayableHand();

    // A list of its own, so the monster's cards can be looked at through the same input without
    // joining the hero's hand.
    BattleCardList inView = hero->cards.hand;
    if (monster->cards.played) {
        inView.push_back(monster->cards.played);
    }
    if (monster->HasTrait(Trait::Predictable) && !monster->cards.deck.empty()) {
        inView.push_back(monster->cards.getTopDeckCard());
    }
    view->RebuildInputList(inView);
}

void BattleManager::PutHandAway() {
    // A drag still under way is ended without a target before the hand is sorted, so the sort does
    // not compete with the player's pointer.
    if (view->IsDragging()) {
        view->EndDrag(nullptr);
    }

    hero->DeselectCard();
    if (IHandCarosel* carosel = hero->Layout()->HandCarosel()) {
        carosel->Minimise();
    }
    hero->Layout()->SortHand(HandSortSeconds, 0.0f, nullptr);

    for (const BattleEntity* fighter : Fighters()) {
        fighter->Layout()->HideTraits();
        if (const BattleCardPtr& played = fighter->cards.played) {
            played->ViewCard->EnableHighlight(false);
        }
    }

    view->ClearNavList();
    monster->RevealCard();
    state = State::Replace;
}

void BattleManager::Replace() {
    hero->ReplaceCard();
    monster->ReplaceCard();
    state = State::ReplaceDiscard;
}

void BattleManager::ReplaceDiscard() {
    for (BattleEntity* fighter : Fighters()) {
        // `replace_card` marks who takes part through both replacement steps: here it makes the
        // old card go, in ReplaceReplace it is the card played instead. PreCalculate clears it, so
        // it must not be cleared earlier.
        if (fighter->cards.replace_card) {
            fighter->DiscardPlayed();
        }
    }
    state = State::ReplaceReplace;
}

void BattleManager::ReplaceReplace() {
    for (BattleEntity* fighter : Fighters()) {
        if (fighter->cards.replace_card) {
            fighter->PlayCard(fighter->cards.replace_card, fighter->IsHero());
        }
    }
    state = State::PreCalculate;
}

/// Plays the whole turn on the twins, so that traits can answer damage before it is dealt.
void BattleManager::PreCalculate() {
    BattleEntity& heroTwin = *hero->Twin();
    BattleEntity& monsterTwin = *monster->Twin();

    heroDiesThisTurn = false;
    // Both twins are brought up to date before either one attacks; otherwise the first prediction
    // would run against last turn's opponent.
    for (BattleEntity* fighter : Fighters()) {
        fighter->cards.replace_card = nullptr;
        fighter->Twin()->UpdateFromParent();
    }

    // The order follows the real turn: quick attack, monster, hero, end of turn. A change to the
    // order of the real steps has to be repeated here, or the prediction no longer matches what
    // happens.
    if (heroTwin.isQuick()) {
        PredictAttack(heroTwin, true);
        ExhaustSpecials(SpecialsStage::PostQuick, true);
    }
    PredictAttack(monsterTwin, false);
    ExhaustSpecials(SpecialsStage::PostDefend, true);
    PredictAttack(heroTwin, false);
    ExhaustSpecials(SpecialsStage::PostAttack, true);
    ExhaustSpecials(SpecialsStage::EndTurn, true);

    ExhaustSpecials(SpecialsStage::PostCalc, false);
    ExhaustSpecials(SpecialsStage::FinalCalc, false);
    heroTwin.ResolveBlockPerActions();

    // Read only after PostCalc and FinalCalc, since traits that act there may change whether the
    // hero lives.
    heroDiesThisTurn = !heroTwin.Alive();
    // Once true it stays true through later turns. A predicted total of 2 sets it, a total of 1
    // does not.
    playedOverOneDamageCard = playedOverOneDamageCard || heroTwin.damageDealt.PhysicalMagical() > 1;
    state = hero->isQuick() ? State::PreQuick : State::PreDefend;
}

void BattleManager::PredictAttack(BattleEntity& twin, bool quick) {
    // A quick attack skips CanAttack, because the caller has already asked isQuick.
    if (quick || twin.CanAttack()) {
        twin.Attack(quick);
        twin.ResolveActions(quick);
    }
}

/// This ends because a trait fires only once in a turn.
void BattleManager::ExhaustSpecials(SpecialsStage stage, bool precalc) {
    while (ResolveSpecials(stage, precalc)) {
    }
}

void BattleManager::StartOfStep() {
    hero->StartOfStep();
    monster->StartOfStep();
}

void BattleManager::Quick() {
    if (hero->isQuick()) {
        didQuick = true;
        hero->Attack(true);
    }
    state = State::ResolveQuick;
}

void BattleManager::ResolveQuick() {
    hero->CleanupQuickIcon();
    hero->ResolveActions(true);
    monster->ResolveBlockPerActions();
    state = State::QuickSpecials;
}

void BattleManager::PostQuick() {
    CheckMassiveAttackAchievement();
    GoOnUnlessOver(State::PreDefend, false);

    if (state == State::PreDefend) {
        // Done only if the battle goes on. GoOnUnlessOver has already stored the state, so the
        // state itself tells which way it went.
        monster->SettleBlockAlls();
    }
}

void BattleManager::PreDefend() {
    if (didQuick && monster->CanAttack()) {
        // After a quick attack the icons must turn first: the state stays PreDefend until the
        // callback stores Defend. The callback is added before the flips start, so their end
        // cannot be missed.
        monster->IconsFlippedCallback.Add(this, [this] { state = State::Defend; });
        hero->FlipIconLanes(BattleIconState::Block, IEntityLayout::SecondRow);
        monster->FlipIconLanes(BattleIconState::Attack, IEntityLayout::SecondRow);
    } else {
        state = State::Defend;
    }
    StartOfStep();
}

void BattleManager::Defend() {
    if (monster->CanAttack()) {
        monster->Attack(false);
    }
    state = State::ResolveDefend;
}

void BattleManager::ResolveAttack(BattleEntity& attacker, BattleEntity& defender) {
    // Blocks are settled before the attacker's actions resolve, and the defender's per-block
    // actions come last, once the attack has met those blocks.
    defender.SettleBlockAlls();
    attacker.ResolveActions(false);
    defender.ResolveBlockPerActions();
}

void BattleManager::PreAttack() {
    // Without a predicted hero death the check is skipped, so a monster beaten while attacking
    // does not end the turn at this point.
    if (heroDiesThisTurn && CheckGameOver(false)) {
        state = State::GameOver;
        return;
    }

    if (hero->CanAttack()) {
        // After a quick attack, PreDefend may have put the hero's block icons in the second row,
        // so the attack icons take the third.
        hero->FlipIconLanes(BattleIconState::Attack,
                            didQuick ? IEntityLayout::ThirdRow : IEntityLayout::SecondRow);
        monster->FlipIconLanes(BattleIconState::Block, IEntityLayout::SecondRow);
    }
    StartOfStep();
    state = State::Attack;
}

void BattleManager::Attack() {
    if (hero->CanAttack()) {
        hero->Attack(false);

        const CardData* card = hero->lastPlayed ? hero->lastPlayed->Data.get() : nullptr;
        if (card != nullptr && card->attackOverrideSound != SFXEventSpecialAttacks::None) {
            SoundManager::TriggerSFXEvent(card->attackOverrideSound);
        }
    }
    state = State::ResolveAttack;
}

void BattleManager::EvolvePlayed() {
    for (const BattleEntity* fighter : Fighters()) {
        if (fighter->cards.played) {
            // The card evolves while it is still the played one, before DiscardPlayed puts it
            // away. A fighter may have none.
            fighter->cards.played->Evolve();
        }
    }
    state = State::DiscardPlayed;
}

void BattleManager::DiscardPlayed() {
    hero->SetExpression(Expression::Worried);
    hero->DiscardPlayed();
    monster->DiscardPlayed();
    CheckTurnEndAchievements();
    state = State::EndTurn;
}

void BattleManager::EndTurn() {
    hero->EndOfTurn();
    monster->EndOfTurn();
    // The played cards have been discarded by now, so this is the call that also counts a fighter
    // without any cards as beaten.
    GoOnUnlessOver(State::NewTurn, true);
}

void BattleManager::GoOnUnlessOver(State next, bool cardsCheck) {
    const bool over = CheckGameOver(cardsCheck);
    if (over) {
        // A battle that ends in PostQuick or RoundComplete never reaches DiscardPlayed, so the
        // turn's achievements are checked here.
        CheckTurnEndAchievements();
    }
    state = over ? State::GameOver : next;
}

/// When both are down, the hero has lost.
void BattleManager::DecideOutcome() {
    if (!hero->AliveCards()) {
        return GameOver(VictoryState::Lose);
    }
    if (!monster->AliveCards()) {
        return GameOver(VictoryState::Win);
    }

    // Reached when GameOver was asked for while both fighters still pass AliveCards, as
    // MonsterPlay can do when no card was played and the discard pile is empty.
    engine::LogError("Round {4}: Game Over Error: hero={0}({1}), monster={2}({3})", hero->Alive(),
                     hero->Health(), monster->Alive(), monster->Health(), Turn);

    // Its only cards are in a hand, from which a monster never plays.
    if (monster->cards.AvailableCount() == 0) {
        GameOver(VictoryState::Win);
    }
}

} // namespace ostrel
