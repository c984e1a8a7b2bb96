/*
 * Refuses a quest whose rooms, limits, monsters, objectives and dialogues do not fit together.
 * QuestData runs CheckQuest after its fields are read and its plan is unfolded into dungeonLayout,
 * which most of the room and dialogue checks search. Cells are matched by name and monsters by
 * asset name, so a reference that nothing answers to is caught here. The quest is only read, never
 * changed.
 */
#include "content/quests/quest_checks.h"

#include "content/authoring.h"
#include "content/quests/quest_data.h"
#include "interaction/tutorial/tutorial_stage.h"

#include <set>

namespace ostrel {

namespace {

using Exits = RoomData::Exits;
using PostFunc = DialogueLines::PostFunc;

// An empty name never matches. Unnamed cells hold an empty string, so the count alone would accept
// a blank reference.
bool HasRoomNamed(const LayoutTileList& rooms, const std::string& name) {
    return !name.empty() && std::ranges::count(rooms, name, &LayoutTile::name) > 0;
}

// A cell must satisfy every limit at once. With no limits, any cell passes.
bool IsBuildable(const QuestData& quest, engine::Int2 cell) {
    return std::ranges::all_of(quest.dungeonLimits,
                               [cell](const DungeonLimits& limit) { return limit.Allows(cell.x, cell.y); });
}

/// Whether a room card can be laid at a door that is reached from this room.
bool OpensOnFreeCell(const QuestData& quest, const LayoutTile& room, std::set<const LayoutTile*>& seen) {
    // Keeps the walk from circling forever through rooms that lead back to each other. A room
    // already entered adds nothing, as its doors have been tried or are being tried.
    if (!seen.insert(&room).second) {
        return false;
    }

    // Stops at the first door that works. A door onto an authored room continues the walk there,
    // and a door onto an empty cell counts if the limits allow that cell. With one room at (0, 0)
    // whose door steps to (1, 0), the answer is whether (1, 0) is within the limits.
    return std::ranges::any_of(RoomData::GetAllExits(room.tile.exits), [&](Exits side) {
        const engine::Int2 beyond = engine::Int2{room.x, room.y} + RoomData::Step(side);
        const LayoutTile* neighbour = quest.GetTileAt(beyond.x, beyond.y);
        return neighbour != nullptr ? OpensOnFreeCell(quest, *neighbour, seen) : IsBuildable(quest, beyond);
    });
}

void CheckRooms(const QuestData& quest) {
    Require(quest.style != DungeonStyle::Ostrel, "only the home has the Ostrel style");

    // One set serves both lists, so an orphan tile cannot share a name with a room of the starting
    // map.
    std::set<std::string> cellNames;
    for (const LayoutTileList* rooms : {&quest.dungeonLayout, &quest.orphanTiles}) {
        for (const LayoutTile& room : *rooms) {
            const std::string& picture = room.tile.roomName;
            const auto shape = RoomData::ShapeOf(picture);

            Require(std::ranges::count(RoomData::GetNames(quest.style), picture) > 0,
                    "\"{}\" is not a room of the {} style", picture, engine::EnumName(quest.style));
            // A picture without a shape of its own may have any doors.
            Require(!shape || shape == RoomData::ShapeOf(room.tile.exits),
                    "{} at ({}, {}) cannot have the doors {}", picture, room.x, room.y,
                    engine::EnumName(room.tile.exits));
            Require(room.name.empty() || cellNames.insert(room.name).second, "two cells are named \"{}\"",
                    room.name);
        }
    }

    Require(std::ranges::count(quest.dungeonLayout, true, &LayoutTile::bossRoom) <= 1,
            "only one boss room counts");
    Require(std::ranges::count(quest.orphanTiles, "", &LayoutTile::name) == 0, "an orphan tile needs a name");

    std::set<const LayoutTile*> seen;
    // The walk needs at least one room to start from. A free cell beside a room that it cannot
    // reach does not count.
    Require(OpensOnFreeCell(quest, quest.dungeonLayout.front(), seen),
            "no door leads from the start to a free cell inside the limits");
}

void CheckLimits(const QuestData& quest) {
    for (const DungeonLimits& limit : quest.dungeonLimits) {
        const bool isRow = limit.type == DungeonLimits::Type::Up || limit.type == DungeonLimits::Type::Down;
        // The first limit is recognised by its address, so the loop must go by reference. A copy
        // would never be equal to it.
        Require(limit.barrier.empty() || (isRow && &limit == &quest.dungeonLimits.front()),
                "only the first limit can have a barrier, and it must be Up or Down");
    }

    Require(quest.avalanche >= 0, "an avalanche starts above the first room");
}

void CheckMonstersAndGold(const QuestData& quest) {
    for (int dread = QuestData::LowestDealtDread; dread <= QuestData::HighestDealtDread; ++dread) {
        // An empty list fails at dread 1. With each dread present, GetRandomMonster finds a
        // candidate for any range of 0 or more without its fallback.
        Require(
            std::ranges::any_of(quest.monsters,
                                [dread](const MonsterRate& entry) { return entry.monster->dread == dread; }),
            "monsters has none of dread {}", dread);
    }

    // The caps default to 0, so a quest that leaves one out fails here.
    Require(std::min({quest.mapGoldCap, quest.lootGoldCap, quest.monsterGoldCap}) >= 1,
            "all three gold caps must be 1 or more");
}

bool EntersBossRoom(const DialogueLines& dialogue) {
    return dialogue.postFunc == PostFunc::StartingRoom || dialogue.postFunc == PostFunc::StartingRoomFree;
}

bool BringsBoss(const DialogueLines& dialogue) {
    return EntersBossRoom(dialogue) || dialogue.postFunc == PostFunc::MoveToBoard;
}

void CheckObjectives(const QuestData& quest) {
    Require(std::ranges::any_of(quest.objectives, &ObjectiveData::startsActive),
            "no objective starts active");

    for (const ObjectiveData& objective : quest.objectives) {
        for (const std::string& name : objective.Destinations()) {
            Require(HasRoomNamed(quest.dungeonLayout, name) || HasRoomNamed(quest.orphanTiles, name),
                    "there is no cell \"{}\" to arrive at", name);
        }

        // A classBoss alone does not satisfy this, since only boss is tested.
        Require(objective.type != ObjectiveData::Type::DefeatBoss ||
                    (quest.boss && std::ranges::any_of(quest.dialogueLines, BringsBoss)),
                "DefeatBoss needs a boss, and a dialogue that brings it onto the map");
    }

    for (const TurnTimerAction& action : quest.turnLimitActions) {
        // GetDialogueById returns null for an empty id, so a BossChat without a strArg fails too.
        Require(action.type != TurnTimerAction::Type::BossChat ||
                    quest.GetDialogueById(action.strArg) != nullptr,
                "there is no dialogue \"{}\" for the turn limit to start", action.strArg);
    }
}

void CheckDialogues(const QuestData& quest) {
    Require(quest.dialogueLines.empty() || quest.boss || quest.classBoss,
            "dialogues need a boss to speak them");
    const bool hasBossRoom = std::ranges::any_of(quest.dungeonLayout, &LayoutTile::bossRoom);

    for (const DialogueLines& dialogue : quest.dialogueLines) {
        if (EntersBossRoom(dialogue) && quest.boss) {
            Require(hasBossRoom, "the boss has no bossRoom to enter");
        } else if (EntersBossRoom(dialogue)) {
            // Without a boss, the dialogue's id doubles as the name of the cell to enter, so it
            // must match a room of the starting map.
            Require(
                !hasBossRoom && HasRoomNamed(quest.dungeonLayout, dialogue.id),
                "a class boss enters the cell that the dialogue's id names, and there must be no bossRoom");
        }

        // Orphan tiles are not searched, so the cell must be on the map from the start.
        Require(dialogue.postFunc != PostFunc::SpawnMonster ||
                    HasRoomNamed(quest.dungeonLayout, dialogue.target),
                "there is no cell \"{}\" to spawn in", dialogue.target);
    }
}

void CheckDealtMonsters(const QuestData& quest, const TutorialStage& stage) {
    for (const TutorialStep& step : stage.steps) {
        if (stage.type != TutorialStage::StageType::DungeonTurn ||
            step.action != TutorialStep::Action::Deal) {
            continue;
        }

        for (const TutorialCard& card : step.cards) {
            // Cards for a battle's decks are written "Skill:index".
            const bool namesMonster =
                card.type == CardType::MONSTER && card.cardId.find(':') == std::string::npos;
            // A monster card "Slime" must be in the quest's list, while "Slash:2" is passed over
            // because of its colon.
            Require(!namesMonster || quest.GetMonsterByName(card.cardId),
                    "the tutorial deals {}, which is not among the monsters", card.cardId);
        }
    }
}

} // namespace

void CheckQuest(const QuestData& quest) {
    CheckRooms(quest);
    CheckLimits(quest);
    CheckMonstersAndGold(quest);
    CheckObjectives(quest);
    CheckDialogues(quest);

    for (const auto& stage : quest.tutorialStages) {
        CheckDealtMonsters(quest, *stage);
    }
}

} // namespace ostrel
