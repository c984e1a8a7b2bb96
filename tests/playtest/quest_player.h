#pragma once

#include "engine/core/random.h"
#include "playtest/player.h"
#include "playtest/quest_plan.h"

namespace ostrel {
class CommonDungeonManager;
}

namespace ostrel::playtest {

/// Plays whichever quest is on screen, up to the closing of its summary, and leaves the battles to another.
class QuestPlayer final : public Player {
public:
    QuestPlayer(PlayerKind kind, int seed)
        : careful(PlaysCarefully(kind)), hasty(kind == PlayerKind::Hasty), random(seed) {}

    void Act(engine::PointerDriver& pointer) override;

    /// Whether it is in the middle of a move that takes more than one tap.
    bool IsMidway() const { return wantedFavour != 0 || givingUp || !previewed.expired(); }

private:
    void TakeTurn(engine::PointerDriver& pointer, DungeonStateManager& run);
    void GiveUp(engine::PointerDriver& pointer);

    /// The card that a tutorial bubble asks for, on a cell that takes it.
    static std::optional<Placement> TutorialPlacement(const DungeonStateManager& run);

    /// Whether the hasty player ends this turn while a lesson holds back the hand, decided once a turn.
    bool EndsTurnEarly(int turn);
    std::vector<Placement> Reachable(std::vector<Placement> placements, int turn) const;
    bool TryFavour(engine::PointerDriver& pointer, const DungeonStateManager& run, int cost);
    void Place(engine::PointerDriver& pointer, DungeonStateManager& run, const Placement& placement);
    void AnswerPresenter(engine::PointerDriver& pointer, const DungeonStateManager& run);
    void ChooseLoot(engine::PointerDriver& pointer, const DungeonStateManager& run);
    std::shared_ptr<Card> PickLoot(const DungeonStateManager& run);
    bool OneIn(int odds) { return random.Range(0, odds) == 0; }

    bool careful;

    /// Plays as the careful one does, but does not wait for the tutorial's lessons, and reads less.
    bool hasty;
    engine::Random random;

    /// Steps to let pass while something slides into place.
    int patience = 0;

    /// The price of the favour for which the panel has been opened, or 0.
    int wantedFavour = 0;

    int decidedTurn = -1;
    bool endsEarly = false;

    /// Times in a row that the hero's sheet was up when it came to play.
    int sheetWaits = 0;

    /// Cards in a row that came back to the hand.
    int misses = 0;
    bool givingUp = false;

    /// The loot whose preview is up.
    std::weak_ptr<Card> previewed;

    /// The turn and cells that the random player could not drag into view, so that it plays something else.
    int unreachableTurn = -1;
    std::vector<std::pair<int, int>> unreachable;
};

/// Where the pointer must be to put a card on that cell, after dragging the map there if need be. Throws an
/// `Error` when the cell cannot be brought into the open.
engine::Vec2 BringIntoView(engine::PointerDriver& pointer, const CommonDungeonManager& run,
                           const DungeonTile& cell);

} // namespace ostrel::playtest
