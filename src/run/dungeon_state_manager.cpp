/*
 * Drives a run as a state machine stepped by managerUpdate. SetState only records a wish, unless
 * forced; CheckState carries it out once ReadyToAdvance finds nothing holding the run, then lets a
 * tutorial take the state over or calls EnterState and fires stateChangeCallback. Many entry
 * actions ask for the following state themselves, others leave that to a callback, and the move
 * then waits for a later step. Apart from moves, a step dismisses speech bubbles and, in
 * PlayCards, handles the idle bark and the hand bar's hold.
 */
#include "run/dungeon_state_manager.h"

#include "app/widgets/frame.h"
#include "content/hero.h"
#include "content/hero_views.h"
#include "engine/ui/ui_input.h"
#include "home/model/ostrel.h"
#include "interaction/audio/sound_manager.h"
#include "presentation/battle/favour.h"
#include "presentation/figures/boss_barker.h"
#include "run/dungeon/boss_director.h"
#include "run/dungeon/dread_phase.h"
#include "run/hand_bar.h"
#include "run/loot/loot_selection.h"
#include "run/sheet/character_sheet.h"

namespace ostrel {

namespace {

// In the units of engine::Now(): with last_idle at 100, the hero barks once the clock passes 120.
constexpr double IdleInterval = 20.0;

} // namespace

DungeonStateManager::DungeonStateManager() = default;
DungeonStateManager::~DungeonStateManager() = default;

void DungeonStateManager::SetState(State wanted, StateChange how) {
    if (HasEnded() && !(wanted == State::Exiting && how.force)) {
        return;
    }

    // A retry sticks until the machine next moves, even if a later request comes without the flag.
    // Without a retry, asking for the present state does nothing, since CheckState looks for a
    // difference.
    state_retry = state_retry || (how.retry && wanted == state);
    prev_state = state;
    next_state = wanted;

    if (how.force) {
        // next_state now equals state, so CheckState will not enter it again unless a retry is
        // pending, and the entry action stays unrun.
        state = wanted;
        stateChangeCallback.Fire(state);
    }
}

engine::Event<> DungeonStateManager::Then(State wanted) {
    return {this, [this, wanted] { SetState(wanted); }};
}

bool DungeonStateManager::ReadyToAdvance() const {
    return hero && GameManager::instance->CurrentState() == GameManager::State::Dungeon && !advance_lock &&
           load_lock == 0 && hero->ReadyToAdvance() && !boss->HoldsRun() && !dread->IsBusy() &&
           !(lootSelection && lootSelection->InLootSelection());
}

void DungeonStateManager::ClearWaitState() {
    advance_lock = false;
    load_lock = 0;
    boss->EndDialogue();
    dread->End();
    hero->ClearWaitState();
}

bool DungeonStateManager::IsAwaitingCard() const {
    return IsPlayingCards() && GameManager::instance->ActiveDungeon() == this;
}

void DungeonStateManager::managerUpdate() {
    if (!hero || GameManager::instance->CurrentState() != GameManager::State::Dungeon) {
        return;
    }

    // Runs first: entering PlayCards resets last_idle, so BarkWhenIdle below does not count time
    // spent in earlier states.
    CheckState();
    SkipBubble();
    if (state == State::PlayCards) {
        BarkWhenIdle();
        handBar->UpdateHold();
    }

    CommonDungeonManager::managerUpdate();
}

void DungeonStateManager::SkipBubble() {
    const bool tapped = Input().MousePressedThisFrame(true) && !engine::UiInput::Current().IsPointerOverUi();
    if (!tapped && !Input().SubmitPressedThisFrame()) {
        return;
    }

    last_idle = engine::Now();
    // One press hides one bubble: the boss's stays up if the hero is speaking too.
    if (hero->IsBarking()) {
        hero->DungeonView()->ForceHideBubble();
    } else if (IBossBarker* barker = boss->Barker(); barker != nullptr && barker->IsBarking()) {
        barker->ForceHideBubble();
    }
}

void DungeonStateManager::BarkWhenIdle() {
    if (!InTutorial() && GameManager::instance->ActiveOptions() == nullptr &&
        engine::Now() - last_idle > IdleInterval) {
        last_idle = engine::Now();
        hero->Bark(BarkType::Idle);
    }
}

void DungeonStateManager::CheckState() {
    const bool wantsToMove = !HasEnded() && (state != next_state || state_retry);
    if (wantsToMove && ReadyToAdvance() && GameManager::instance->ActiveDungeon() == this) {
        // The state changes before anything reacts, so a SetState made by the entry action is
        // measured against the new state. The retry flag is cleared before that action too, so a
        // retry it asks for is kept.
        prev_state = std::exchange(state, next_state);
        state_retry = false;

        EndTutorialOvertaken();
        // When a tutorial takes over, the state has still changed, and the machine rests there
        // until someone asks for another state or a retry.
        if (state != State::GameOver && !TutorialTakesOver()) {
            EnterState();
            stateChangeCallback.Fire(state);
        }
    }

    // Relies on the order of the enum: None and Setup come before FirstLoot, and the sheet is left
    // alone in them.
    if (state >= State::FirstLoot && load_lock == 0 && hero->StatsDirty() && charsheet) {
        charsheet->UpdateSheet(hero);
    }
}

void DungeonStateManager::EnterState() {
    switch (state) {
    case State::Setup:
        doInitialLayout();
        break;
    case State::FirstLoot:
        EnterFirstLoot();
        break;
    case State::NewTurn:
        EnterNewTurn();
        break;
    case State::BossTurnChat:
        EnterBossTurnChat();
        break;
    case State::DealCards:
        EnterDealCards();
        break;
    case State::PlayCards:
        EnterPlayCards();
        break;
    case State::FavourOpen:
        EnterFavourOpen();
        break;
    case State::PlayingCard:
        EnterPlayingCard();
        break;
    case State::EmptyHand:
        EnterEmptyHand();
        break;
    case State::HeroMove:
        HeroMove();
        break;
    case State::Battle:
        EnterBattle(State::CollectTreasure);
        break;
    case State::PostBattle:
        EnterPostBattle(State::Loot, State::CollectTreasure);
        break;
    case State::Loot:
        LootBeatenMonster();
        // Asked for at once, yet PostLoot waits while a loot selection is open, because
        // ReadyToAdvance is false until it closes.
        SetState(State::PostLoot);
        break;
    case State::PostLoot:
        SetGold();
        SetState(State::CollectTreasure);
        break;
    case State::CollectTreasure:
        CollectTreasure();
        break;
    case State::CollectTreasureComplete:
        EnterCollectTreasureComplete();
        break;
    case State::CollectFountain:
        EnterCollectFountain();
        break;
    case State::CollectFavour:
        CollectRune(State::Arrive);
        break;
    case State::Arrive:
        EnterArrive();
        break;
    case State::BossPostBattleChat:
        boss->CheckBossChat(DialogueLines::Trigger::Kill, monsters_defeated);
        SetState(State::BossMove);
        break;
    case State::BossMove:
        EnterBossMove();
        break;
    case State::BossBattle:
        EnterBossBattle();
        break;
    case State::DreadInit:
        dread->Begin();
        SetState(State::DreadEffects);
        break;
    case State::DreadEffects:
        dread->CheckDreadEffects();
        SetState(State::DreadBattle);
        break;
    case State::DreadBattle:
        EnterBattle(State::TimerEffects);
        break;
    case State::PostDreadBattle:
        EnterPostBattle(State::DreadLoot, State::TimerEffects);
        break;
    case State::DreadLoot:
        LootBeatenMonster();
        SetState(State::DreadCollectFavour);
        break;
    case State::DreadCollectFavour:
        // Leads back to DreadEffects, so the dread states go round again. The way out is
        // TimerEffects, which EnterBattle and EnterPostBattle are given as their state without a
        // fight.
        CollectRune(State::DreadEffects);
        break;
    case State::TimerEffects:
        EnterTimerEffects();
        break;
    case State::EndOfTurn:
        EnterEndOfTurn();
        break;
    case State::None:
    case State::Favouring:
    case State::DeckDisplay:
    case State::GameOver:
    case State::Exiting:
        break;
    }
}

void DungeonStateManager::EnterFirstLoot() {
    if (hero->HasTrait(Trait::Trickster3) || hero->HasTrait(Trait::Sponsored)) {
        Loot(1);
    }
    StartTurn();
}

void DungeonStateManager::EnterNewTurn() {
    // The first NewTurn leaves `turn` at 0 and only uses up the flag; the second makes it 1.
    if (!std::exchange(first_turn, false)) {
        ++turn;
    }

    last_idle = engine::Now();
    hero->SetExpression(Expression::Happy);
    defeated_monster = nullptr;
    if (!InTutorial()) {
        // Only a request: the rest of this function runs before the machine can move. In a
        // tutorial nothing is asked for here, so the run waits in NewTurn.
        SetState(State::BossTurnChat);
    }

    dread->updateSpawnCounters();
    UpdateFavour();
    SetGold();
    GameManager::instance->frame->ShowBase(0.0f);
    ostrel->TrySave(true);
    handBar->ResetHold();
}

void DungeonStateManager::EnterDealCards() {
    DrawHand(0, nullptr, true);
    RecheckPath();
}

void DungeonStateManager::EnterPlayCards() {
    last_idle = engine::Now();
    setCardsToPlay();
    SetHandPlayable();
    focusMode = FocusMode::Hand;
    handBar->ShowEndTurn(true);
    RebuildInputList(InterestMode::None, true, NavMinDistance);

    if (prev_state != State::DeckDisplay) {
        ActivateDeactivateDeckButton(true);
    }
}

void DungeonStateManager::EnterFavourOpen() {
    ClearNavList();
    favour->Maximise();
    RebuildInputList(InterestMode::None, false, NavMinDistance);
}

void DungeonStateManager::EnterPlayingCard() {
    SetHandUnplayable(true);
    handBar->ShowEndTurn(false);
    SoundManager::TriggerSFXEvent(SFXEventGeneral::CardSingle);
}

void DungeonStateManager::EnterEmptyHand() {
    endTurnCallback.TakeAndFire();
    // Added before EmptyHand, which ends by firing discardCallback; added later, the request could
    // miss it and the run would stay in EmptyHand.
    discardCallback.Append(Then(State::HeroMove));
    EmptyHand();

    handBar->HideCardsLeft();
    handBar->ShowEndTurn(false);
    ActivateDeactivateDeckButton(false);
}

} // namespace ostrel
