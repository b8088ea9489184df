#include "Layout/Constraint.hpp"
#include "Layout/Symbolics.hpp"

#include <gtest/gtest.h>

namespace constraint_tests {

using namespace Layout;

namespace {

double coefficientOf(const Expression& e, const Variable& v) {
    for (const auto& term : e.terms) {
        if (term.variable.equals(v)) return term.coefficient;
    }
    return 0.0;
}

TEST(VariableTest, CopiesShareOneValue) {
    Variable x("x");
    Variable copy = x;
    copy.setValue(42.0);
    EXPECT_EQ(x.value(), 42.0);
    EXPECT_TRUE(copy.equals(x));
    EXPECT_FALSE(Variable("x").equals(x));
}

TEST(ConstraintTest, OperatorsBuildReducedRelations) {
    Variable x("x");
    Variable y("y");
    const Constraint c = x + 10 == y;
    EXPECT_EQ(c.op(), RelationalOperator::equal);
    EXPECT_TRUE(c.isRequired());
    EXPECT_EQ(c.expression().terms.size(), 2u);
    EXPECT_DOUBLE_EQ(coefficientOf(c.expression(), x), 1.0);
    EXPECT_DOUBLE_EQ(coefficientOf(c.expression(), y), -1.0);
    EXPECT_DOUBLE_EQ(c.expression().constant, 10.0);

    // Repeated variables are merged and cancelled ones dropped.
    const Constraint d = 3 * x + y / 2 - x >= 2 * (y - 5) + 0.5 * y + x - x;
    EXPECT_EQ(d.op(), RelationalOperator::greaterOrEqual);
    EXPECT_DOUBLE_EQ(coefficientOf(d.expression(), x), 2.0);
    EXPECT_DOUBLE_EQ(coefficientOf(d.expression(), y), -2.0);
    EXPECT_DOUBLE_EQ(d.expression().constant, 10.0);

    const Constraint e = x - x <= 4;
    EXPECT_TRUE(e.expression().terms.empty());
    EXPECT_DOUBLE_EQ(e.expression().constant, -4.0);
}

TEST(ConstraintTest, StrengthMakesANewConstraint) {
    Variable a("a");
    Variable b("b");
    const Constraint required = a * 2 <= b;
    const Constraint strong = required | strength::strong;
    EXPECT_EQ(strong.op(), RelationalOperator::lessOrEqual);
    EXPECT_DOUBLE_EQ(strong.strength(), strength::strong);
    EXPECT_FALSE(strong.isRequired());
    EXPECT_FALSE(strong.equals(required));
    EXPECT_TRUE(Constraint(strong).equals(strong));
    EXPECT_DOUBLE_EQ(((a <= 1) | 1e20).strength(), strength::required);
    EXPECT_DOUBLE_EQ(((a <= 1) | -5.0).strength(), 0.0);
}

TEST(ConstraintTest, StrengthLevelsNeverOutweighEachOther) {
    EXPECT_GT(strength::required, strength::strong);
    // A full level of weaker weight stays below one unit of the next level.
    EXPECT_LT(strength::create(0, 999, 999), strength::strong);
    EXPECT_LT(strength::create(0, 0, 999), strength::medium);
    EXPECT_DOUBLE_EQ(strength::create(0, 500, 0), 500.0 * strength::medium);
    EXPECT_DOUBLE_EQ(strength::create(2000, 0, 0), strength::create(1000, 0, 0));
    EXPECT_DOUBLE_EQ(strength::create(0, 1, 0, 2.0), 2.0 * strength::medium);
}

TEST(ConstraintTest, ViolationMeasuresHowFarTheRelationIsOff) {
    Variable x("x");
    x.setValue(7.0);
    struct Case {
        const char* name;
        Constraint constraint;
        double violation;
    };
    const Case cases[] = {
        {"equal above", x == 5, 2.0},     {"equal below", x == 9, 2.0},
        {"less holds", x <= 8, 0.0},      {"less broken", x <= 4, 3.0},
        {"greater holds", x >= 7, 0.0},   {"greater broken", x >= 10, 3.0},
        {"multiplied", 2 * x == 10, 4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(c.constraint.violation(), c.violation);
    }
}

} // namespace

} // namespace constraint_tests
