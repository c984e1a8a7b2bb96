/*
 * Keeps the column of goal labels and moves them on as the run reports events. SetQuest builds the
 * labels, placing those in play in objectives, together with the timer and the gold slip, and the
 * rest in objectives_pen until PromoteObjectives. CheckObjectives offers each event to the labels
 * in play and retires the one it fulfils. Open picks out the unfinished goals, on which both the
 * end of the quest and the highlighting of rooms depend.
 */
#include "run/objectives/objective_column.h"

#include "app/prefab_cache.h"
#include "content/monster.h"
#include "content/quests/quest_data.h"
#include "map/dungeon_layout.h"
#include "map/dungeon_tile.h"
#include "map/views/dungeon_treasure.h"
#include "run/objectives/gold_values.h"

namespace ostrel {

namespace {

using Type = ObjectiveData::Type;

constexpr float SlideStagger = 0.15f;

/// Returns whether the event has fulfilled the objective, which is of the event's type.
bool Advance(ObjectiveProgress& progress, const ObjectiveEvent& event) {
    // The event must carry what its type needs: a monster for Defeat and a tile for Arrive, as
    // both are used without a test. Only the treasure may be null, and then nothing is counted.
    switch (event.type) {
    case Type::Defeat:
        return progress.Count(*event.monster);
    case Type::DefeatBoss:
        return true;
    case Type::Collect:
        return event.treasure != nullptr && progress.Count(*event.treasure);
    case Type::Arrive:
        if (!progress.DestinationReached(event.tile->Name())) {
            return false;
        }
        // The room loses its mark as soon as it is reached, even if other destinations remain.
        event.tile->SetObjectiveType(Type::None);
        return progress.DestinationsComplete();
    default:
        return false;
    }
}

bool LeadsTo(const ObjectiveProgress& progress, const DungeonTile& room) {
    switch (progress.Data().type) {
    case Type::DefeatBoss:
        return room.IsBossRoom();
    case Type::Collect:
        // A Collect goal that names no treasures leads to no room in particular, so it marks none.
        return room.Treasure() != nullptr && !progress.Data().targetTreasures.empty() &&
               progress.ValidTarget(*room.Treasure()->Data());
    case Type::Arrive:
        return progress.ValidDestination(room.Name());
    default:
        return false;
    }
}

} // namespace

static const engine::Registration<ObjectiveColumn> registration;

void ObjectiveColumn::Describe(engine::Schema<ObjectiveColumn>& schema) {
    schema.Required("layout", &ObjectiveColumn::layout);
}

void ObjectiveColumn::SetQuest(const QuestData& quest) {
    for (const ObjectiveData& data : quest.objectives) {
        auto* label = PrefabCache::Instantiate<ObjectiveLabel>("Objective", &Self());
        label->SetObjective(quest, data);
        label->Self().SetActive(data.startsActive);
        (data.startsActive ? objectives : objectives_pen).emplace_back(label);
    }

    // Only the first turn limit is looked at, and only if it starts active; otherwise timer stays
    // unset.
    if (!quest.turnLimitActions.empty() && quest.turnLimitActions.front().startsActive) {
        const TurnTimerAction& action = quest.turnLimitActions.front();
        timer = PrefabCache::Instantiate<ObjectiveLabel>("Objective", &Self());
        timer->SetTimer(action);
        timer->UpdateTimer(action.turns);
        objectives.push_back(timer);
    }

    goldLabel = PrefabCache::Instantiate<GoldValues>("GoldObjective", &Self());
    objectives.emplace_back(goldLabel);
}

// Returns true only when this event fulfils an objective and no open one is left in play; those in
// objectives_pen do not count. An event fulfils one objective at most, but may advance several
// before it.
bool ObjectiveColumn::CheckObjectives(const ObjectiveEvent& event) {
    // NOLINTNEXTLINE(modernize-loop-convert): a script may bring more objectives into play on the way.
    for (std::size_t index = 0; index < objectives.size(); ++index) {
        ObjectiveLabel& label = *objectives[index];
        if (&label == timer && event.type == Type::DefeatBoss && label.Action()->endOnBossDefeat) {
            label.Complete();
        }

        ObjectiveProgress* progress = label.Progress();
        if (progress == nullptr || progress->Data().type != event.type) {
            continue;
        }

        if (Advance(*progress, event)) {
            Retire(label);
            // Taken out at once so that Open and later events pass it over, while its node lives
            // on until completeCallback.
            std::erase(objectives, &label);
            return Open().empty();
        }
        label.UpdateObjective();
    }
    return false;
}

void ObjectiveColumn::Retire(ObjectiveLabel& label) {
    // Added before Complete, so that it is in place however soon the callback fires. After
    // CheckObjectives the erase finds nothing more to remove; after EndTimer it is what takes the
    // timer out.
    label.completeCallback.Add(this, [this, &label] {
        std::erase(objectives, &label);
        label.Self().Destroy();
    });
    label.Complete();
}

// Needs a timer, which SetQuest makes only for a turn limit that starts active.
void ObjectiveColumn::EndTimer() {
    Retire(*timer);
}

std::vector<const ObjectiveProgress*> ObjectiveColumn::Open() const {
    std::vector<const ObjectiveProgress*> open;
    for (ObjectiveLabel* label : objectives) {
        if (const ObjectiveProgress* progress = label->Progress(); progress && !progress->IsComplete()) {
            open.push_back(progress);
        }
    }
    return open;
}

bool ObjectiveColumn::IsValidObjective(const Monster& monster) const {
    return std::ranges::any_of(Open(), [&](const ObjectiveProgress* progress) {
        // A goal without named monsters singles out none, so it is not a match here.
        return !progress->Data().targetMonsters.empty() && progress->ValidTarget(*monster.monsterData());
    });
}

void ObjectiveColumn::PromoteObjectives() {
    // The pen is emptied before the loop, so a second call adds no label twice.
    for (ObjectiveLabel* label : std::exchange(objectives_pen, {})) {
        label->Self().SetActive(true);
        label->Show();
        objectives.emplace_back(label);
    }
    highlightObjectives();
}

void ObjectiveColumn::highlightObjectives() const {
    for (const ObjectiveProgress* progress : Open()) {
        for (DungeonTile* cell : layout->AllTiles()) {
            // A tile that is already highlighted keeps its mark, even if another goal leads there
            // too.
            if (progress->Data().highlight && !cell->IsHighlight() && LeadsTo(*progress, *cell)) {
                cell->SetObjectiveType(progress->Data().type);
            }
        }
    }
}

void ObjectiveColumn::RefreshTexts(int turnsRemaining) {
    for (ObjectiveLabel* label : objectives) {
        label->UpdateObjective();
        label->UpdateTimer(turnsRemaining);
    }
}

bool ObjectiveColumn::OnScreen() const {
    return std::ranges::any_of(objectives, [](const auto& label) { return label && label->OnScreen(); });
}

void ObjectiveColumn::Slide(float delay, bool show) {
    // One that is still waiting would undo this one.
    sliding.Stop();
    sliding = Start(showObjectivesSequence(objectives, delay, show));
}

// Works on its own copy of the labels, since objectives may change during the waits. With a delay
// of 1 second the third label moves at 1.3; a label that is gone is skipped but still takes its
// 0.15 seconds.
engine::Sequence ObjectiveColumn::showObjectivesSequence(Labels labels, float delay, bool show) {
    co_await engine::Seconds(delay);

    for (const engine::Ref<ObjectiveLabel>& label : labels) {
        if (label && show) {
            label->Show();
        } else if (label) {
            label->Hide();
        }
        co_await engine::Seconds(SlideStagger);
    }
}

} // namespace ostrel
