/*
 * Lets battle code reach the run through the `IBattleRun` interface alone, without depending on
 * the run's manager.
 */
#pragma once

#include "battle/battle_run.h"

namespace ostrel {

class DungeonStateManager;

/// What battles and card actions see of the run that owns it.
class BattleLink final : public engine::Object, public IBattleRun {
public:
    /// Becomes the current one.
    explicit BattleLink(DungeonStateManager& run);

    bool CheckForBattleTutorial(int turn) override;
    bool InTutorial() const override;
    void FavourSpentInBattle(int cost) override;
    bool FavourConditionHolds(const Condition& condition) const override;
    float SnowmanGold() const override;
    void AddSnowmanTake(float take) override;
    Hero& RunHero() override;
    void MarkDeckDirty() override;

    IBattleViewCard* InstantiatePresentedCard() override;
    void KeepPresentedCard(IBattleViewCard& view) override;
    // The answer arrives through `answered`, not as a result of the call.
    void AskForCard(BattleCardList cards, const PresentOptions& options,
                    engine::Event<const BattleCardPtr&> answered) override;

    void DiscardDungeonHand(engine::Event<> discarded) override;
    void DealDungeonHand(int size) override;
    // On false nothing was drawn and `arrived` will not fire, so the caller must not wait for it.
    bool DealTreasure(engine::Event<> arrived) override;

private:
    // Held by reference and not owned: the manager has to outlive this link.
    DungeonStateManager& run;
};

} // namespace ostrel
