#pragma once
// The solver's objective: the weighted sum of error symbols it minimises, rewritten like a row as
// pivots move symbols in and out of the basis. It mentions one cell per error symbol, thousands on
// a tall screen, while a pivot rewrites only the few symbols of one row; held as a table indexed by
// symbol id, a rewrite costs the cells it touches, where a sorted row would be rebuilt whole.
//
// It also lists the symbols whose coefficient changed since the list was last taken: only those can
// have turned negative since the objective was last optimal, so the search for an entering symbol
// reads them instead of every cell.

#include "Layout/detail/Row.hpp"
#include "Layout/detail/Symbol.hpp"

#include <vector>

namespace Layout::detail {

class Objective {
public:
    [[nodiscard]] double constant() const noexcept { return constant_; }
    [[nodiscard]] double coefficientFor(Symbol symbol) const noexcept {
        return symbol.id < coefficients_.size() ? coefficients_[symbol.id] : 0.0;
    }
    // The largest coefficient by magnitude, at least 1: the scale of rounding noise.
    [[nodiscard]] double scale() const noexcept;

    // Adds `coefficient * symbol`; a coefficient that sums to about zero drops to zero.
    void insert(Symbol symbol, double coefficient);
    // Adds `coefficient * row` (its constant and each of its cells).
    void insert(const Row& row, double coefficient);
    // Replaces `symbol` by the right-hand side of `row`; returns whether the symbol was present.
    bool substitute(Symbol symbol, const Row& row);
    void remove(Symbol symbol) noexcept;

    // The symbols changed since the last call to this function (a symbol may repeat); the caller
    // keeps the ones it wants to hear of again by leaving them in the list.
    [[nodiscard]] std::vector<Symbol>& changed() noexcept { return changed_; }

    void clear() noexcept;

private:
    double& cellFor(Symbol symbol);

    // Indexed by symbol id; ids are dense, as in the tableau's column index.
    std::vector<double> coefficients_;
    std::vector<Symbol> changed_;
    double constant_ = 0.0;
};

} // namespace Layout::detail
