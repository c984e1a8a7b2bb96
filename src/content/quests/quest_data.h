#pragma once

#include "content/quests/dialogue_lines.h"
#include "map/dungeon_limits.h"
#include "map/floor_plan.h"
#include "run/objectives/objective_data.h"

namespace ostrel {

class AdvantureData;
class TutorialStage;

/// Everything that one dungeon run needs.
class QuestData : public engine::Record {
public:
    static void Describe(engine::Schema<QuestData>& schema);
    static std::shared_ptr<const QuestData> Resolve(engine::Loader& loader, std::string_view path);

    /// Such as "12B" for the second quest of adventure 12, or "12R" for a rematch. None outside an adventure.
    std::optional<std::string> questId(bool rematch) const;

    /// -1 outside an adventure.
    int questIndex() const;
    bool IsLast() const;

    std::shared_ptr<const MonsterData> GetMonsterByName(std::string_view assetName) const;

    /// A monster whose dread is within `range` of `level`, both held to the dealt bands; failing that, any.
    std::shared_ptr<const MonsterData> GetRandomMonster(int level, int range) const;

    /// Only the triggers Turn and Kill look at `value`.
    const DialogueLines* GetDialogue(DialogueLines::Trigger trigger, int value) const;
    const DialogueLines* GetDialogueById(std::string_view id) const;

    /// The authored room of that cell.
    const LayoutTile* GetTileAt(int x, int y) const;

    /// The first cell without an authored room, going from (x, y) in steps of (dx, dy).
    engine::Int2 NextFreeCoord(int x, int y, int dx, int dy) const;

    /// Of the first free cells to the right and to the left, the one nearer to column 0.
    engine::Int2 GetEmptyCoordsNear(int x, int y) const;

    static constexpr int LowestDealtDread = 1;
    static constexpr int HighestDealtDread = 3;

    QorvString questName;
    QorvString questDescription;
    std::shared_ptr<const MonsterData> boss;

    /// A captive hero who does the boss's talking.
    std::shared_ptr<const ClassData> classBoss;

    /// At exactly 1 the boss moves two cells at a time. No other value does anything.
    float bossDoubleMoveChance = 0.0f;
    int reward = 0;
    int mapGoldCap = 0;
    int lootGoldCap = 0;
    int monsterGoldCap = 0;
    std::shared_ptr<const OstrelRoomData> rewardRoom;
    bool ignoreScars = false;
    DungeonStyle style = DungeonStyle::Stone;
    std::string musicTrackOverride;

    /// While such a cell is empty, the deal favours the rooms that fit it.
    std::vector<engine::Int2> importantTiles;

    /// The starting map. The hero starts in the first room.
    LayoutTileList dungeonLayout;

    /// Rooms that scripts place later, by name.
    LayoutTileList orphanTiles;

    /// The row in which an avalanche starts; 0 for none.
    int avalanche = 0;
    DungeonLimitsList dungeonLimits;
    ObjectiveList objectives;

    /// Only the first is used.
    TurnTimerActionList turnLimitActions;

    /// What is dealt as monster cards.
    MonsterRateList monsters;
    DialogueLineList dialogueLines;
    std::vector<std::shared_ptr<const TutorialStage>> tutorialStages;

    /// Runs once in their place when the tutorial is skipped.
    std::shared_ptr<const TutorialStage> noTutorialStage;

    // Set by the catalogue.
    mutable int tier = 0;
    mutable engine::Ref<const AdvantureData> adventure;

private:
    void UnfoldPlan();

    std::string plan;
    std::map<std::string, LayoutTile> legend;
};

} // namespace ostrel
