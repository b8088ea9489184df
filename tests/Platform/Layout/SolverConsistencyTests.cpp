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
