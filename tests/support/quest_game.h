#pragma once

#include "run/dungeon_state_manager.h"
#include "support/game.h"

namespace ostrel {

/// The real game with a new home, whose first hero can be sent on any quest.
class QuestGame : public Game {
public:
    /// At the highest speed, unless the options change the settings themselves.
    explicit QuestGame(GameOptions options = {});

    /// A copy of the quest with that asset name, for a test to change.
    std::shared_ptr<QuestData> Quest(std::string_view name);

    /// Returns as soon as the run has registered, before its map is built.
    DungeonStateManager& Enter(std::shared_ptr<const QuestData> quest, bool rematch = false);

    /// Returns once the first hand may be played.
    DungeonStateManager& Begin(std::shared_ptr<const QuestData> quest);
    DungeonStateManager& Begin(std::string_view name);

    DungeonStateManager& Run() const { return *Manager().dungeon; }

    /// One step, in which a battle is ended with `battleOutcome` and loot is passed over.
    void StepPastFights();

    /// Steps in that way until the run is in that state or has ended.
    void RunTo(DungeonState state);

    /// Ends the turn without playing a card, and goes on to the next hand.
    void PassTurn();

    /// Ends the turn without playing a card, and returns once the hero may play one in the battle that
    /// follows.
    BattleManager& WalkIntoBattle();

    /// Steps until the summary can be closed.
    GameOverSummary& AwaitSummary();

    VictoryState battleOutcome = VictoryState::Win;
};

} // namespace ostrel
