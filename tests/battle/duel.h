#pragma once

#include "app/game_manager.h"
#include "battle/actions/basic_card_action.h"
#include "battle/card_data.h"
#include "content/hero.h"
#include "persistence/online/achievement_id.h"
#include "support/battle_table.h"
#include "support/stacked_deck.h"
#include "support/stage.h"
#include "support/test_locale.h"

#include <set>

namespace ostrel {

/// A battle between two stacked decks, with the game's real texts and trait actions.
class Duel : public BattleTable {
public:
    Duel();

    /// Sets the battle up without running it. `prepare` sees the hero first.
    void Deal(const Side& heroSide, const Side& monsterSide, const std::function<void(Hero&)>& prepare = {});

    /// Deals, and runs up to the hero's first move.
    void Begin(const Side& heroSide, const Side& monsterSide, const std::function<void(Hero&)>& prepare = {});

    /// Plays the hero's card with this place in the stacked deck, and runs until the player is needed again.
    void Play(int index);
    void StepUntil(BattleState state);

    HeroBattleEntity& HeroSide() const { return *manager.hero; }
    MonsterBattleEntity& MonsterSide() const { return *manager.monster; }
    std::pair<int, int> Healths() const { return {HeroSide().Health(), MonsterSide().Health()}; }

    /// The places that these cards had in their stacked deck.
    static std::vector<int> Places(const BattleCardList& cards);
    CardActionPtr Read(const Act& action);

    Stage stage;
    TestLocale locale;
    std::shared_ptr<Hero> hero;
    std::set<AchievementID> awarded;

private:
    GameManager controller;
};

/// Each side plays its cards in order. The healths are those at the hero's next move.
struct Fight {
    std::string name;
    Side hero;
    Side monster;
    std::pair<int, int> healths;
};

void ExpectFights(const std::vector<Fight>& fights);

} // namespace ostrel
