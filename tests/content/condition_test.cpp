/*
 * Checks how conditions compare a number with a constant kept as text, how groups combine them,
 * and what happens when no value is named. Verdicts turns the answers for 0 to 4 into a string, so
 * a whole range is compared at once.
 */
#include "content/conditions/run_conditions.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using enum Comparison;

template <class T = Condition>
std::shared_ptr<T> Make(Comparison comparison, std::string constant) {
    auto condition = std::make_shared<T>();
    condition->comparison = comparison;
    condition->value.text = std::move(constant);
    return condition;
}

/// One character for each number from 0 to 4.
template <class T>
std::string Verdicts(const T& condition) {
    std::string verdicts;
    for (int number = 0; number <= 4; ++number) {
        verdicts += condition.Validate(number) ? 'x' : '.';
    }
    return verdicts;
}

TEST(Condition, ComparesTheValueWithItsConstant) {
    // A constant that does not parse as the tested number's type counts as 0: "2x" and, for
    // integers, "2.5" match only 0. The float check below does read 2.5.
    const std::tuple<Comparison, const char*, const char*> cases[] = {
        {Equal, "2", "..x.."},    {LessThan, "2", "xx..."},  {GreaterThan, "2", "...xx"},
        {NotEqual, "2", "xx.xx"}, {LessEqual, "2", "xxx.."}, {GreaterEqual, "2", "..xxx"},
        {Equal, "2x", "x...."},   {Equal, "2.5", "x...."},
    };
    for (const auto& [comparison, constant, verdicts] : cases) {
        EXPECT_EQ(Verdicts(*Make(comparison, constant)), verdicts) << constant;
    }

    EXPECT_TRUE(Make(Equal, "2.5")->Validate(2.5f));
}

TEST(Condition, AGroupJoinsItsMembersAndAnEmptyOneTestsItself) {
    auto inner = Make<ConditionGroup>(Equal, "0");
    EXPECT_EQ(Verdicts(*inner), "x....");

    inner->conditions = {Make(GreaterThan, "0"), Make(LessThan, "3")};
    EXPECT_EQ(Verdicts(*inner), ".xx..");
    // Naming the base type tests the group's own comparison, Equal to 0, and passes over its
    // members.
    EXPECT_EQ(Verdicts<Condition>(*inner), "x....");

    // The inner group accepts 1 and 2, the condition accepts 4, and OR unites them.
    ConditionGroup outer;
    outer.boolType = BoolType::OR;
    outer.groups = {inner};
    outer.conditions = {Make(Equal, "4")};
    EXPECT_EQ(Verdicts(outer), ".xx.x");
}

TEST(Condition, OneThatNamesNoValueNeverHolds) {
    auto condition = Make<DungeonCondition>(LessThan, "5");
    EXPECT_FALSE(condition->Validate(DungeonValueGroup{4}));

    condition->type = DungeonCondition::ValueType::HandSize;
    EXPECT_TRUE(condition->Validate(DungeonValueGroup{4}));
    EXPECT_FALSE(condition->Validate(DungeonValueGroup{5}));
}

} // namespace
} // namespace ostrel
