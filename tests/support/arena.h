#pragma once

#include "battle/battle_manager.h"
#include "battle/hero_battle_entity.h"
#include "battle/monster_battle_entity.h"
#include "presentation/battle/battle_canvas.h"
#include "support/game.h"
#include "support/random_battle.h"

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

    /// Whether the hand waits for the player.
    bool IsHerosTurn() const;
    void RunToHerosTurn();
    MonoBattleCard& HandCard(int index) const;

    /// Of the latest battle, once it is over.
    std::optional<VictoryState> outcome;
    TestRun run;
};

} // namespace ostrel
