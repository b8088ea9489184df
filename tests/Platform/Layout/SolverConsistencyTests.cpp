// Long random sequences of additions, removals and suggestions, checked against the two things an
// incremental solver must never lose: every required constraint holds, and the weighted violation
// of the others is as small as a solver built from scratch with the same constraints finds.

#include "Layout/Layout.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace solver_consistency_tests {

using namespace Layout;

namespace {

class RandomConstraints {
public:
    explicit RandomConstraints(std::uint32_t seed) : random_(seed) {
        for (int i = 0; i < 10; ++i)
            variables.emplace_back("v" + std::to_string(i));
    }

    [[nodiscard]] int below(int n) {
        return static_cast<int>(random_() % static_cast<unsigned>(n));
    }
    [[nodiscard]] const Variable& anyVariable() { return variables[below(10)]; }

    [[nodiscard]] Constraint next() {
        const Variable& a = anyVariable();
        const Variable& b = anyVariable();
        const double c = below(200) - 100;
        switch (below(6)) {
        case 0:
            return a + c <= b;
        case 1:
            return a == b + c;
        case 2:
            return a * (1 + below(3)) >= b * 0.5 + c;
        case 3:
            return (a == c + 300) | strength::create(0, 0, 1 + below(999));
        case 4:
            return (a + b == 2 * c + 500) | strength::create(0, 1 + below(999), 0);
        default:
            return (a <= c + 200) | strength::create(1 + below(3), 0, 0);
        }
    }

    std::vector<Variable> variables;

private:
    std::mt19937 random_;
};

double weightedViolation(const std::vector<Constraint>& constraints) {
    double total = 0.0;
    for (const auto& c : constraints) {
        if (!c.isRequired()) total += c.strength() * c.violation();
    }
    return total;
}

TEST(SolverConsistencyTest, IncrementalSolutionsStayFeasibleAndOptimal) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        RandomConstraints random(seed);
        Solver solver;
        std::vector<Constraint> present;
        for (const auto& v : random.variables) {
            present.push_back(v >= 0);
            present.push_back(v <= 1000);
            solver.addConstraint(present[present.size() - 2]);
            solver.addConstraint(present.back());
        }
        const Variable edited = random.variables[0];
        const double editStrength = strength::create(0, 500, 0);
        solver.addEditVariable(edited, editStrength);
        double suggestion = 0.0;

        for (int step = 0; step < 300; ++step) {
            const int action = random.below(10);
            if (action < 6) {
                const Constraint c = random.next();
                try {
                    solver.addConstraint(c);
                    present.push_back(c);
                } catch (const UnsatisfiableConstraint& e) {
                    EXPECT_TRUE(e.constraint().equals(c));
                }
            } else if (action < 8 && present.size() > 20) {
                const auto index = 20 + random.below(static_cast<int>(present.size()) - 20);
                solver.removeConstraint(present[index]);
                present.erase(present.begin() + index);
            } else {
                suggestion = random.below(1200) - 100;
                solver.suggestValue(edited, suggestion);
            }
            solver.updateVariables();
            for (const auto& c : present) {
                if (!c.isRequired()) continue;
                ASSERT_LT(c.violation(), 1e-6) << "step " << step << ": " << c;
            }
            if (step % 15 != 14) continue;

            std::vector<Constraint> withEdit = present;
            withEdit.push_back((edited == suggestion) | editStrength);
            const double incremental = weightedViolation(withEdit);
            Solver fresh;
            for (const auto& c : withEdit)
                fresh.addConstraint(c);
            fresh.updateVariables();
            const double scratch = weightedViolation(withEdit);
            EXPECT_NEAR(incremental, scratch, 1e-6 * std::max(1.0, scratch)) << "step " << step;
            solver.updateVariables();
        }
    }
}

// The weighted violation a new solver given `constraints` finds (values are written back).
double violationFromScratch(const std::vector<Constraint>& constraints) {
    Solver fresh;
    for (const auto& c : constraints)
        fresh.addConstraint(c);
    fresh.updateVariables();
    return weightedViolation(constraints);
}

// Runs of additions and removals inside batches, short and long, reject exactly what the same
// calls one by one reject, a rejected constraint leaves every value as it was, and each batch ends at an optimum
// as good as a solver built from scratch finds.
TEST(SolverConsistencyTest, BatchesRejectTheSameAndEndOptimal) {
    for (const std::uint32_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        RandomConstraints random(seed);
        Solver batched;
        Solver single;
        std::vector<Constraint> present;
        for (const auto& v : random.variables) {
            for (const Constraint& c : {v >= 0, v <= 1000}) {
                present.push_back(c);
                batched.addConstraint(c);
                single.addConstraint(c);
            }
        }
        for (int round = 0; round < 30; ++round) {
            batched.beginBatch();
            // Every tenth batch is long enough to be optimised on the way, not only at its end.
            const int steps = round % 10 == 9 ? 240 : 12;
            for (int step = 0; step < steps; ++step) {
                if (random.below(4) == 0 && present.size() > 20) {
                    const auto index = 20 + random.below(static_cast<int>(present.size()) - 20);
                    batched.removeConstraint(present[index]);
                    single.removeConstraint(present[index]);
                    present.erase(present.begin() + index);
                    continue;
                }
                const Constraint c = random.next();
                bool rejectedAlone = false;
                try {
                    single.addConstraint(c);
                } catch (const UnsatisfiableConstraint&) {
                    rejectedAlone = true;
                }
                bool rejectedInBatch = false;
                try {
                    batched.addConstraint(c);
                } catch (const UnsatisfiableConstraint& e) {
                    EXPECT_TRUE(e.constraint().equals(c));
                    rejectedInBatch = true;
                }
                ASSERT_EQ(rejectedInBatch, rejectedAlone) << "round " << round << ": " << c;
                if (!rejectedAlone) present.push_back(c);
            }
            batched.endBatch();
            batched.updateVariables();
            for (const auto& c : present) {
                if (!c.isRequired()) continue;
                ASSERT_LT(c.violation(), 1e-6) << "round " << round << ": " << c;
            }
            const double incremental = weightedViolation(present);
            std::vector<double> before;
            for (const auto& v : random.variables)
                before.push_back(v.value());

            // A contradiction of a required bound is rejected and changes no value.
            const Variable& v = random.variables[random.below(10)];
            EXPECT_THROW(batched.addConstraint(v >= 2000), UnsatisfiableConstraint);
            EXPECT_THROW(batched.addConstraint(v == -5), UnsatisfiableConstraint);
            batched.updateVariables();
            for (std::size_t i = 0; i < before.size(); ++i)
                ASSERT_NEAR(random.variables[i].value(), before[i], 1e-9) << "round " << round;

            const double scratch = violationFromScratch(present);
            EXPECT_NEAR(incremental, scratch, 1e-6 * std::max(1.0, scratch)) << "round " << round;
        }
    }
}

// A constraint that can only enter through phase one and is then rejected takes its pivots
// back: the solution, including which of several optima was chosen, is the one from before.
TEST(SolverConsistencyTest, RejectedConstraintKeepsTheChosenOptimum) {
    Solver solver;
    Variable a("a");
    Variable b("b");
    Variable c("c");
    solver.addConstraint(a >= 0);
    solver.addConstraint(b >= 0);
    solver.addConstraint(c >= 0);
    solver.addConstraint(a + b + c <= 90);
    // Any split of the total between a and b is optimal.
    solver.addConstraint((a + b == 60) | strength::weak);
    solver.addConstraint((c == 20) | strength::weak);
    solver.updateVariables();
    const double values[3] = {a.value(), b.value(), c.value()};
    EXPECT_THROW(solver.addConstraint(a + b + c >= 100), UnsatisfiableConstraint);
    EXPECT_THROW(solver.addConstraint(a + c <= -1), UnsatisfiableConstraint);
    solver.updateVariables();
    EXPECT_NEAR(a.value(), values[0], 1e-9);
    EXPECT_NEAR(b.value(), values[1], 1e-9);
    EXPECT_NEAR(c.value(), values[2], 1e-9);
    EXPECT_NEAR(a.value() + b.value(), 60, 1e-9);
}

// A tall screen of rows of three views: each view's left, width, top and height; equal widths
// (strong), 16 pt padding and 8 pt spacing, the middle column at least 0.3 of the root width,
// preferred (medium) and minimum heights, and the first column squeezed into the root's height.
// Every top hangs from the one above it, so the columns of the tableau run the screen's height.
struct TallScreen {
    static constexpr int rows = 120;
    static constexpr int views = rows * 3;
    Variable rootWidth{"root.width"};
    std::vector<Variable> left, width, top, height;
    // The constraints of each row of views, in order; the last row ends with the root's height.
    std::vector<std::vector<Constraint>> rowConstraints;

    TallScreen() {
        for (int i = 0; i < views; ++i) {
            left.emplace_back("left");
            width.emplace_back("width");
            top.emplace_back("top");
            height.emplace_back("height");
        }
        for (int row = 0; row < rows; ++row) {
            std::vector<Constraint>& c = rowConstraints.emplace_back();
            for (int column = 0; column < 3; ++column) {
                const int i = row * 3 + column;
                c.push_back(column == 0 ? left[i] == 16 : left[i] == left[i - 1] + width[i - 1] + 8);
                if (column > 0) c.push_back((width[i] == width[i - 1]) | strength::strong);
                if (column == 1) c.push_back(width[i] >= rootWidth * 0.3);
                c.push_back(width[i] >= 44);
                c.push_back(row == 0 ? top[i] == 44 : top[i] == top[i - 3] + height[i - 3] + 8);
                c.push_back(height[i] >= 30);
                c.push_back((height[i] == 44) | strength::medium);
            }
            c.push_back(left[row * 3 + 2] + width[row * 3 + 2] + 16 == rootWidth);
        }
        rowConstraints.back().push_back(top[views - 3] + height[views - 3] <= 50.0 * rows - 34);
    }

    [[nodiscard]] std::vector<Constraint> all() const {
        std::vector<Constraint> constraints;
        for (const auto& row : rowConstraints)
            constraints.insert(constraints.end(), row.begin(), row.end());
        return constraints;
    }
};

// The solution of the tall screen at a root width, as the geometry gives it: at 600 pt all three
// columns are (600 - 48) / 3 = 184 wide; at 375 pt the middle one is held at 0.3 * 375 = 112.5 and
// the other two share the remaining 214.5. The second and third columns keep their 44 pt heights;
// the first column's heights, 30 to 44 each, fill exactly what the root leaves them:
// 50 * rows - 34 - 44 - 8 * (rows - 1) = 42 * rows - 70.
void expectTallScreenSolution(const TallScreen& screen, double rootWidth) {
    double firstColumnHeights = 0.0;
    for (int row = 0; row < TallScreen::rows; ++row) {
        const int i = row * 3;
        if (rootWidth == 600) {
            for (int column = 0; column < 3; ++column)
                ASSERT_NEAR(screen.width[i + column].value(), 184, 1e-6) << "row " << row;
        } else {
            ASSERT_NEAR(screen.width[i + 1].value(), 0.3 * rootWidth, 1e-6) << "row " << row;
            ASSERT_NEAR(screen.width[i].value() + screen.width[i + 2].value(),
                        rootWidth - 48 - 0.3 * rootWidth, 1e-6)
                << "row " << row;
        }
        ASSERT_NEAR(screen.height[i + 1].value(), 44, 1e-6) << "row " << row;
        ASSERT_NEAR(screen.height[i + 2].value(), 44, 1e-6) << "row " << row;
        ASSERT_GE(screen.height[i].value(), 30 - 1e-6) << "row " << row;
        ASSERT_LE(screen.height[i].value(), 44 + 1e-6) << "row " << row;
        firstColumnHeights += screen.height[i].value();
    }
    EXPECT_NEAR(firstColumnHeights, 42.0 * TallScreen::rows - 70, 1e-6);
}

// Rows of views removed from the middle of a tall screen and added back, in batches and one by
// one, with the root width moved in between: the incremental solver stays feasible and finds the
// optimum a solver given the same constraints one by one finds. The tableau's columns here are as
// long as the screen and keep losing and regaining rows, which is where an index of who mentions
// a symbol goes wrong if it goes wrong at all.
TEST(SolverConsistencyTest, TallColumnsOfViewsStayFeasibleAndOptimal) {
    const TallScreen screen;
    const double rootStrength = strength::create(1000, 0, 0);
    Solver solver;
    solver.addEditVariable(screen.rootWidth, rootStrength, 600);
    solver.beginBatch();
    for (const auto& c : screen.all())
        solver.addConstraint(c);
    solver.endBatch();
    solver.updateVariables();
    expectTallScreenSolution(screen, 600);

    const auto checkAgainstOneByOne = [&](double rootWidth) {
        solver.suggestValue(screen.rootWidth, rootWidth);
        solver.updateVariables();
        std::vector<Constraint> present = screen.all();
        for (const auto& c : present) {
            if (c.isRequired()) {
                ASSERT_LT(c.violation(), 1e-6) << c;
            }
        }
        present.push_back((screen.rootWidth == rootWidth) | rootStrength);
        const double incremental = weightedViolation(present);
        const double scratch = violationFromScratch(present);
        EXPECT_NEAR(incremental, scratch, 1e-6 * std::max(1.0, scratch));
        solver.updateVariables();
        expectTallScreenSolution(screen, rootWidth);
    };

    struct Round {
        const char* name;
        int firstRow;
        int step;
        bool batched;
        double rootWidth;
    };
    const Round rounds[] = {
        {"every seventh row, batched", 3, 7, true, 375},
        {"every third row, one by one", 1, 3, false, 600},
        {"a run of rows in the middle, batched", 40, 1, true, 600},
        {"every other row, one by one", 0, 2, false, 375},
    };
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        const int lastRow = round.step == 1 ? round.firstRow + 30 : TallScreen::rows - 1;
        if (round.batched) solver.beginBatch();
        for (int row = round.firstRow; row < lastRow; row += round.step) {
            for (const auto& c : screen.rowConstraints[static_cast<std::size_t>(row)])
                solver.removeConstraint(c);
        }
        if (round.batched) solver.endBatch();
        solver.suggestValue(screen.rootWidth, round.rootWidth == 600 ? 375 : 600);
        if (round.batched) solver.beginBatch();
        for (int row = round.firstRow; row < lastRow; row += round.step) {
            for (const auto& c : screen.rowConstraints[static_cast<std::size_t>(row)])
                solver.addConstraint(c);
        }
        if (round.batched) solver.endBatch();
        checkAgainstOneByOne(round.rootWidth);
    }
}

TEST(SolverConsistencyTest, VariablesNoLongerMentionedLeaveTheSolver) {
    Solver solver;
    Variable kept("kept");
    solver.addConstraint(kept == 5);
    for (int round = 0; round < 50; ++round) {
        Variable transient("transient");
        const Constraint a = transient == kept + round;
        const Constraint b = (transient >= 0) | strength::weak;
        solver.addConstraint(a);
        solver.addConstraint(b);
        solver.updateVariables();
        ASSERT_NEAR(transient.value(), 5.0 + round, 1e-9);
        solver.removeConstraint(a);
        solver.removeConstraint(b);
        // A later update no longer writes the forgotten variable.
        transient.setValue(-1);
        solver.updateVariables();
        ASSERT_EQ(transient.value(), -1);
    }
    solver.updateVariables();
    EXPECT_NEAR(kept.value(), 5.0, 1e-9);
}

} // namespace

} // namespace solver_consistency_tests
