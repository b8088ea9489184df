#pragma once
// A Constraint is a linear relation `expression op 0` with a strength. It is a cheap, immutable
// handle: copies name the same constraint (compared with equals()), and a solver knows a constraint
// by that identity. Changing the strength makes a new constraint.

#include "Layout/Expression.hpp"
#include "Layout/Strength.hpp"
#include "Layout/detail/SharedData.hpp"

#include <cstddef>
#include <functional>
#include <iosfwd>

namespace Layout {

enum class RelationalOperator { lessOrEqual, greaterOrEqual, equal };

class Constraint {
public:
    // `expression op 0` with `strength` (clipped to 0..required). The expression is stored reduced.
    Constraint(const Expression& expression, RelationalOperator op,
               double strength = strength::required);
    // The relation of `other` with a new strength; a different constraint from `other`.
    Constraint(const Constraint& other, double strength);

    [[nodiscard]] const Expression& expression() const noexcept { return data_->expression; }
    [[nodiscard]] RelationalOperator op() const noexcept { return data_->op; }
    [[nodiscard]] double strength() const noexcept { return data_->strength; }
    [[nodiscard]] bool isRequired() const noexcept { return strength() >= strength::required; }
    // How far the relation is from holding at the variables' current values (0 when it holds).
    [[nodiscard]] double violation() const noexcept;

    [[nodiscard]] bool equals(const Constraint& other) const noexcept {
        return data_.get() == other.data_.get();
    }
    [[nodiscard]] const void* id() const noexcept { return data_.get(); }

private:
    struct Data {
        Expression expression;
        RelationalOperator op;
        double strength;
    };
    detail::SharedPtr<Data> data_;
};

std::ostream& operator<<(std::ostream& os, const Constraint& constraint);

struct ConstraintHash {
    std::size_t operator()(const Constraint& c) const noexcept {
        return std::hash<const void*>()(c.id());
    }
};
struct ConstraintEqual {
    bool operator()(const Constraint& a, const Constraint& b) const noexcept { return a.equals(b); }
};

} // namespace Layout
