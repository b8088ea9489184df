/*
 * Forwards each call to the implementation object and counts those that work on the solution; the
 * two queries and beginBatch() are not counted.
 */
#include "Layout/Solver.hpp"

#include "Layout/detail/SolverImpl.hpp"

namespace Layout {

Solver::Solver() : impl_(std::make_unique<detail::SolverImpl>()) {}
// Defaulted here, where SolverImpl is a complete type, because the unique_ptr has to delete it.
Solver::~Solver() = default;
Solver::Solver(Solver&&) noexcept = default;
Solver& Solver::operator=(Solver&&) noexcept = default;

void Solver::addConstraint(const Constraint& constraint) {
    // Counted before forwarding, so a call that throws is counted too.
    ++calls_;
    impl_->addConstraint(constraint);
}

void Solver::removeConstraint(const Constraint& constraint) {
    ++calls_;
    impl_->removeConstraint(constraint);
}

bool Solver::hasConstraint(const Constraint& constraint) const noexcept {
    return impl_->hasConstraint(constraint);
}

void Solver::addEditVariable(const Variable& variable, double strength, double value) {
    ++calls_;
    impl_->addEditVariable(variable, strength, value);
}

void Solver::removeEditVariable(const Variable& variable) {
    ++calls_;
    impl_->removeEditVariable(variable);
}

bool Solver::hasEditVariable(const Variable& variable) const noexcept {
    return impl_->hasEditVariable(variable);
}

void Solver::suggestValue(const Variable& variable, double value) {
    ++calls_;
    impl_->suggestValue(variable, value);
}

void Solver::updateVariables() noexcept {
    ++calls_;
    impl_->updateVariables();
}

void Solver::beginBatch() noexcept {
    impl_->beginBatch();
}

void Solver::endBatch() {
    // Each end counts, including that of a nested batch.
    ++calls_;
    impl_->endBatch();
}

void Solver::reset() noexcept {
    // The count goes up by one and is not cleared with the constraints.
    ++calls_;
    impl_->reset();
}

} // namespace Layout
