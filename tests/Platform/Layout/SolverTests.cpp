/*
 * Solves small systems of linear constraints and compares the results with sums worked out by
 * hand. The usual path is to add constraints or suggest a value for an edit variable, call
 * updateVariables(), then read value(). A constraint written without a strength is required and
 * must hold; one given a lower strength with | pulls toward its target and yields to stronger
 * ones. Later tests cover typed errors, recovery after a rejected constraint, reuse after reset(),
 * and layouts of three and sixty views. Each test builds its own solvers, so no solver state
 * passes between tests.
 */
#include "Layout/Layout.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace solver_tests {

using namespace Layout;

namespace {

// An absolute margin for the EXPECT_NEAR checks, since solved values come out of floating-point
// arithmetic and may miss the exact sum by a little.
constexpr double tolerance = 1e-6;

TEST(SolverTest, SolvesEqualitiesAndInequalities) {
    Solver solver;
    Variable x("x");
    Variable y("y");
    Variable z("z");
    solver.addConstraint(x == 20);
    solver.addConstraint(x + 10 == y);
    // With y at 30 this allows any z from 60 up. The weak z == 0 on the next line picks the
    // smallest allowed value, so z has one right answer to test: 60.
    solver.addConstraint(z >= y * 2);
    solver.addConstraint((z == 0) | strength::weak);
    solver.updateVariables();
    EXPECT_NEAR(x.value(), 20.0, tolerance);
    EXPECT_NEAR(y.value(), 30.0, tolerance);
    EXPECT_NEAR(z.value(), 60.0, tolerance);
}

TEST(SolverTest, ValuesChangeOnlyOnUpdate) {
    Solver solver;
    Variable x("x");
    solver.addConstraint(x == 5);
    // An exact comparison is right here: no solved value has been written yet, so the variable
    // still holds its initial zero.
    EXPECT_EQ(x.value(), 0.0);
    solver.updateVariables();
    EXPECT_NEAR(x.value(), 5.0, tolerance);
}

TEST(SolverTest, StrongerConstraintsWinConflicts) {
    Solver solver;
    Variable x("x");
    struct Step {
        const char* name;
        Constraint constraint;
        double expected;
    };
    // The steps build on one another: nothing is removed, so each expected value answers to every
    // constraint added so far. The third step, for instance, leaves two weak pulls toward 10
    // against one medium pull toward 20, and 20 still wins. In the last step x >= 28 meets the
    // required x <= 25 and is left unsatisfied instead of throwing. Reordering or dropping a row
    // changes what the later rows prove.
    const Step steps[] = {
        {"weak alone", (x == 10) | strength::weak, 10.0},
        {"medium beats weak", (x == 20) | strength::medium, 20.0},
        {"many weak do not beat medium", (x == 10) | strength::create(0, 0, 998), 20.0},
        {"strong beats medium", (x == 30) | strength::strong, 30.0},
        {"required bound beats strong", x <= 25, 25.0},
        {"weaker inequality gives way", (x >= 28) | strength::medium, 25.0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        solver.addConstraint(step.constraint);
        solver.updateVariables();
        EXPECT_NEAR(x.value(), step.expected, tolerance);
    }
}

TEST(SolverTest, PriorityFiveHundredLosesToSevenHundredFifty) {
    // Layout priorities 1..999 map to strengths on the medium level.
    const auto priority = [](double p) { return strength::create(0, p, 0); };
    Solver solver;
    Variable width("width");
    solver.addConstraint((width == 100) | priority(500));
    solver.addConstraint((width == 200) | priority(750));
    solver.updateVariables();
    // The stronger constraint is met in full and the weaker one is missed by 100. The solver does
    // not blend the two: an average weighted by priority would give (500 * 100 + 750 * 200) / 1250
    // = 160.
    EXPECT_NEAR(width.value(), 200.0, tolerance);
}

TEST(SolverTest, RemovingAConstraintRestoresThePreviousSolution) {
    Solver solver;
    Variable left("left");
    Variable width("width");
    Variable right("right");
    solver.addConstraint(left == 16);
    solver.addConstraint(right == left + width);
    // A required floor that stays in force throughout; the cases below ask for widths of 50 and 60
    // at the least, so they remain solvable.
    solver.addConstraint(width >= 40);
    solver.addConstraint((width == 100) | strength::medium);
    solver.updateVariables();
    // 16 + 100 = 116. This is the resting solution that must come back after every case below.
    EXPECT_NEAR(right.value(), 116.0, tolerance);

    struct Case {
        const char* name;
        Constraint constraint;
        double width;
    };
    // The two cases on right reach width through right == left + width: 66 - 16 = 50 and 76 - 16 =
    // 60. Both override the medium width == 100 because they are required, while the weak case
    // loses to it and changes nothing.
    const Case cases[] = {
        {"strong equality", (width == 300) | strength::strong, 300.0},
        {"required upper bound", right <= 66, 50.0},
        {"required equality through right", right == 76, 60.0},
        {"weak is ignored", (width == 10) | strength::weak, 100.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        solver.addConstraint(c.constraint);
        solver.updateVariables();
        EXPECT_NEAR(width.value(), c.width, tolerance);
        // Removal is given the same Constraint that was added. Without it the next case would be
        // solved together with this one, and required limits such as right <= 66 and right == 76
        // would contradict each other.
        solver.removeConstraint(c.constraint);
        EXPECT_FALSE(solver.hasConstraint(c.constraint));
        solver.updateVariables();
        EXPECT_NEAR(left.value(), 16.0, tolerance);
        EXPECT_NEAR(width.value(), 100.0, tolerance);
        EXPECT_NEAR(right.value(), 116.0, tolerance);
    }
}

TEST(SolverTest, RedundantRequiredEqualitiesAreAcceptedAndRemovable) {
    Solver solver;
    Variable x("x");
    Variable y("y");
    const Constraint sum = x + y == 20;
    // Written like sum but built separately, so the solver must treat it as a constraint of its
    // own. Adding it must not raise DuplicateConstraint, and removing sum must leave it in place
    // until its own removal.
    const Constraint redundant = x + y == 20;
    solver.addConstraint(sum);
    solver.addConstraint(x == 10);
    solver.addConstraint(redundant);
    // By now x + y == 20 and x == 10 already force y to 10, so this adds no new information. It
    // must still be kept, because it alone holds y at 10 once both sums are gone.
    solver.addConstraint(y == 10);
    solver.removeConstraint(sum);
    solver.removeConstraint(redundant);
    solver.updateVariables();
    EXPECT_NEAR(x.value(), 10.0, tolerance);
    EXPECT_NEAR(y.value(), 10.0, tolerance);
}

TEST(SolverTest, EditVariableFollowsSuggestionsIncrementally) {
    Solver solver;
    Variable width("width");
    Variable half("half");
    solver.addConstraint(half == width * 0.5);
    solver.addConstraint(width >= 100);
    solver.addEditVariable(width, strength::strong);
    EXPECT_TRUE(solver.hasEditVariable(width));
    // The sequence mixes growing, shrinking and repeated values on one live system. 50 falls below
    // the required minimum, so width stops at 100 and half at 50; the next value, 414, must lift
    // it off that bound again. The second 414 checks that a suggestion with no change leaves the
    // solution alone.
    for (const double suggested : {320.0, 375.0, 50.0, 414.0, 414.0, 1024.0}) {
        SCOPED_TRACE(suggested);
        solver.suggestValue(width, suggested);
        solver.updateVariables();
        const double expected = suggested < 100.0 ? 100.0 : suggested;
        EXPECT_NEAR(width.value(), expected, tolerance);
        EXPECT_NEAR(half.value(), expected / 2, tolerance);
    }
}

TEST(SolverTest, RemovingAnEditVariableLetsWeakerConstraintsBack) {
    Solver solver;
    Variable x("x");
    solver.addConstraint((x == 7) | strength::weak);
    solver.addEditVariable(x, strength::medium);
    // The suggestion acts with the strength given to addEditVariable(), here medium, so 99 beats
    // the weak 7. Once the edit variable is removed, only the weak constraint still has a say on
    // x.
    solver.suggestValue(x, 99);
    solver.updateVariables();
    EXPECT_NEAR(x.value(), 99.0, tolerance);
    solver.removeEditVariable(x);
    EXPECT_FALSE(solver.hasEditVariable(x));
    solver.updateVariables();
    EXPECT_NEAR(x.value(), 7.0, tolerance);
    // A fresh edit starts over instead of remembering the old suggestion.
    solver.addEditVariable(x, strength::strong);
    solver.suggestValue(x, 3);
    solver.updateVariables();
    EXPECT_NEAR(x.value(), 3.0, tolerance);
}

TEST(SolverTest, ErrorsCarryTheThingAtFault) {
    // The variable and the constraint are shared by the three blocks, while each block has a fresh
    // solver. Membership belongs to the solver: c was added to the first one, yet the second must
    // report it as unknown.
    Variable x("x");
    const Constraint c = x == 10;
    {
        Solver solver;
        solver.addConstraint(c);
        try {
            solver.addConstraint(c);
            // FAIL() returns from the test, so reaching this line ends it at once. An exception of
            // some other type is not caught here and is reported by GoogleTest as a failure.
            FAIL() << "expected DuplicateConstraint";
        } catch (const DuplicateConstraint& e) {
            EXPECT_TRUE(e.constraint().equals(c));
        }
    }
    {
        Solver solver;
        try {
            solver.removeConstraint(c);
            FAIL() << "expected UnknownConstraint";
        } catch (const UnknownConstraint& e) {
            EXPECT_TRUE(e.constraint().equals(c));
        }
    }
    {
        Solver solver;
        try {
            solver.suggestValue(x, 1);
            FAIL() << "expected UnknownEditVariable";
        } catch (const UnknownEditVariable& e) {
            EXPECT_TRUE(e.variable().equals(x));
            // The message must name the variable as well as carry it, so the name passed to the
            // constructor has to reach what().
            EXPECT_NE(std::string(e.what()).find(": x"), std::string::npos);
        }
    }
}

TEST(SolverTest, MisuseThrowsTypedErrors) {
    Variable x("x");
    Variable y("y");
    // Each case runs in two phases on one fresh solver: misuse brings it into the starting state,
    // then expectThrow makes the call that must fail. An exception escaping from misuse would fail
    // the test, which keeps the setup apart from the error under test.
    struct Case {
        const char* name;
        std::function<void(Solver&)> misuse;
        std::function<void(Solver&)> expectThrow;
    };
    const std::vector<Case> cases = {
        {"duplicate edit variable", [&](Solver& s) { s.addEditVariable(x, strength::strong); },
         [&](Solver& s) {
             EXPECT_THROW(s.addEditVariable(x, strength::weak), DuplicateEditVariable);
         }},
        {"remove unknown edit variable", [](Solver&) {},
         [&](Solver& s) { EXPECT_THROW(s.removeEditVariable(x), UnknownEditVariable); }},
        {"suggest after removal",
         [&](Solver& s) {
             s.addEditVariable(x, strength::strong);
             s.removeEditVariable(x);
         },
         [&](Solver& s) { EXPECT_THROW(s.suggestValue(x, 1), UnknownEditVariable); }},
        {"required edit", [](Solver&) {},
         [&](Solver& s) {
             EXPECT_THROW(s.addEditVariable(x, strength::required), BadRequiredStrength);
             // A strength far above the usual range is refused just as required is, so an
             // oversized number cannot slip in as a required edit.
             EXPECT_THROW(s.addEditVariable(x, 1e30), BadRequiredStrength);
             EXPECT_FALSE(s.hasEditVariable(x));
         }},
        {"remove twice",
         [&](Solver& s) {
             // The second removal needs the very constraint that was added, and it is local to
             // this lambda, so the check sits here and the second phase is empty.
             const Constraint c = x == y;
             s.addConstraint(c);
             s.removeConstraint(c);
             EXPECT_THROW(s.removeConstraint(c), UnknownConstraint);
         },
         [](Solver&) {}},
        {"contradicting equalities", [&](Solver& s) { s.addConstraint(x == 10); },
         [&](Solver& s) { EXPECT_THROW(s.addConstraint(x == 20), UnsatisfiableConstraint); }},
        {"contradicting through two variables",
         [&](Solver& s) {
             // The conflict shows only through substitution: x = 10 gives y = 15, which cannot
             // meet y <= 12.
             s.addConstraint(x == 10);
             s.addConstraint(y == x + 5);
         },
         [&](Solver& s) { EXPECT_THROW(s.addConstraint(y <= 12), UnsatisfiableConstraint); }},
        {"constant contradiction", [](Solver&) {},
         [&](Solver& s) { EXPECT_THROW(s.addConstraint(x - x == 1), UnsatisfiableConstraint); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Solver solver;
        c.misuse(solver);
        c.expectThrow(solver);
    }
}

TEST(SolverTest, UnsatisfiableConstraintLeavesTheSolverAsItWas) {
    Solver solver;
    Variable x("x");
    Variable y("y");
    solver.addConstraint(x >= 10);
    solver.addConstraint(y == x + 5);
    solver.addConstraint((x == 0) | strength::weak);
    // Since x is at least 10, y = x + 5 is at least 15 and cannot be 12 or less. The equality
    // below fails too: x + (x + 5) = 0 needs x = -2.5. One is an inequality and the other an
    // equality, so both kinds of rejection are covered.
    const Constraint bad = y <= 12;
    const Constraint badEquality = x + y == 0;
    EXPECT_THROW(solver.addConstraint(bad), UnsatisfiableConstraint);
    EXPECT_THROW(solver.addConstraint(badEquality), UnsatisfiableConstraint);
    EXPECT_FALSE(solver.hasConstraint(bad));
    EXPECT_FALSE(solver.hasConstraint(badEquality));
    solver.updateVariables();
    // The weak x == 0 pulls x down to its floor of 10, and y follows at 15. Any leftover of the
    // rejected constraints would disturb these values or make them unreachable.
    EXPECT_NEAR(x.value(), 10.0, tolerance);
    EXPECT_NEAR(y.value(), 15.0, tolerance);

    // The solver goes on working, and the rejected constraint can be added once it fits.
    solver.addEditVariable(y, strength::strong);
    solver.suggestValue(y, 40);
    // At medium strength y <= 12 may be broken, so adding it no longer throws. The strong
    // suggestion of 40 wins, and x = 40 - 5 = 35.
    solver.addConstraint(bad | strength::medium);
    solver.updateVariables();
    EXPECT_NEAR(y.value(), 40.0, tolerance);
    EXPECT_NEAR(x.value(), 35.0, tolerance);
}

TEST(SolverTest, ResetForgetsEverything) {
    Solver solver;
    Variable x("x");
    const Constraint c = x == 10;
    solver.addConstraint(c);
    solver.addEditVariable(x, strength::weak);
    solver.reset();
    EXPECT_FALSE(solver.hasConstraint(c));
    EXPECT_FALSE(solver.hasEditVariable(x));
    // Adding the same constraint again would throw DuplicateConstraint if reset() had kept it. It
    // is required, so it also holds x at 10 against the strong pull toward 20.
    solver.addConstraint(c);
    solver.addConstraint((x == 20) | strength::strong);
    solver.updateVariables();
    EXPECT_NEAR(x.value(), 10.0, tolerance);
}

// A solver keeps its buffers across a reset: a tall system (many rows and columns, ids far past
// the next one's) followed by a small one over other variables solves the small one alone.
TEST(SolverTest, SolvesAnewAfterAResetFromATallerSystem) {
    Solver solver;
    std::vector<Variable> tops;
    for (int i = 0; i < 300; ++i)
        tops.emplace_back("top");
    solver.addConstraint(tops[0] == 5);
    for (std::size_t i = 1; i < tops.size(); ++i) {
        // Each top lies at least 10 below the one before it, and the weak pull toward 0 closes the
        // slack. The last of the 300 therefore ends at 5 + 10 * 299 = 2995.
        solver.addConstraint(tops[i] >= tops[i - 1] + 10);
        solver.addConstraint((tops[i] == 0) | strength::weak);
    }
    solver.updateVariables();
    EXPECT_NEAR(tops.back().value(), 5.0 + 10.0 * 299, tolerance);

    solver.reset();
    Variable left("left");
    Variable width("width");
    solver.addConstraint(left == 16);
    solver.addConstraint(left + width == 374);
    // The two required equalities already fix width at 374 - 16 = 358, so this weak wish must give
    // way without an error.
    solver.addConstraint((width == 100) | strength::weak);
    solver.updateVariables();
    EXPECT_NEAR(left.value(), 16.0, tolerance);
    EXPECT_NEAR(width.value(), 358.0, tolerance);
    // The earlier system is gone: its variables are free again.
    solver.addConstraint(tops[7] == -3);
    solver.updateVariables();
    EXPECT_NEAR(tops[7].value(), -3.0, tolerance);
}

// Three views in a row inside a container whose width is suggested, as a resizing screen does:
// 16 points of padding at both ends, 8 between views, equal widths, each at least 60 wide.
TEST(SolverTest, RowOfThreeViewsFollowsTheContainerWidth) {
    Solver solver;
    Variable containerWidth("container.width");
    std::vector<Variable> left;
    std::vector<Variable> width;
    for (int i = 0; i < 3; ++i) {
        left.emplace_back("view" + std::to_string(i) + ".left");
        width.emplace_back("view" + std::to_string(i) + ".width");
    }
    solver.addConstraint(left[0] == 16);
    for (int i = 0; i < 3; ++i)
        solver.addConstraint(width[i] >= 60);
    for (int i = 1; i < 3; ++i) {
        solver.addConstraint(left[i] == left[i - 1] + width[i - 1] + 8);
        solver.addConstraint(width[i] == width[0]);
    }
    // Closes the row: 16 + 3 * width + 2 * 8 + 16 = containerWidth, so the container is three
    // widths plus 48. The suggestion drives this sum from the right, and the views take what is
    // left.
    solver.addConstraint(left[2] + width[2] + 16 == containerWidth);
    solver.addEditVariable(containerWidth, strength::strong);

    struct Case {
        double suggested;
        double container;
        double viewWidth;
    };
    // Too narrow a container gives way to the required minimum widths.
    const Case cases[] = {{348, 348, 100}, {375, 375, 109}, {100, 228, 60}, {1023, 1023, 325}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suggested);
        solver.suggestValue(containerWidth, c.suggested);
        solver.updateVariables();
        EXPECT_NEAR(containerWidth.value(), c.container, tolerance);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(width[i].value(), c.viewWidth, tolerance);
            EXPECT_NEAR(left[i].value(), 16 + i * (c.viewWidth + 8), tolerance);
        }
    }
}

} // namespace

namespace {

// A full screen of 20 rows of three views whose first column must fit a 1000 pt height: equal
// widths (strong), preferred heights (medium) that give way, and a middle column of at least 0.3
// of the root width. Strengths around 1e6 leave rounding in the objective that must not stop it.
TEST(SolverTest, FullScreenGridSolvesAndResizes) {
    Solver solver;
    Variable rootWidth("root.width");
    Variable rootHeight("root.height");
    std::vector<Variable> left, width, top, height;
    for (int i = 0; i < 60; ++i) {
        left.emplace_back("left");
        width.emplace_back("width");
        top.emplace_back("top");
        height.emplace_back("height");
    }
    std::vector<Constraint> required;
    std::vector<Constraint> all;
    // Every constraint goes through here so that all keeps the order of adding, which the row
    // ranges below rely on. The edit variable is not recorded, so it stays active while a row is
    // taken out.
    const auto add = [&](const Constraint& c) {
        solver.addConstraint(c);
        all.push_back(c);
        if (c.isRequired()) required.push_back(c);
    };
    std::size_t rowTenBegin = 0;
    std::size_t rowTenEnd = 0;
    add(rootHeight == 1000);
    for (int row = 0; row < 20; ++row) {
        // Positions are stored instead of iterators because all is still growing, and a vector
        // that reallocates invalidates its iterators. A row adds 19 constraints after the single
        // one for rootHeight, so row 10 covers positions 191 up to, but not including, 210.
        if (row == 10) rowTenBegin = all.size();
        if (row == 11) rowTenEnd = all.size();
        for (int column = 0; column < 3; ++column) {
            const int i = row * 3 + column;
            add(column == 0 ? left[i] == 16 : left[i] == left[i - 1] + width[i - 1] + 8);
            if (column > 0) add((width[i] == width[i - 1]) | strength::strong);
            if (column == 1) add(width[i] >= rootWidth * 0.3);
            add(width[i] >= 44);
            // Each view hangs from the one three places back, the view above it in the same
            // column, so the three columns stack independently.
            add(row == 0 ? top[i] == 44 : top[i] == top[i - 3] + height[i - 3] + 8);
            add(height[i] >= 30);
            add((height[i] == 44) | strength::medium);
        }
        add(left[row * 3 + 2] + width[row * 3 + 2] + 16 == rootWidth);
    }
    // View 57 is the first column's last one. At the preferred 44 its bottom would be 44 + 20 * 44
    // + 19 * 8 = 1076, but only 966 is allowed, so heights in that column must give up 110. At the
    // minimum of 30 the bottom would be 796, so a solution exists.
    add(top[57] + height[57] <= rootHeight - 34);
    solver.addEditVariable(rootWidth, strength::strong);
    for (const double suggested : {768.0, 1024.0, 600.0}) {
        SCOPED_TRACE(suggested);
        solver.suggestValue(rootWidth, suggested);
        solver.updateVariables();
        for (const auto& c : required)
            ASSERT_LT(c.violation(), tolerance) << c;
        for (int i = 0; i < 60; ++i)
            EXPECT_NEAR(width[i].value(), (suggested - 48) / 3, tolerance);
        EXPECT_NEAR(top[57].value() + height[57].value(), 966.0, tolerance);
        // View 58 is in the middle column, which has no bottom limit, so it keeps its preferred
        // height. The first column is checked only by its bottom edge, since the lost 110 points
        // can be shared among its rows in many ways of equal cost.
        EXPECT_NEAR(height[58].value(), 44.0, tolerance);
    }

    // Remaking a middle row (its constraints removed, then added anew) gives the same frames.
    solver.updateVariables();
    // Copied out as a list of its own, so the same constraints can be removed and later added back
    // in the same order.
    const std::vector<Constraint> rowTen(all.begin() + rowTenBegin, all.begin() + rowTenEnd);
    const double widthBefore = width[31].value();
    const double bottomBefore = top[57].value() + height[57].value();
    for (const auto& c : rowTen)
        solver.removeConstraint(c);
    solver.updateVariables();
    for (const auto& c : required) {
        // Row 10's own constraints are out at this point and need not hold. Row 11 still refers to
        // row 10's tops and heights, so the remaining system has to stay consistent around the
        // gap.
        if (!solver.hasConstraint(c)) continue;
        ASSERT_LT(c.violation(), tolerance) << c;
    }
    for (const auto& c : rowTen)
        solver.addConstraint(c);
    solver.updateVariables();
    for (int i = 0; i < 60; ++i)
        EXPECT_NEAR(width[i].value(), widthBefore, tolerance);
    // The last suggestion was 600, so widthBefore is (600 - 48) / 3 = 184, and the third view of
    // the remade row starts at 16 + 2 * 192 = 400.
    EXPECT_NEAR(left[32].value(), 16 + 2 * (widthBefore + 8), tolerance);
    EXPECT_NEAR(top[57].value() + height[57].value(), bottomBefore, tolerance);
}

} // namespace

} // namespace solver_tests
