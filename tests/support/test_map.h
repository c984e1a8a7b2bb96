#pragma once

#include "content/quests/quest_data.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/map_run.h"

namespace ostrel {

/// A real map without the screen around it, and a run whose every answer is a field to set. It needs a stage.
class TestMap final : public engine::Object, public IMapRun {
public:
    /// Builds the quest's map; by default an empty one, to be built room by room.
    explicit TestMap(std::shared_ptr<const QuestData> quest = std::make_shared<QuestData>());
    ~TestMap() override;

    /// Until this is called monsters and fountains get no figures, and nothing has a panel.
    static void LoadFigures();

    DungeonLayout* operator->() const { return layout; }

    /// The first room is the start. None is explored.
    DungeonTile& Room(int x, int y, RoomData::Exits exits = RoomData::Exits::NESW, LayoutTile room = {});

    /// Rooms from (0, 0) eastward.
    std::vector<DungeonTile*> Corridor(int length);

    /// Throws when there is no such cell.
    DungeonTile& At(int x, int y) const;

    /// Makes `hero` anew, without a figure.
    Hero& PutHero(DungeonTile& cell, const std::vector<Trait>& traits = {});

    /// Does what the run does after every change: scores the cells and shows the way to the best.
    std::vector<DungeonTile*> PlanRoute();

    const Hero* RunHero() const override { return hero.get(); }
    int Turn() const override { return turn; }
    float SubTurn() const override { return static_cast<float>(turn); }
    int TurnsRemaining() const override { return turnsRemaining; }
    bool IsValidObjective(const Monster&) const override { return monstersAreTargets; }
    void RoomExplored(DungeonTile&) override { ++roomsExplored; }
    engine::Int2 ValidPlacing() const override { return forcedCell; }
    bool IsAwaitingCard() const override { return awaitingCard; }
    bool CanPreviewOn(const DungeonTile& cell) const override { return &cell == offered; }
    DungeonTile* PreviewedTile() const override { return previewed; }
    void MovePreview(DungeonTile* cell, float) override { previewed = cell; }

    std::shared_ptr<Hero> hero;
    int turn = 0;
    int turnsRemaining = 0;
    int roomsExplored = 0;
    bool monstersAreTargets = false;
    bool awaitingCard = false;
    engine::Int2 forcedCell{};
    engine::Ref<DungeonTile> offered;
    engine::Ref<DungeonTile> previewed;

private:
    engine::Ref<DungeonLayout> layout;
};

} // namespace ostrel
