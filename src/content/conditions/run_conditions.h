#pragma once

#include "content/conditions/condition.h"

namespace ostrel {

struct DungeonValueGroup {
    ComparisonInt handSzie = 0;
};

struct ObjectiveValueGroup {
    /// How many are still to go.
    ComparisonInt quantity = 0;
    ComparisonInt total = 0;
    ComparisonInt level = 0;
};

struct QuestValueGroup {
    ComparisonInt turnsRemaining = 0;
    ComparisonInt totalTurns = 0;
};

/// Decides whether a favour is on offer on the map.
class DungeonCondition : public Condition {
public:
    enum class ValueType { None, HandSize };

    static void Describe(engine::Schema<DungeonCondition>& schema);

    using Condition::Validate;
    bool Validate(const DungeonValueGroup& values) const;

    ValueType type = ValueType::None;
};

/// Chooses among the texts of an objective.
class ObjectiveCondition : public Condition {
public:
    enum class ValueType { None, Quantity, Total, Level };

    static void Describe(engine::Schema<ObjectiveCondition>& schema);

    using Condition::Validate;
    bool Validate(const ObjectiveValueGroup& values) const;

    ValueType type = ValueType::None;

private:
    virtual ValueType ComparedWith() const { return ValueType::None; }
};

/// Compares two of an objective's numbers with each other.
class ObjectiveDoubleEvalCondition : public ObjectiveCondition {
public:
    static void Describe(engine::Schema<ObjectiveDoubleEvalCondition>& schema);

    /// Takes the place of the constant, unless it is None.
    ValueType evalType = ValueType::None;

private:
    ValueType ComparedWith() const override { return evalType; }
};

/// Chooses among the texts of the turn timer.
class QuestCondition : public Condition {
public:
    enum class ValueType { None, TurnsRemaining, TotalTurns };

    static void Describe(engine::Schema<QuestCondition>& schema);

    using Condition::Validate;
    bool Validate(const QuestValueGroup& values) const;

    ValueType type = ValueType::None;

private:
    virtual ValueType ComparedWith() const { return ValueType::None; }
};

/// Compares the timer's two numbers with each other.
class QuestDoubleEvalCondition : public QuestCondition {
public:
    static void Describe(engine::Schema<QuestDoubleEvalCondition>& schema);

    /// Takes the place of the constant, unless it is None.
    ValueType evalType = ValueType::None;

private:
    ValueType ComparedWith() const override { return evalType; }
};

} // namespace ostrel
