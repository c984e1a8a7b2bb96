#pragma once

#include "battle/battle_run.h"
#include "support/battle_table.h"
#include "support/random_fighters.h"

namespace engine {
class Loader;
}

namespace ostrel {

struct FavourData;

/// A dungeon run that only keeps accounts. It is the current one for as long as it lives.
class TestRun : public engine::Object, public IBattleRun {
public:
    TestRun() { current = this; }

    bool CheckForBattleTutorial(int) override { return false; }
    bool InTutorial() const override { return false; }
    void FavourSpentInBattle(int) override {}
    bool FavourConditionHolds(const Condition&) const override { return false; }
    float SnowmanGold() const override { return share; }
    void AddSnowmanTake(float take) override { share += take; }
    Hero& RunHero() override { return *hero; }
    void MarkDeckDirty() override { deckDirty = true; }
    IBattleViewCard* InstantiatePresentedCard() override { return screen->instantiateCard(); }
    void KeepPresentedCard(IBattleViewCard&) override {}
    void DiscardDungeonHand(engine::Event<> discarded) override { onMoved = std::move(discarded); }
    void DealDungeonHand(int size) override { handSize = size; }
    bool DealTreasure(engine::Event<> arrived) override {
        onMoved = std::move(arrived);
        return true;
    }

    void AskForCard(BattleCardList cards, const PresentOptions&, BattleCardCallback answered) override {
        offered = std::move(cards);
        onAnswer = std::move(answered);
    }

    std::shared_ptr<Hero> hero;
    IBattleView* screen = nullptr;
    float share = 0.0f;
    bool deckDirty = false;
    int handSize = 0;
    BattleCardList offered;
    BattleCardCallback onAnswer;
    engine::Event<> onMoved;
};

/// Pits random heroes against random monsters, made from all the authored cards and every trait, and plays
/// any legal move. All battles share one manager, as those of a dungeon do.
class RandomBattles {
public:
    struct Report {
        bool operator==(const Report&) const = default;

        VictoryState outcome = VictoryState::None;
        int turns = 0;

        /// Neither side could finish the other, so the player gave up.
        bool abandoned = false;

        /// Differs as soon as a card or a heart does in any turn.
        std::uint64_t course = 0;
    };

    explicit RandomBattles(engine::Loader& assets);

    /// Throws when the battle stalls, reports twice, or loses track of a card or a token.
    Report Play(std::uint64_t seed);

    BattleTable table;

private:
    void Move();
    void AnswerChoice();
    void CheckCards(int dealt, Report& report) const;

    TestRun run;
    engine::Random dice;
    RandomFighters fighters;
    std::vector<std::shared_ptr<const FavourData>> favours;
};

} // namespace ostrel
