#pragma once

#include "battle/battle_fwd.h"
#include "engine/core/event.h"

namespace ostrel {

class Condition;
class Hero;
struct PresentOptions;

/// All that battles and card actions need of the dungeon run. The class behind it is an engine::Object.
class IBattleRun {
public:
    virtual ~IBattleRun() = default;

    /// The run puts itself here when its quest starts. Battles also work without one.
    static inline engine::Ref<IBattleRun> current;

    /// Starts the tutorial stage that is due at the battle's present state, if tutorials may run and there is
    /// one.
    virtual bool CheckForBattleTutorial(int turn) = 0;
    virtual bool InTutorial() const = 0;

    /// Lets the favour panel count the option of this price towards its achievement.
    virtual void FavourSpentInBattle(int cost) = 0;

    /// True only for a dungeon condition that holds, and only while the dungeon screen takes input.
    virtual bool FavourConditionHolds(const Condition& condition) const = 0;

    /// The monster's share of the run's gold, from 0 to 1.
    virtual float SnowmanGold() const = 0;
    virtual void AddSnowmanTake(float take) = 0;

    virtual Hero& RunHero() = 0;
    virtual void MarkDeckDirty() = 0;

    /// A new battle card view under the run's pool of presented cards.
    virtual IBattleViewCard* InstantiatePresentedCard() = 0;

    /// Moves a view to where it stays in sight once the presentation has closed.
    virtual void KeepPresentedCard(IBattleViewCard& view) = 0;

    /// Lays cards before the player; they can be picked when `options.input` is set. `answered` gets the card
    /// that was picked or confirmed, or null when the player declined.
    virtual void AskForCard(BattleCardList cards, const PresentOptions& options,
                            engine::Event<const BattleCardPtr&> answered) = 0;

    virtual void DiscardDungeonHand(engine::Event<> discarded) = 0;

    /// Deals until the hand holds `size` cards, leaving the count of cards played as it is.
    virtual void DealDungeonHand(int size) = 0;

    /// Deals one treasure of the hero's level, and sorts the hand. False when there is none to deal.
    virtual bool DealTreasure(engine::Event<> arrived) = 0;
};

} // namespace ostrel
