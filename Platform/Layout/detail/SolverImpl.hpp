#pragma once
// SolverImpl is the incremental simplex behind Solver. The tableau keeps every constraint as a row
// solved for one basic symbol, in a form that is always feasible for the required constraints
// (every restricted basic symbol has a non-negative constant) and optimal for the objective (the
// weighted sum of error symbols).
//
// Invariants between public calls:
//  1. Each basic symbol has exactly one row and appears in no other row or in the objective.
//  2. Every row whose basic symbol is not external has constant >= 0 (primal feasibility).
//  3. No non-dummy symbol has a negative coefficient in the objective (optimality).
// Adding a constraint keeps 1-3 by choosing a subject (or pivoting in an artificial symbol) and
// then re-running the primal simplex. A suggestion only moves constants, which can break 2 but
// never 3, so the dual simplex repairs it from the current basis; that is why a resize costs a few
// pivots rather than a full solve.
//
// Inside a batch, additions and removals keep 1 and 2 but leave 3 to one optimisation at the
// batch's end (or at the first suggestion, which needs 3 for the dual simplex), or to one
// optimisation per hundred changes in a long batch. Whether a required
// constraint can be added depends only on the required rows, never on the objective, so a batch
// rejects exactly the constraints that one-by-one additions would.

#include "Layout/Constraint.hpp"
#include "Layout/Variable.hpp"
#include "Layout/detail/HandleMap.hpp"
#include "Layout/detail/Objective.hpp"
#include "Layout/detail/Row.hpp"
#include "Layout/detail/Symbol.hpp"
#include "Layout/detail/Tableau.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace Layout::detail {

class SolverImpl {
public:
    void addConstraint(const Constraint& constraint);
    void removeConstraint(const Constraint& constraint);
    [[nodiscard]] bool hasConstraint(const Constraint& constraint) const noexcept;

    void addEditVariable(const Variable& variable, double strength, double value);
    void removeEditVariable(const Variable& variable);
    [[nodiscard]] bool hasEditVariable(const Variable& variable) const noexcept;
    void suggestValue(const Variable& variable, double value);

    void updateVariables() noexcept;
    void reset() noexcept;

    void beginBatch() noexcept { ++batches_; }
    void endBatch();

private:
    // The symbols a constraint added: `marker` identifies its row (slack, dummy or positive
    // error); `other` is its second error symbol, if any.
    struct Tag {
        Symbol marker;
        Symbol other;
    };
    struct EditInfo {
        Tag tag;
        Constraint constraint;
        double constant = 0.0;
    };
    // A variable's column and how many constraints in the solver mention it; at zero the column
    // is dropped so that views that come and go do not grow the tableau.
    struct VariableInfo {
        Symbol symbol;
        int useCount = 0;
    };
    // One pivot of phase one, kept so that a rejected constraint can take its pivots back.
    struct Pivot {
        Symbol leaving;
        Symbol entering;
    };

    Symbol makeSymbol(Symbol::Type type) noexcept { return Symbol{++lastId_, type}; }
    Symbol symbolFor(const Variable& variable);
    void releaseVariables(const Constraint& constraint);
    [[nodiscard]] Row createRow(const Constraint& constraint, Tag& tag);
    [[nodiscard]] Symbol chooseSubject(const Row& row, const Tag& tag) const noexcept;
    [[nodiscard]] static bool allDummies(const Row& row) noexcept;
    [[nodiscard]] bool addWithArtificialVariable(const Row& row);
    // Takes back the pivots of a failed phase one, newest first.
    void undoPivots();
    void substitute(Symbol symbol, const Row& row);
    void pivot(Symbol leaving, Symbol entering);
    // Minimises `objective`: the solver's own, or the artificial row of phase one.
    template <typename Goal> void optimize(Goal& objective);
    // Optimises now unless a batch is open, where the batch's end does it once.
    void optimizeUnlessBatched();
    void flushBatch();
    void dualOptimize();
    // The entering symbol for the primal simplex: the most negative objective coefficient per
    // row its pivot would rewrite, or with `lowestId` the first negative one.
    struct EnteringChoice {
        Symbol symbol;
        double score = 0.0;
    };
    // Weighs one candidate, keeping it in `choice` if it beats the one there.
    void consider(EnteringChoice& choice, Symbol symbol, double coefficient,
                  bool lowestId) const noexcept;
    [[nodiscard]] Symbol enteringSymbol(const Row& artificial, bool lowestId) const noexcept;
    [[nodiscard]] Symbol enteringSymbol(Objective& objective, bool lowestId) const;
    [[nodiscard]] Symbol dualEnteringSymbol(const Row& row) const noexcept;
    [[nodiscard]] Symbol leavingSymbol(Symbol entering);
    [[nodiscard]] Symbol markerLeavingSymbol(Symbol marker);
    void removeMarkerEffects(Symbol marker, double strength);

    Tableau rows_;
    Objective objective_;
    HandleMap<Variable, VariableInfo> variables_;
    HandleMap<Constraint, Tag> constraints_;
    HandleMap<Variable, EditInfo> edits_;
    std::vector<Symbol> infeasibleRows_;
    // The symbols of the constraint createRow() last made whose variables were not basic.
    std::vector<Symbol> parametricTerms_;
    std::unique_ptr<Row> artificial_;
    // The pivots of the running phase one.
    std::vector<Pivot> journal_;
    bool journaling_ = false;
    std::uint64_t lastId_ = 0;
    int batches_ = 0;
    // Whether something changed in a batch since the objective was last optimised.
    bool pending_ = false;
    // Changes in the batch since the objective was last optimised. Past the limit the batch
    // optimises before going on: a deferred optimisation pays for its pivots on every row added
    // meanwhile, and on a tall screen the rows gained by one batch grow the tableau (and the
    // columns each pivot rewrites) far past what steady optimising keeps it at.
    std::size_t deferred_ = 0;
    static constexpr std::size_t deferredChangesLimit = 100;
};

} // namespace Layout::detail
