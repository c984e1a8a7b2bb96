#pragma once

#include "engine/core/record.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {
template <class T>
class Schema;
}

namespace ostrel {

using ComparisonInt = int;
using ComparisonFloat = float;

/// A number from the running game. Its kind decides how a condition reads its constant.
using ComparisonValue = std::variant<ComparisonInt, ComparisonFloat>;

enum class Comparison { Equal, LessThan, GreaterThan, NotEqual, LessEqual, GreaterEqual };

/// An authored number kept as text. A text that is not a number of the wanted kind counts as 0.
struct ComparisonConstant {
    static void Describe(engine::Schema<ComparisonConstant>& schema);

    int IntValue() const;
    float FloatValue() const;

    std::string text;
};

/// An authored rule that compares a number from the running game with a constant.
class Condition : public engine::Record {
public:
    static void Describe(engine::Schema<Condition>& schema);

    bool Validate(ComparisonValue compared) const;

    Comparison comparison = Comparison::Equal;
    ComparisonConstant value;

protected:
    bool Holds(int compared, int against) const;
};

enum class BoolType { AND, OR };

/// Several conditions on one number. Held as a plain `Condition`, it only tests its own constant.
class ConditionGroup : public Condition {
public:
    static void Describe(engine::Schema<ConditionGroup>& schema);

    bool Validate(ComparisonValue compared) const;

    std::vector<std::shared_ptr<const ConditionGroup>> groups;
    std::vector<std::shared_ptr<const Condition>> conditions;
    BoolType boolType = BoolType::AND;
};

} // namespace ostrel
