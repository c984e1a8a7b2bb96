/*
 * Plays a battle frame by frame against a test view. Start subscribes to the result and sets up
 * the battle, Step lets the manager act and then advances the view, and Run repeats that until a
 * step changes nothing.
 */
#include "support/battle_table.h"

#include "content/hero.h"
#include "engine/core/enum_names.h"
#include "engine/core/error.h"

namespace ostrel {

/// Far more than a turn takes.
constexpr int MaxFrames = 5000;

std::shared_ptr<Hero> BattleTable::HeroOf(std::shared_ptr<const ClassData> heroClass) {
    auto record = std::make_shared<HeroData>();
    record->SetClass(std::move(heroClass));
    return std::make_shared<Hero>(std::move(record));
}

void BattleTable::Start(std::shared_ptr<Hero> hero, std::shared_ptr<Monster> monster) {
    outcomes.clear();
    states.clear();
    manager.resultCallback.Add([this](VictoryState outcome) { outcomes.push_back(outcome); });
    manager.SetupBattle(std::move(hero), std::move(monster));
}

void BattleTable::Step() {
    const BattleState before = manager.GetState();
    // Only changes are kept: ten steps in HeroPlay add one entry.
    if (states.empty() || states.back() != before) {
        states.push_back(before);
    }

    // The view is sampled before and after the manager acts, ahead of Advance, so work that begins
    // and ends within one step still counts.
    stirring = !view.IsIdle();
    manager.CheckState();
    stirring = stirring || !view.IsIdle();
    view.Advance();
    stirring = stirring || manager.GetState() != before;
}

bool BattleTable::WaitsForCard() const {
    return !IsOver() && manager.GetState() == BattleState::HeroPlay && manager.ReadyToAdvance();
}

void BattleTable::Run() {
    int frames = 0;
    do {
        Step();
    } while (stirring && ++frames < MaxFrames);

    // The loop makes at most 5000 steps. Still stirring after them counts as stalled too.
    if (stirring || !(IsOver() || WaitsForCard() || WaitsForChoice())) {
        throw engine::Error("the battle has stalled in turn {}: {}", manager.Turn, manager.DebugState());
    }
}

void BattleTable::Tap(BattleCardPtr card) {
    if (card->Playable()) {
        card->ViewCard->OnClickCallback.Fire(card);
    }
}

} // namespace ostrel
