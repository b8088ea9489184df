#pragma once
// A Term is one variable times a coefficient, the building block of a linear expression.

#include "Layout/Variable.hpp"

#include <utility>

namespace Layout {

struct Term {
    Term(Variable variable, double coefficient = 1.0)
        : variable(std::move(variable)), coefficient(coefficient) {}

    Variable variable;
    double coefficient = 1.0;

    [[nodiscard]] double value() const noexcept { return coefficient * variable.value(); }
};

} // namespace Layout
