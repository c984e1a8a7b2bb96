/*
 * Reads a quest from its authored data, unfolds the drawn plan into rooms, has the result checked,
 * and then answers questions about it. The lookups search the quest's own lists and return null
 * when nothing fits. Those that concern the adventure work only after AdvantureData::Parse has set
 * the link, which happens when a region joins the catalogue. Until then the quest counts as
 * standing alone.
 */
#include "content/quests/quest_data.h"

#include "content/authoring.h"
#include "content/quests/quest_checks.h"
#include "content/quests/region_data.h"
#include "content/records/class_data.h"
#include "engine/core/random.h"
#include "home/model/ostrel_room_data.h"
#include "interaction/tutorial/tutorial_stage.h"

/// Limits are authored as a map from side to limit.
template <>
struct engine::Codec<ostrel::DungeonLimitsList> {
    static void Read(ostrel::DungeonLimitsList& limits, const DataReader& reader) {
        // The type of each limit comes from its key in the map, so the side is not written a
        // second time inside the entry.
        limits = ostrel::ReadKeyedList(reader, &ostrel::DungeonLimits::type);
    }
};

namespace ostrel {

static const engine::Registration<QuestData> registration;

void QuestData::Describe(engine::Schema<QuestData>& schema) {
    schema.Required("questName", &QuestData::questName);
    schema.Required("questDescription", &QuestData::questDescription);
    schema.Field("boss", &QuestData::boss);
    schema.Field("classBoss", &QuestData::classBoss);
    schema.Field("bossDoubleMoveChance", &QuestData::bossDoubleMoveChance);
    schema.Required("reward", &QuestData::reward);
    schema.Field("mapGoldCap", &QuestData::mapGoldCap);
    schema.Field("lootGoldCap", &QuestData::lootGoldCap);
    schema.Field("monsterGoldCap", &QuestData::monsterGoldCap);
    schema.Field("rewardRoom", &QuestData::rewardRoom);
    schema.Field("ignoreScars", &QuestData::ignoreScars);
    schema.Field("style", &QuestData::style);
    schema.Field("musicTrackOverride", &QuestData::musicTrackOverride);
    schema.Required("plan", &QuestData::plan);
    schema.Field("legend", &QuestData::legend);
    schema.Field("orphanTiles", &QuestData::orphanTiles);
    schema.Field("avalanche", &QuestData::avalanche);
    schema.Field("dungeonLimits", &QuestData::dungeonLimits);
    schema.Required("objectives", &QuestData::objectives);
    schema.Field("turnLimitActions", &QuestData::turnLimitActions);
    schema.Required("monsters", &QuestData::monsters);
    schema.Field("dialogueLines", &QuestData::dialogueLines);
    schema.Field("tutorialStages", &QuestData::tutorialStages);
    schema.Field("noTutorialStage", &QuestData::noTutorialStage);
    // UnfoldPlan has to come before CheckQuest, because the checks start from the first room of
    // dungeonLayout, which is filled only by the unfolding.
    schema.AfterRead(&QuestData::UnfoldPlan);
    schema.AfterRead(&CheckQuest);
}

// Moves plan and legend out, so it can run only once per quest and nothing may read the two
// afterwards. It needs style, and therefore has to wait until the fields are read.
void QuestData::UnfoldPlan() {
    FloorPlan::Contents contents = FloorPlan{std::move(plan), std::move(legend)}.Read(style);
    dungeonLayout = std::move(contents.rooms);
    importantTiles = std::move(contents.importantTiles);
}

std::shared_ptr<const QuestData> QuestData::Resolve(engine::Loader& loader, std::string_view path) {
    return ResolveIn<QuestData>("Data/Quests", loader, path);
}

std::optional<std::string> QuestData::questId(bool rematch) const {
    const int index = questIndex();
    if (index < 0) {
        return std::nullopt;
    }

    std::string id = std::to_string(adventure->Id());
    // A rematch id has no letter, so all quests of an adventure share it.
    if (rematch) {
        id += 'R';
    } else if (index < std::ssize(AdvantureData::QuestLetters)) {
        // An index beyond the letters would leave the bare adventure id. With the three letters
        // "ABC", index 2 is the last to get one.
        id += AdvantureData::QuestLetters[index];
    }
    return id;
}

// Finds the quest by identity, not by name. Without an adventure the loop never starts and the
// result is -1.
int QuestData::questIndex() const {
    for (int index = 0; adventure && index < std::ssize(adventure->quests); ++index) {
        if (adventure->quests[index].get() == this) {
            return index;
        }
    }
    return -1;
}

bool QuestData::IsLast() const {
    return adventure && adventure->LastQuest().get() == this;
}

std::shared_ptr<const MonsterData> QuestData::GetMonsterByName(std::string_view assetName) const {
    for (const MonsterRate& entry : monsters) {
        if (entry.monster->AssetName() == assetName) {
            return entry.monster;
        }
    }
    return nullptr;
}

std::shared_ptr<const MonsterData> QuestData::GetRandomMonster(int level, int range) const {
    if (monsters.empty()) {
        return nullptr;
    }

    // Both ends are clamped, so a level outside the bands still selects the nearest one. Level 5
    // with range 1 gives 4 to 6, which becomes 3 to 3.
    const int low = std::clamp(level - range, LowestDealtDread, HighestDealtDread);
    const int high = std::clamp(level + range, LowestDealtDread, HighestDealtDread);

    // Works on a copy, as the quest's own list must stay whole for later deals.
    MonsterRateList candidates = monsters;
    std::erase_if(candidates, [low, high](const MonsterRate& entry) {
        return entry.monster->dread < low || entry.monster->dread > high;
    });
    // Falls back on the full list when no monster fits. That list is known to hold something,
    // since an empty one has already returned null.
    return engine::Rng().Pick(candidates.empty() ? monsters : candidates).monster;
}

// The first match in authored order wins. For triggers that ignore the value, a second dialogue
// with the same trigger is therefore never found here. The pointer leads into dialogueLines and is
// good only as long as the quest lives.
const DialogueLines* QuestData::GetDialogue(DialogueLines::Trigger trigger, int value) const {
    const bool counts = trigger == DialogueLines::Trigger::Turn || trigger == DialogueLines::Trigger::Kill;

    const auto found = std::ranges::find_if(dialogueLines, [=](const DialogueLines& dialogue) {
        return dialogue.trigger == trigger && (!counts || dialogue.triggerValue == value);
    });
    return found != dialogueLines.end() ? &*found : nullptr;
}

const DialogueLines* QuestData::GetDialogueById(std::string_view id) const {
    const auto found = std::ranges::find(dialogueLines, id, &DialogueLines::id);
    // Without the test for an empty id, a blank reference would find the first dialogue that has
    // no id.
    return found != dialogueLines.end() && !id.empty() ? &*found : nullptr;
}

// Searches from the back, so the later entry wins if two share a cell. Orphan tiles are not
// considered.
const LayoutTile* QuestData::GetTileAt(int x, int y) const {
    const auto found = std::find_if(dungeonLayout.rbegin(), dungeonLayout.rend(),
                                    [x, y](const LayoutTile& room) { return room.x == x && room.y == y; });
    return found != dungeonLayout.rend() ? &*found : nullptr;
}

engine::Int2 QuestData::NextFreeCoord(int x, int y, int dx, int dy) const {
    const engine::Int2 step{dx, dy};

    engine::Int2 cell = engine::Int2{x, y} + step;
    // The starting cell itself is not tested. With rooms at (0, 0) and (1, 0), going from (0, 0)
    // by (1, 0) ends at (2, 0). A step of zero would never leave an occupied cell, so it returns
    // (x, y) at once.
    while (step != engine::Int2{} && GetTileAt(cell.x, cell.y) != nullptr) {
        cell += step;
    }
    return cell;
}

engine::Int2 QuestData::GetEmptyCoordsNear(int x, int y) const {
    const engine::Int2 right = NextFreeCoord(x, y, 1, 0);
    const engine::Int2 left = NextFreeCoord(x, y, -1, 0);
    // Compares distances from column 0, not from x. From a lone room at column 5 the choice is
    // between 6 and 4, and 4 wins. On a tie, such as 1 and -1, the right side is taken.
    return std::abs(left.x) < std::abs(right.x) ? left : right;
}

} // namespace ostrel
