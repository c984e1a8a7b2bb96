/*
 * Tests a number against a constant, either by one comparison or through a tree of groups joined
 * by AND or OR. The constant is kept as text and parsed when asked for, as int or float to suit
 * the number being tested. A group with members passes the same number on to them and ignores its
 * own comparison.
 */
#include "content/conditions/condition.h"

#include "engine/core/schema.h"
#include "engine/core/strings.h"

#include <algorithm>

namespace ostrel {

namespace {

const engine::Registration<Condition, ConditionGroup> registration;

template <class Number>
bool Compare(Number compared, Comparison comparison, Number against) {
    switch (comparison) {
    case Comparison::Equal:
        return compared == against;
    case Comparison::LessThan:
        return compared < against;
    case Comparison::GreaterThan:
        return compared > against;
    case Comparison::NotEqual:
        return compared != against;
    case Comparison::LessEqual:
        return compared <= against;
    case Comparison::GreaterEqual:
        return compared >= against;
    }
    return false;
}

} // namespace

void ComparisonConstant::Describe(engine::Schema<ComparisonConstant>& schema) {
    schema.ReadWith([](ComparisonConstant& constant, const engine::DataReader& reader) {
        constant.text = reader.IsNumber() ? fmt::format("{}", reader.Value().number) : reader.String();
    });
}

int ComparisonConstant::IntValue() const {
    // Text that does not parse counts as 0, so `GreaterThan` then holds for 1 but not for 0.
    return engine::ParseInt(text).value_or(0);
}

float ComparisonConstant::FloatValue() const {
    return engine::ParseFloat(text).value_or(0.0f);
}

void Condition::Describe(engine::Schema<Condition>& schema) {
    schema.Field("comparison", &Condition::comparison);
    schema.Field("value", &Condition::value);
}

bool Condition::Validate(ComparisonValue compared) const {
    if (const float* number = std::get_if<ComparisonFloat>(&compared)) {
        // Floats compare exactly: a sum that is off by a rounding error is not `Equal`.
        return Compare(*number, comparison, value.FloatValue());
    }
    return Holds(std::get<ComparisonInt>(compared), value.IntValue());
}

bool Condition::Holds(int compared, int against) const {
    return Compare(compared, comparison, against);
}

void ConditionGroup::Describe(engine::Schema<ConditionGroup>& schema) {
    schema.Base<Condition>();
    schema.Field("groups", &ConditionGroup::groups);
    schema.Field("conditions", &ConditionGroup::conditions);
    schema.Field("boolType", &ConditionGroup::boolType);
}

bool ConditionGroup::Validate(ComparisonValue compared) const {
    // Checked first, since over two empty lists `all_of` would hold for every number and `any_of`
    // for none.
    if (groups.empty() && conditions.empty()) {
        return Condition::Validate(compared);
    }

    const auto holds = [compared](const auto& member) { return member->Validate(compared); };
    if (boolType == BoolType::AND) {
        return std::ranges::all_of(groups, holds) && std::ranges::all_of(conditions, holds);
    }
    // An empty list adds nothing here: with no groups and the conditions "above 5" and "below 2",
    // a 1 fails the first and passes the second, so the group holds.
    return std::ranges::any_of(groups, holds) || std::ranges::any_of(conditions, holds);
}

} // namespace ostrel
