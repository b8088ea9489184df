#pragma once
// Solver keeps a set of linear constraints and edit variables and finds values that satisfy every
// required constraint while minimising the weighted violation of the others. It works
// incrementally: each add, remove and suggestion re-optimises from the previous solution instead
// of starting over. One solver belongs to one thread (the main queue for view layout). Values are
// written back to the variables only by updateVariables(). A moved-from solver may only be
// assigned to or destroyed.

#include "Layout/Constraint.hpp"
#include "Layout/Strength.hpp"
#include "Layout/Variable.hpp"

#include <cstdint>
#include <memory>

namespace Layout {

namespace detail {
class SolverImpl;
}

class Solver {
public:
    Solver();
    ~Solver();
    Solver(Solver&&) noexcept;
    Solver& operator=(Solver&&) noexcept;
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // Adds `constraint` and re-optimises.
    // Throws DuplicateConstraint if it is already in the solver, and UnsatisfiableConstraint if it
    // is required and contradicts the required constraints present (the solver is then unchanged).
    void addConstraint(const Constraint& constraint);

    // Removes `constraint` and re-optimises; the others then hold as if it had never been added.
    // Throws UnknownConstraint if it is not in the solver.
    void removeConstraint(const Constraint& constraint);

    // Whether `constraint` is in the solver. Throws nothing.
    [[nodiscard]] bool hasConstraint(const Constraint& constraint) const noexcept;

    // Makes `variable` editable with `strength` (clipped to 0..required); its suggested value then
    // holds as strongly as that. The variable starts suggested at `value` until suggestValue().
    // Throws DuplicateEditVariable if it is already an edit variable, and BadRequiredStrength if
    // the strength is required.
    void addEditVariable(const Variable& variable, double strength, double value = 0.0);

    // Stops editing `variable` and drops its suggestion.
    // Throws UnknownEditVariable if it is not an edit variable.
    void removeEditVariable(const Variable& variable);

    // Whether `variable` is an edit variable. Throws nothing.
    [[nodiscard]] bool hasEditVariable(const Variable& variable) const noexcept;

    // Suggests `value` for the edit variable and re-optimises from the current solution.
    // Throws UnknownEditVariable if it is not an edit variable.
    void suggestValue(const Variable& variable, double value);

    // Writes the current solution into every variable the solver knows; not inside a batch.
    // Throws nothing.
    void updateVariables() noexcept;

    // Between beginBatch() and endBatch(), additions and removals skip the re-optimisation each
    // would make and endBatch() makes one for them all, which is far cheaper when many change at
    // once (a whole screen). Each call still throws exactly what it would alone, and the
    // solution after endBatch() is as good as one-by-one calls give. A suggestion inside a batch
    // re-optimises first. Batches nest; only the outermost end optimises. Throws nothing.
    void beginBatch() noexcept;
    // Ends a batch (see beginBatch()). Throws InternalSolverError only for a broken tableau.
    void endBatch();

    // Drops every constraint and edit variable. Throws nothing.
    void reset() noexcept;

    // How many calls that work on the solution (adds, removals, suggestions, updates, batch
    // ends, resets) this solver has taken. Throws nothing.
    [[nodiscard]] std::uint64_t callCount() const noexcept { return calls_; }

private:
    std::unique_ptr<detail::SolverImpl> impl_;
    std::uint64_t calls_ = 0;
};

} // namespace Layout
