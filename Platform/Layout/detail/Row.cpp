#include "Layout/detail/Row.hpp"

#include <algorithm>
#include <cassert>

namespace Layout::detail {

namespace {

bool lessById(const Row::Cell& cell, Symbol symbol) noexcept {
    return cell.first < symbol;
}

} // namespace

std::vector<Row::Cell>::iterator Row::find(Symbol symbol) noexcept {
    const auto it = std::lower_bound(cells_.begin(), cells_.end(), symbol, lessById);
    return it != cells_.end() && it->first == symbol ? it : cells_.end();
}

double Row::coefficientFor(Symbol symbol) const noexcept {
    if (!mayContain(symbol)) return 0.0;
    const auto it = std::lower_bound(cells_.begin(), cells_.end(), symbol, lessById);
    return it != cells_.end() && it->first == symbol ? it->second : 0.0;
}

double Row::add(double value) noexcept {
    return constant_ += value;
}

bool Row::insert(Symbol symbol, double coefficient) {
    const auto it = std::lower_bound(cells_.begin(), cells_.end(), symbol, lessById);
    if (it != cells_.end() && it->first == symbol) {
        it->second += coefficient;
        if (nearZero(it->second)) cells_.erase(it);
        return false;
    }
    if (nearZero(coefficient)) return false;
    cells_.insert(it, Cell{symbol, coefficient});
    mask_ |= bit(symbol);
    return true;
}

void Row::insert(const Row& row, double coefficient, std::vector<Symbol>* gained) {
    constant_ += row.constant_ * coefficient;
    // Merging into a reused buffer and swapping keeps pivots free of allocations once the
    // buffers have grown to the tableau's row sizes.
    thread_local std::vector<Cell> merged;
    merged.clear();
    merged.reserve(cells_.size() + row.cells_.size());
    auto a = cells_.begin();
    auto b = row.cells_.begin();
    while (a != cells_.end() || b != row.cells_.end()) {
        if (b == row.cells_.end() || (a != cells_.end() && a->first < b->first)) {
            merged.push_back(*a++);
            continue;
        }
        const double added = b->second * coefficient;
        if (a == cells_.end() || b->first < a->first) {
            if (!nearZero(added)) {
                merged.emplace_back(b->first, added);
                if (gained) gained->push_back(b->first);
            }
            ++b;
            continue;
        }
        const double sum = a->second + added;
        if (!nearZero(sum)) merged.emplace_back(a->first, sum);
        ++a;
        ++b;
    }
    cells_.swap(merged);
    mask_ = 0;
    for (const auto& cell : cells_)
        mask_ |= bit(cell.first);
}

void Row::remove(Symbol symbol) noexcept {
    if (!mayContain(symbol)) return;
    const auto it = find(symbol);
    if (it != cells_.end()) cells_.erase(it);
}

void Row::reverseSign() noexcept {
    constant_ = -constant_;
    for (auto& cell : cells_)
        cell.second = -cell.second;
}

void Row::solveFor(Symbol symbol) {
    const auto it = find(symbol);
    assert(it != cells_.end() && "solving a row for a symbol it does not contain");
    const double coefficient = -1.0 / it->second;
    cells_.erase(it);
    constant_ *= coefficient;
    for (auto& cell : cells_)
        cell.second *= coefficient;
}

void Row::solveFor(Symbol lhs, Symbol rhs) {
    insert(lhs, -1.0);
    solveFor(rhs);
}

bool Row::substitute(Symbol symbol, const Row& row, std::vector<Symbol>* gained) {
    if (!mayContain(symbol)) return false;
    const auto it = find(symbol);
    if (it == cells_.end()) return false;
    const double coefficient = it->second;
    cells_.erase(it);
    insert(row, coefficient, gained);
    return true;
}

} // namespace Layout::detail
