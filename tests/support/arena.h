#pragma once

#include "battle/battle_manager.h"
#include "battle/hero_battle_entity.h"
#include "battle/monster_battle_entity.h"
#include "presentation/battle/battle_canvas.h"
#include "support/game.h"
#include "support/random_battle.h"
#include "support/stacked_deck.h"

namespace ostrel {

class MonoBattleCard;

/// The real game with its battle screen loaded over the title, and no dungeon.
class Arena : public Game {
public:
    explicit Arena(const GameOptions& options = {});

    BattleManager& Battle() const { return *Manager().battle; }
    BattleCanvas& Screen() const { return *BattleCanvas::Of(&Battle()); }

    void Start(std::shared_ptr<Hero> hero, std::shared_ptr<Monster> monster,
               std::shared_ptr<const QuestData> quest = nullptr);

    /// Starts a battle between two stacked decks, and runs up to the hero's first move.
    void Begin(const Side& heroSide, const Side& monsterSide, int favour = 0);

    /// Taps the card with this place in the stacked deck, twice for a finger.
    void PlayCard(int place);

    /// Whether the hand waits for the player.
    bool IsHerosTurn() const;
    void RunToHerosTurn();

    /// By its place in the stacked deck.
    MonoBattleCard& HandCard(int place) const;

    /// Of the latest battle, once it is over.
    std::optional<VictoryState> outcome;
    TestRun run;
};

} // namespace ostrel
