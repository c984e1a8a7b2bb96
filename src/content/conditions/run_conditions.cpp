/*
 * Decides whether authored rules hold for the numbers of a hand, an objective or a turn timer.
 * Each objective or quest rule names the number it reads; Pick fetches it from the value group,
 * and Holds, inherited from Condition, compares it with either the constant or a second picked
 * number. Which of the two applies comes from the virtual ComparedWith, so the double-eval classes
 * need no Validate of their own.
 */
#include "content/conditions/run_conditions.h"

#include "engine/core/schema.h"

namespace ostrel {

namespace {

const engine::Registration<DungeonCondition, ObjectiveCondition, ObjectiveDoubleEvalCondition, QuestCondition,
                           QuestDoubleEvalCondition>
    registration;

// An empty result means that no number was chosen, which keeps a None type apart from a number
// that is really 0.
std::optional<int> Pick(const ObjectiveValueGroup& values, ObjectiveCondition::ValueType type) {
    switch (type) {
    case ObjectiveCondition::ValueType::Quantity:
        return values.quantity;
    case ObjectiveCondition::ValueType::Total:
        return values.total;
    case ObjectiveCondition::ValueType::Level:
        return values.level;
    default:
        return std::nullopt;
    }
}

std::optional<int> Pick(const QuestValueGroup& values, QuestCondition::ValueType type) {
    switch (type) {
    case QuestCondition::ValueType::TurnsRemaining:
        return values.turnsRemaining;
    case QuestCondition::ValueType::TotalTurns:
        return values.totalTurns;
    default:
        return std::nullopt;
    }
}

} // namespace

void DungeonCondition::Describe(engine::Schema<DungeonCondition>& schema) {
    schema.Base<Condition>();
    schema.Required("valueType", &DungeonCondition::type);
}

bool DungeonCondition::Validate(const DungeonValueGroup& values) const {
    // The int becomes a ComparisonValue, so this calls the inherited Validate, not itself.
    return type == ValueType::HandSize && Validate(values.handSzie);
}

void ObjectiveCondition::Describe(engine::Schema<ObjectiveCondition>& schema) {
    schema.Base<Condition>();
    schema.Required("valueType", &ObjectiveCondition::type);
}

bool ObjectiveCondition::Validate(const ObjectiveValueGroup& values) const {
    const std::optional<int> compared = Pick(values, type);
    // With type Quantity, evalType Total, quantity 2 and total 5 this tests 2 against 5; with
    // evalType None the 2 is tested against the constant.
    return compared && Holds(*compared, Pick(values, ComparedWith()).value_or(value.IntValue()));
}

void ObjectiveDoubleEvalCondition::Describe(engine::Schema<ObjectiveDoubleEvalCondition>& schema) {
    schema.Base<ObjectiveCondition>();
    schema.Field("evalType", &ObjectiveDoubleEvalCondition::evalType);
}

void QuestCondition::Describe(engine::Schema<QuestCondition>& schema) {
    schema.Base<Condition>();
    schema.Required("valueType", &QuestCondition::type);
}

bool QuestCondition::Validate(const QuestValueGroup& values) const {
    const std::optional<int> compared = Pick(values, type);
    return compared && Holds(*compared, Pick(values, ComparedWith()).value_or(value.IntValue()));
}

void QuestDoubleEvalCondition::Describe(engine::Schema<QuestDoubleEvalCondition>& schema) {
    schema.Base<QuestCondition>();
    schema.Field("evalType", &QuestDoubleEvalCondition::evalType);
}

} // namespace ostrel
