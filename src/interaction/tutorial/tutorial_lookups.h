#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace ostrel {

class BattleCanvas;
class BattleCard;
class Card;
class DungeonLayout;
class DungeonTile;
class OstrelStateManager;
class TutorialRun;

// What a tutorial step can point at, on whichever screen its run is bound to. Each gives none when it is not
// there.

template <class T>
engine::Node* NodeOf(T* object) {
    if (auto* component = dynamic_cast<engine::Component*>(object)) {
        return &component->Self();
    }
    return nullptr;
}

BattleCanvas* BattleScreen(const TutorialRun& run);

Card* HomeCard(const TutorialRun& run, int index);

BattleCard* BattleHandCard(const TutorialRun& run, int index);

/// A card of the loot offer while it is shown, else of the hand.
Card* DungeonCard(const TutorialRun& run, int index);

DungeonTile* CellAt(const DungeonLayout* layout, engine::Vec2 coords);

DungeonTile* RoomNamed(const OstrelStateManager& home, std::string_view name);

} // namespace ostrel
