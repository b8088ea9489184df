#pragma once
// The errors a Solver throws. Each carries the constraint or variable at fault, so a caller can
// report or drop exactly that one. All derive from LayoutError (a std::runtime_error).

#include "Layout/Constraint.hpp"
#include "Layout/Variable.hpp"

#include <stdexcept>
#include <string>

namespace Layout {

class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A constraint error carries the constraint it is about.
class ConstraintError : public LayoutError {
public:
    ConstraintError(const std::string& what, Constraint constraint);
    [[nodiscard]] const Constraint& constraint() const noexcept { return constraint_; }

private:
    Constraint constraint_;
};

// An edit-variable error carries the variable it is about.
class EditVariableError : public LayoutError {
public:
    EditVariableError(const std::string& what, Variable variable);
    [[nodiscard]] const Variable& variable() const noexcept { return variable_; }

private:
    Variable variable_;
};

// The constraint is already in the solver.
class DuplicateConstraint : public ConstraintError {
public:
    explicit DuplicateConstraint(Constraint constraint);
};

// The required constraint contradicts the required constraints already in the solver. The solver
// is left as it was before the attempt.
class UnsatisfiableConstraint : public ConstraintError {
public:
    explicit UnsatisfiableConstraint(Constraint constraint);
};

// The constraint is not in the solver.
class UnknownConstraint : public ConstraintError {
public:
    explicit UnknownConstraint(Constraint constraint);
};

// The variable is already an edit variable of the solver.
class DuplicateEditVariable : public EditVariableError {
public:
    explicit DuplicateEditVariable(Variable variable);
};

// The variable is not an edit variable of the solver.
class UnknownEditVariable : public EditVariableError {
public:
    explicit UnknownEditVariable(Variable variable);
};

// An edit variable was asked for with the required strength; edits must be able to give way.
class BadRequiredStrength : public EditVariableError {
public:
    explicit BadRequiredStrength(Variable variable);
};

// The tableau reached a state the algorithm rules out (an unbounded objective, a removed marker
// with no row). It means a bug in the solver, not in the caller's constraints.
class InternalSolverError : public LayoutError {
public:
    using LayoutError::LayoutError;
};

} // namespace Layout
