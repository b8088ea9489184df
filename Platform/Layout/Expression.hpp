#pragma once
// An Expression is a linear combination of variables plus a constant: c1*x1 + ... + cn*xn + k.
// Variables, terms and numbers convert to expressions implicitly so that the operators in
// Symbolics.hpp can combine them freely.

#include "Layout/Term.hpp"

#include <iosfwd>
#include <vector>

namespace Layout {

struct Expression {
    Expression(double constant = 0.0) : constant(constant) {}
    Expression(Variable variable) : terms{Term(std::move(variable))} {}
    Expression(Term term) : terms{std::move(term)} {}
    Expression(std::vector<Term> terms, double constant = 0.0)
        : terms(std::move(terms)), constant(constant) {}

    std::vector<Term> terms;
    double constant = 0.0;

    // The expression evaluated at the variables' current values.
    [[nodiscard]] double value() const noexcept;
    // The same expression with each variable appearing once (coefficients summed, zeros dropped).
    [[nodiscard]] Expression reduced() const;
};

std::ostream& operator<<(std::ostream& os, const Expression& expression);

} // namespace Layout
