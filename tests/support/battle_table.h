#pragma once

#include "battle/battle_card.h"
#include "battle/battle_manager.h"
#include "battle/hero_battle_entity.h"
#include "battle/monster_battle_entity.h"
#include "support/test_battle_view.h"

namespace ostrel {

class ClassData;

/// A manager with a screen that draws nothing, for playing battles frame by frame.
class BattleTable {
public:
    static std::shared_ptr<Hero> HeroOf(std::shared_ptr<const ClassData> heroClass);

    void Start(std::shared_ptr<Hero> hero, std::shared_ptr<Monster> monster);
    void Step();

    /// Steps until the battle is over or waits for the player. Throws when nothing moves and it does neither.
    void Run();

    bool IsOver() const { return !outcomes.empty(); }
    bool WaitsForCard() const;
    bool WaitsForChoice() const { return view.heroLayout.choice.has_value(); }

    /// Does nothing unless the rules have made the card playable.
    static void Tap(BattleCardPtr card);

    BattleManager manager;
    TestBattleView view{manager};

    // Of the present battle.
    std::vector<VictoryState> outcomes;
    std::vector<BattleState> states;

private:
    bool stirring = false;
};

} // namespace ostrel
