#pragma once
// Operators that build expressions and constraints from variables, terms and numbers, so layout
// code reads like its equations: `x + 10 == y`, `(a * 2 <= b) | strength::strong`. Only linear
// forms exist: a variable times a variable does not compile. `|` binds more loosely than the
// relations, so the parentheses are optional; GCC's -Wparentheses asks for them.

#include "Layout/Constraint.hpp"
#include "Layout/Expression.hpp"

namespace Layout {

[[nodiscard]] Expression operator*(const Expression& e, double k);
[[nodiscard]] Expression operator*(double k, const Expression& e);
[[nodiscard]] Expression operator/(const Expression& e, double k);
[[nodiscard]] Expression operator-(const Expression& e);
[[nodiscard]] Expression operator+(const Expression& a, const Expression& b);
[[nodiscard]] Expression operator-(const Expression& a, const Expression& b);

// Each relation builds the required constraint `a - b op 0`.
[[nodiscard]] Constraint operator==(const Expression& a, const Expression& b);
[[nodiscard]] Constraint operator<=(const Expression& a, const Expression& b);
[[nodiscard]] Constraint operator>=(const Expression& a, const Expression& b);

// The same relation with another strength: `(x == 10) | strength::weak`.
[[nodiscard]] Constraint operator|(const Constraint& c, double strength);

} // namespace Layout
