/*
 * Builds the solver's errors: each concrete type supplies a fixed phrase, and its base class joins
 * that to a description of the constraint or variable and keeps the object for the caller.
 */
#include "Layout/Errors.hpp"

#include <sstream>

namespace Layout {

namespace {

std::string describe(const std::string& what, const Constraint& constraint) {
    std::ostringstream os;
    os << what << ": " << constraint;
    return os.str();
}

// A variable without a name still gives a readable message, such as "unknown edit variable:
// <unnamed>".
std::string describe(const std::string& what, const Variable& variable) {
    return what + ": " + (variable.name().empty() ? std::string("<unnamed>") : variable.name());
}

} // namespace

// The base class is initialised before the member, so the text is built from `constraint` before
// it is moved away. EditVariableError relies on the same order.
ConstraintError::ConstraintError(const std::string& what, Constraint constraint)
    : LayoutError(describe(what, constraint)), constraint_(std::move(constraint)) {}

EditVariableError::EditVariableError(const std::string& what, Variable variable)
    : LayoutError(describe(what, variable)), variable_(std::move(variable)) {}

DuplicateConstraint::DuplicateConstraint(Constraint constraint)
    : ConstraintError("duplicate constraint", std::move(constraint)) {}

UnsatisfiableConstraint::UnsatisfiableConstraint(Constraint constraint)
    : ConstraintError("unsatisfiable constraint", std::move(constraint)) {}

UnknownConstraint::UnknownConstraint(Constraint constraint)
    : ConstraintError("unknown constraint", std::move(constraint)) {}

DuplicateEditVariable::DuplicateEditVariable(Variable variable)
    : EditVariableError("duplicate edit variable", std::move(variable)) {}

UnknownEditVariable::UnknownEditVariable(Variable variable)
    : EditVariableError("unknown edit variable", std::move(variable)) {}

BadRequiredStrength::BadRequiredStrength(Variable variable)
    : EditVariableError("an edit variable cannot be required", std::move(variable)) {}

} // namespace Layout
