/*
 * Passes what battles ask for on to the run, its hand bar or its card presenter. Requests that
 * finish later take an event, which is added to the matching callback of the run or presenter.
 */
#include "run/battle_link.h"

#include "app/prefab_cache.h"
#include "content/conditions/run_conditions.h"
#include "presentation/battle/favour.h"
#include "presentation/cards/mono_battle_card.h"
#include "run/card_presenter.h"
#include "run/dungeon_state_manager.h"
#include "run/hand_bar.h"

namespace ostrel {

BattleLink::BattleLink(DungeonStateManager& run) : run(run) {
    current = this;
}

bool BattleLink::CheckForBattleTutorial(int turn) {
    return run.CheckForBattleTutorial(turn);
}

bool BattleLink::InTutorial() const {
    return run.InTutorial();
}

void BattleLink::FavourSpentInBattle(int cost) {
    run.favour->CheckForAchievement(cost, false);
}

// False for a condition that is not a `DungeonCondition`, and whenever another dungeon is the
// active one. Otherwise the condition is checked against the cards now in hand.
bool BattleLink::FavourConditionHolds(const Condition& condition) const {
    const auto* ofDungeon = dynamic_cast<const DungeonCondition*>(&condition);
    return ofDungeon != nullptr && GameManager::instance->ActiveDungeon() == &run &&
           ofDungeon->Validate(DungeonValueGroup{run.CardsInHand()});
}

float BattleLink::SnowmanGold() const {
    return run.SnowmansTake();
}

void BattleLink::AddSnowmanTake(float take) {
    run.AddSnowmanTake(take);
}

// The run must have a hero by the time this is called.
Hero& BattleLink::RunHero() {
    return *run.hero;
}

void BattleLink::MarkDeckDirty() {
    run.MarkDeckDirty();
}

IBattleViewCard* BattleLink::InstantiatePresentedCard() {
    return PrefabCache::Instantiate<MonoBattleCard>("BattleCard", run.handBar->presenter->presentPool);
}

void BattleLink::KeepPresentedCard(IBattleViewCard& view) {
    // The cast to a reference throws `std::bad_cast` for any view that is not a `MonoBattleCard`.
    dynamic_cast<MonoBattleCard&>(view).Self().SetParent(run.handBar->presenter->postPresentHolder);
}

void BattleLink::AskForCard(BattleCardList cards, const PresentOptions& options,
                            engine::Event<const BattleCardPtr&> answered) {
    CardPresenter& presenter = *run.handBar->presenter;
    // Registered before the cards are presented, so that even an immediate answer reaches it.
    presenter.presentSelectionCallback.Append(answered);
    presenter.PresentCards(run, std::move(cards), options);
}

void BattleLink::DiscardDungeonHand(engine::Event<> discarded) {
    // Registered first, in case the hand is emptied at once.
    run.discardCallback.Append(discarded);
    run.EmptyHand();
}

void BattleLink::DealDungeonHand(int size) {
    run.DrawHand(size, nullptr, false);
}

bool BattleLink::DealTreasure(engine::Event<> arrived) {
    const bool drawn = run.DrawTreasureCard();
    // If no card is drawn, `arrived` is not registered and the caller has only the result to go
    // by.
    if (drawn) {
        run.drawCallback.Append(arrived);
    }
    return drawn;
}

} // namespace ostrel
