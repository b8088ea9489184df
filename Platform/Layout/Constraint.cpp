/*
 * Builds the shared data behind a constraint, measures how far the relation is from holding, and
 * prints it.
 */
#include "Layout/Constraint.hpp"

#include <algorithm>
#include <ostream>

namespace Layout {

Constraint::Constraint(const Expression& expression, RelationalOperator op, double strength)
    : data_(
          detail::SharedPtr<Data>::make(Data{expression.reduced(), op, strength::clip(strength)})) {
}

// Allocates new data even for an unchanged strength, so equals() tells the two apart.
Constraint::Constraint(const Constraint& other, double strength)
    : data_(detail::SharedPtr<Data>::make(
          Data{other.expression(), other.op(), strength::clip(strength)})) {}

// An expression worth -3 violates `<= 0` by 0, and `>= 0` and `== 0` by 3 each.
double Constraint::violation() const noexcept {
    const double value = expression().value();
    switch (op()) {
    case RelationalOperator::lessOrEqual:
        return std::max(value, 0.0);
    case RelationalOperator::greaterOrEqual:
        return std::max(-value, 0.0);
    case RelationalOperator::equal:
        break;
    }
    return value < 0.0 ? -value : value;
}

// Prints the strength after a bar, as in `2*x + -10 <= 0 | 1`.
std::ostream& operator<<(std::ostream& os, const Constraint& constraint) {
    os << constraint.expression();
    switch (constraint.op()) {
    case RelationalOperator::lessOrEqual:
        os << " <= 0";
        break;
    case RelationalOperator::greaterOrEqual:
        os << " >= 0";
        break;
    case RelationalOperator::equal:
        os << " == 0";
        break;
    }
    return os << " | " << constraint.strength();
}

} // namespace Layout
