#pragma once

#include "engine/core/math.h"

#include <vector>

namespace ostrel {

class DungeonTile;
class Hero;
class Monster;

/// What a quest's map needs of the run that is played on it. The home's map has none.
class IMapRun {
public:
    virtual ~IMapRun() = default;

    virtual const Hero* RunHero() const = 0;
    virtual int Turn() const = 0;

    /// The turn, and a tenth for each card played in it.
    virtual float SubTurn() const = 0;
    virtual int TurnsRemaining() const = 0;

    /// Whether a Defeat objective would count this monster.
    virtual bool IsValidObjective(const Monster& monster) const = 0;

    /// Pays the map gold for a room that was explored for the first time.
    virtual void RoomExplored(DungeonTile& room) = 0;

    /// The only cell that a room card may go on; (0, 0) leaves the choice free.
    virtual engine::Int2 ValidPlacing() const = 0;

    /// Whether the run takes input and waits for the player to pick a card.
    virtual bool IsAwaitingCard() const = 0;

    /// Whether a card is following the pointer and may be put on this cell.
    virtual bool CanPreviewOn(const DungeonTile& cell) const = 0;

    /// The cell that shows the card being placed, or null.
    virtual DungeonTile* PreviewedTile() const = 0;

    /// Null sends the preview back to the pointer.
    virtual void MovePreview(DungeonTile* cell, float time) = 0;

    /// Where the screen's own panels stand, in screen pixels: the hand's cards, the count of cards to play,
    /// the button that ends the turn, the goals and the hero's sheet. The map's hover panels keep clear of
    /// them.
    virtual std::vector<engine::Rect> ScreenPanels() const { return {}; }

    /// What the player has opened beside the map and reads there while the map stays in play, in screen
    /// pixels: the favour stone's options. The hover panels keep clear of them at almost any cost.
    virtual std::vector<engine::Rect> PanelsOpenedBeside() const { return {}; }
};

} // namespace ostrel
