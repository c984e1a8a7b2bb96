#pragma once

#include "engine/core/ref.h"
#include "playtest/floor_survey.h"

#include <memory>

namespace ostrel {
class Card;
class DungeonStateManager;
class Hero;
class MonsterData;
class TreasureData;
struct LayoutTile;
} // namespace ostrel

namespace ostrel::playtest {

/// A card of the hand, and where it is to go.
struct Placement {
    std::shared_ptr<Card> card;
    engine::Ref<DungeonTile> cell;
};

std::vector<Placement> LegalPlacements(const DungeonStateManager& run);

/// What a thoughtful player makes of the map: build towards the goal, feed the hero what it can beat on the
/// way, and lead it to a hard fight only once it is strong or time is short.
class QuestPlan {
public:
    explicit QuestPlan(const DungeonStateManager& run);

    /// None when the turn is best ended.
    std::optional<Placement> BestPlacement() const;

    /// The goal is in reach, but the hero has its mind on something else.
    bool WantsLure() const;

    /// The way to the goal is unfinished, and no card of the hand helps.
    bool WantsNewHand() const;

private:
    bool IsGoal(const DungeonTile& cell) const;
    void PickGoal();
    bool IsReady() const;
    bool CanBeat(const MonsterData& monster) const;
    bool IsDangerous(const DungeonTile& cell) const;
    DungeonTile* PickNextStop() const;

    float Worth(const Placement& placement) const;
    float RoomWorth(const LayoutTile& room, const DungeonTile& cell) const;
    float MonsterWorth(const std::shared_ptr<const MonsterData>& monster, const DungeonTile& cell) const;
    float TreasureWorth(const TreasureData& treasure, const DungeonTile& cell) const;

    const DungeonStateManager& run;
    const Hero& hero;
    const DungeonTile& here;
    FloorSurvey floor;

    /// Null when the quest asks for nothing that is on the map.
    const DungeonTile* goal = nullptr;
    int roomsMissing = 0;
    bool ready = false;

    /// Where this turn's walk had best end.
    const DungeonTile* nextStop = nullptr;
};

/// How much stronger the hero would be with this item in place of what it wears. May be below 0.
float LootWorth(const Hero& hero, const std::shared_ptr<const TreasureData>& item);

} // namespace ostrel::playtest
