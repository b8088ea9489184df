/*
 * Keeps the objective as a dense table of coefficients by symbol id plus a constant. Each term
 * inserted, also through substitute(), is logged as changed for the entering search.
 */
#include "Layout/detail/Objective.hpp"

#include <algorithm>

namespace Layout::detail {

double Objective::scale() const noexcept {
    double scale = 1.0;
    for (const double c : coefficients_)
        scale = std::max(scale, c < 0.0 ? -c : c);
    return scale;
}

double& Objective::cellFor(Symbol symbol) {
    // Growing past the id by half plus 16 keeps resizes rare: id 100 gives 166 cells.
    if (symbol.id >= coefficients_.size())
        coefficients_.resize(symbol.id + symbol.id / 2 + 16, 0.0);
    return coefficients_[symbol.id];
}

void Objective::insert(Symbol symbol, double coefficient) {
    double& cell = cellFor(symbol);
    cell += coefficient;
    if (nearZero(cell)) cell = 0.0;
    changed_.push_back(symbol);
}

void Objective::insert(const Row& row, double coefficient) {
    constant_ += row.constant() * coefficient;
    for (const auto& [symbol, c] : row.cells())
        insert(symbol, c * coefficient);
}

bool Objective::substitute(Symbol symbol, const Row& row) {
    const double coefficient = coefficientFor(symbol);
    if (coefficient == 0.0) return false;
    // The coefficient is copied out first because this clears its cell and insert() may reallocate
    // the table.
    coefficients_[symbol.id] = 0.0;
    insert(row, coefficient);
    return true;
}

void Objective::remove(Symbol symbol) noexcept {
    // Not logged: a zero coefficient cannot enter.
    if (symbol.id < coefficients_.size()) coefficients_[symbol.id] = 0.0;
}

void Objective::clear() noexcept {
    coefficients_.clear();
    changed_.clear();
    constant_ = 0.0;
}

} // namespace Layout::detail
