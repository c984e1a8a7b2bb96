#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class DungeonLayout;
class DungeonTreasure;
class Monster;
class TreasureData;
struct LayoutTile;

// STAND-IN: only what heroes, monsters and battles ask of a cell. Routes go along the row and then the
// column.
class DungeonTile : public engine::Component {
public:
    struct Placing {
        /// Without it the monster is only previewed.
        bool claim = true;

        /// Takes the cell even when a monster stands there.
        bool force = false;
    };

    DungeonLayout* Dungeon() const { return dungeon; }
    int X() const;
    int Y() const;
    int NumBaseExits() const;
    bool HasFountain() const;
    bool HasFavour() const { return hasFavour; }
    bool IsExplored() const { return explored; }
    void Explore() { explored = true; }

    float Score() const { return scoreTreasureValue; }
    float Age() const { return lastModified; }
    void SetAge(float subTurn) { lastModified = subTurn; }
    bool CanMoveThrough() const { return explored && !monster && !treasure; }
    std::optional<std::vector<DungeonTile*>> PathToTile(const DungeonTile& target, float monsterCost,
                                                        bool returnPartial);
    void PathStep(int /*step*/) {}
    void HidePaths(bool /*both*/) {}
    void FocusOn(float /*speed*/, bool /*center*/) {}

    const std::shared_ptr<Monster>& GetMonster() const { return monster; }
    void AddMonster(std::shared_ptr<Monster> arriving, float transitionTime, Placing placing);
    std::shared_ptr<Monster> RemoveMonster() { return std::move(monster); }
    std::shared_ptr<Monster> DestroyMonster(bool immediate);

    DungeonTreasure* Treasure() const { return treasure.get(); }
    DungeonTreasure* AddTreasure(std::shared_ptr<const TreasureData> data, bool claim);
    void DestroyTreasure(bool /*immediate*/) { treasure = nullptr; }

    int lastVisited = -1;
    bool hasFavour = false;
    float scoreTreasureValue = 0.0f;

private:
    friend class DungeonLayout;

    DungeonLayout* dungeon = nullptr;
    std::shared_ptr<LayoutTile> tile;
    std::shared_ptr<Monster> monster;
    std::shared_ptr<DungeonTreasure> treasure;
    bool explored = false;
    float lastModified = 0.0f;
};

} // namespace ostrel
