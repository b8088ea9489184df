/*
 * Scaling and addition do the work here: division, negation and subtraction are written in terms
 * of them, and each relation moves both sides into one expression before a Constraint is built
 * from it.
 */
#include "Layout/Symbolics.hpp"

namespace Layout {

Expression operator*(const Expression& e, double k) {
    Expression result = e;
    for (auto& term : result.terms)
        term.coefficient *= k;
    result.constant *= k;
    return result;
}

Expression operator*(double k, const Expression& e) {
    return e * k;
}

Expression operator/(const Expression& e, double k) {
    return e * (1.0 / k);
}

Expression operator-(const Expression& e) {
    return e * -1.0;
}

Expression operator+(const Expression& a, const Expression& b) {
    Expression result = a;
    // Terms are appended unmerged, so `x + x` holds two terms for x; their coefficients are summed
    // once a solver row is built.
    result.terms.insert(result.terms.end(), b.terms.begin(), b.terms.end());
    result.constant += b.constant;
    return result;
}

Expression operator-(const Expression& a, const Expression& b) {
    return a + (-b);
}

Constraint operator==(const Expression& a, const Expression& b) {
    return Constraint(a - b, RelationalOperator::equal);
}

Constraint operator<=(const Expression& a, const Expression& b) {
    // For example, `x + 10 <= y` is stored as `x - y + 10 <= 0`.
    return Constraint(a - b, RelationalOperator::lessOrEqual);
}

Constraint operator>=(const Expression& a, const Expression& b) {
    return Constraint(a - b, RelationalOperator::greaterOrEqual);
}

Constraint operator|(const Constraint& c, double strength) {
    return Constraint(c, strength);
}

} // namespace Layout
