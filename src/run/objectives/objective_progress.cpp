/*
 * Keeps one run's count, reached destinations and defeated names for an objective, while the
 * objective's own data stays unchanged. ValidTarget decides whether a monster or treasure matters,
 * and Count records it and tells whether the total has been met. Neither Count nor
 * DestinationReached marks the objective complete; that takes a separate call to Complete.
 */
#include "run/objectives/objective_progress.h"

#include "content/locale/texts.h"
#include "engine/core/strings.h"
#include "run/scripts/data_executable.h"

namespace ostrel {

namespace {

using Type = ObjectiveData::Type;

// For a total of 5: 5 remaining gives the plain text, 4 to 2 the "more" text, and 1 the singular.
// A total of 1 has the singular from the start, as that test comes first.
const char* PlainDefeatText(int remaining, int total) {
    if (remaining == 1) {
        return "obj_1_more_monster";
    }
    return remaining < total ? "obj_x_more_monsters" : "obj_x_monsters";
}

} // namespace

ObjectiveProgress::ObjectiveProgress(const ObjectiveData& objective) : data(&objective) {
    // A name listed twice makes one entry, so reaching it once is enough.
    for (const std::string& name : objective.Destinations()) {
        destinations[name] = false;
    }
}

std::optional<std::string> ObjectiveProgress::Text() const {
    std::optional<std::string> text =
        data->GetDescription({.quantity = Remaining(), .total = data->Total(), .level = data->targetLevel});
    if (!text && data->type == Type::Defeat) {
        text = UIText(PlainDefeatText(Remaining(), data->Total()));
    }

    if (text) {
        text = engine::ReplaceAll(*text, "{QUANTITY}", std::to_string(Remaining()));
        text = engine::ReplaceAll(*text, "{LEVEL}", std::to_string(data->targetLevel));
    }
    return text;
}

bool ObjectiveProgress::ValidTarget(const MonsterData& monster) const {
    if (data->type != Type::Defeat) {
        return false;
    }
    // A target list settles the matter alone: level and class are then ignored. Records are
    // compared by address, so an equal copy would not match.
    if (!data->targetMonsters.empty()) {
        return std::ranges::any_of(data->targetMonsters,
                                   [&](const MonsterRate& entry) { return entry.monster.get() == &monster; });
    }

    const bool levelFits = data->targetLevel == 0 || data->targetLevel == monster.dread;
    if (data->targetClass == MonsterData::MonsterClass::None) {
        return levelFits;
    }

    // Goes by name, so two records that share a name count as one type.
    const bool isRepeat =
        data->targetTypes && std::ranges::count(defeatedMonsterNames, monster.monsterName.text) > 0;
    return levelFits && monster.monsterClass == data->targetClass && !isRepeat;
}

bool ObjectiveProgress::ValidTarget(const TreasureData& treasure) const {
    if (data->type != Type::Collect) {
        return false;
    }
    if (!data->targetTreasures.empty()) {
        return std::ranges::any_of(data->targetTreasures, [&](const TreasureRate& entry) {
            return entry.treasure.get() == &treasure;
        });
    }
    return data->targetLevel == 0 || data->targetLevel == treasure.hope;
}

bool ObjectiveProgress::Count(const MonsterData& monster) {
    if (!ValidTarget(monster)) {
        return false;
    }

    // Must follow the ValidTarget test, or the monster would be taken for a repeat of itself.
    defeatedMonsterNames.push_back(monster.monsterName.text);
    // True only for the target that meets the total: with 3, the calls answer false, false, true.
    return ++count == data->Total();
}

bool ObjectiveProgress::Count(const TreasureData& treasure) {
    return ValidTarget(treasure) && ++count == data->Total();
}

bool ObjectiveProgress::DestinationReached(const std::string& name) {
    const auto destination = destinations.find(name);
    // Marks the destination and reads its old state in one step, so the script below runs at most
    // once for each name.
    if (destination == destinations.end() || std::exchange(destination->second, true)) {
        return false;
    }

    if (data->onProgress) {
        data->onProgress->Execute(nullptr);
    }
    return true;
}

bool ObjectiveProgress::DestinationsComplete() const {
    // all_of is true for an empty range, so objectives without destinations have to be ruled out
    // first.
    return !destinations.empty() &&
           std::ranges::all_of(destinations, [](const auto& destination) { return destination.second; });
}

void ObjectiveProgress::Complete() {
    // Set before the script runs, so that the script already finds the objective complete.
    complete = true;
    if (data->onComplete) {
        data->onComplete->Execute(nullptr);
    }
}

} // namespace ostrel
