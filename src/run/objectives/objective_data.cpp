/*
 * Reads objectives and turn timers from authored data, checks them once their fields are in, and
 * picks the description that suits the current numbers. The checks hold up later code: the
 * counting, the destinations and the label texts lean on what they demand. Both kinds of
 * description go through one template, which differs only in the type of condition that it tests.
 */
#include "run/objectives/objective_data.h"

#include "content/authoring.h"
#include "content/bark_text.h"
#include "engine/core/strings.h"
#include "run/scripts/data_executable.h"

namespace ostrel {

namespace {

/// A condition of another kind than `Kind` counts as none.
template <class Kind, class Values>
std::optional<std::string> Choose(const std::vector<QorvString>& descriptions, const Values& values) {
    // List order is priority, so among several a description without a condition ends the search
    // and hides those after it. An empty list, or several whose conditions all fail, gives no
    // text, and callers must cope with that.
    for (const QorvString& description : descriptions) {
        const auto* condition = dynamic_cast<const Kind*>(description.condition.get());
        if (descriptions.size() == 1 || condition == nullptr || condition->Validate(values)) {
            return description.Text();
        }
    }
    return std::nullopt;
}

void CheckObjective(const ObjectiveData& objective) {
    using enum ObjectiveType;
    const ObjectiveData::Type type = objective.type;

    Require(type != None && type != Survive && type != Protect,
            "nothing completes an objective of this type");
    // Defeat may do without, because ObjectiveProgress::Text falls back on a stock text for it and
    // for no other type.
    Require(type == Defeat || !objective.descriptions.list.empty(), "this objective needs a description");
    // ObjectiveProgress::Count raises its count before comparing it with the total, so the first
    // target would already step past a total of 0. Total() is tested rather than `quantity`, since
    // a target list overrides that field.
    Require((type != Defeat && type != Collect) || objective.Total() >= 1, "the count must be 1 or more");
    // With no names there are no destinations, and DestinationsComplete answers false for an empty
    // set.
    Require(type != Arrive || !objective.strArg.empty(), "strArg must name the cells to arrive at");

    for (const QorvString& description : objective.descriptions.list) {
        CheckTokens(description.text, {"{QUANTITY}", "{LEVEL}"});
    }
}

void CheckTimer(const TurnTimerAction& action) {
    Require(action.turns >= 1, "turns must be 1 or more");
    // With no description to show, UpdateTimer leaves the label's text as it was.
    Require(!action.startsActive || !action.descriptions.list.empty(), "a running timer needs a description");

    for (const QorvString& description : action.descriptions.list) {
        CheckTokens(description.text, {"{TURNS_LEFT}"});
    }
}

} // namespace

void ObjectiveData::Describe(engine::Schema<ObjectiveData>& schema) {
    schema.Required("type", &ObjectiveData::type);
    schema.Field("descriptions", &ObjectiveData::descriptions);
    schema.Field("strArg", &ObjectiveData::strArg);
    schema.Field("targetMonsters", &ObjectiveData::targetMonsters);
    schema.Field("targetTreasures", &ObjectiveData::targetTreasures);
    schema.Field("targetLevel", &ObjectiveData::targetLevel);
    schema.Field("targetTypes", &ObjectiveData::targetTypes);
    schema.Field("quantity", &ObjectiveData::quantity);
    schema.Field("targetClass", &ObjectiveData::targetClass);
    schema.Field("startsActive", &ObjectiveData::startsActive);
    schema.Field("highlight", &ObjectiveData::highlight);
    schema.Field("onProgress", &ObjectiveData::onProgress);
    schema.Field("onComplete", &ObjectiveData::onComplete);
    schema.AfterRead(&CheckObjective);
}

// Only the first entry of a target list sets the count, and the cast drops any fraction. A Defeat
// list with rates 3 and 5 gives 3, and either monster counts towards it.
int ObjectiveData::Total() const {
    if (type == Type::Collect && !targetTreasures.empty()) {
        return static_cast<int>(targetTreasures.front().rate);
    }
    if (type == Type::Defeat && !targetMonsters.empty()) {
        return static_cast<int>(targetMonsters.front().rate);
    }
    return quantity;
}

std::vector<std::string> ObjectiveData::Destinations() const {
    return type == Type::Arrive && !strArg.empty() ? engine::Split(strArg, ',') : std::vector<std::string>{};
}

std::optional<std::string> ObjectiveData::GetDescription(const ObjectiveValueGroup& values) const {
    return Choose<ObjectiveCondition>(descriptions.list, values);
}

void TurnTimerAction::Describe(engine::Schema<TurnTimerAction>& schema) {
    schema.Required("type", &TurnTimerAction::type);
    schema.Field("strArg", &TurnTimerAction::strArg);
    schema.Field("numArg", &TurnTimerAction::numArg);
    schema.Required("turns", &TurnTimerAction::turns);
    schema.Field("descriptions", &TurnTimerAction::descriptions);
    schema.Field("startsActive", &TurnTimerAction::startsActive);
    schema.Field("endOnBossDefeat", &TurnTimerAction::endOnBossDefeat);
    schema.AfterRead(&CheckTimer);
}

std::optional<std::string> TurnTimerAction::GetDescription(const QuestValueGroup& values) const {
    return Choose<QuestCondition>(descriptions.list, values);
}

} // namespace ostrel
