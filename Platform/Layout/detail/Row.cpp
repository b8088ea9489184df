/*
 * Does the arithmetic on tableau rows: adding a multiple of one row to another, solving a row for
 * one of its symbols, and replacing a symbol by the row solved for it. A pivot needs the last two,
 * and substitute() rests on insert(), which picks one of three merge routines by the rows'
 * lengths. Each routine keeps the cells sorted by id, drops sums near zero and keeps a mask bit
 * set for every symbol present, since the binary searches and mayContain() depend on that.
 */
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
    // A clear bit proves absence and saves the search; a set bit proves nothing, as ids 3 and 67
    // share one.
    if (!mayContain(symbol)) return 0.0;
    const auto it = std::lower_bound(cells_.begin(), cells_.end(), symbol, lessById);
    return it != cells_.end() && it->first == symbol ? it->second : 0.0;
}

double Row::scale() const noexcept {
    double scale = 1.0;
    for (const auto& [symbol, c] : cells_)
        scale = std::max(scale, c < 0.0 ? -c : c);
    return scale;
}

double Row::add(double value) noexcept {
    return constant_ += value;
}

bool Row::insert(Symbol symbol, double coefficient) {
    const auto it = std::lower_bound(cells_.begin(), cells_.end(), symbol, lessById);
    if (it != cells_.end() && it->first == symbol) {
        it->second += coefficient;
        // The mask bit stays set, because another symbol in the row may share it.
        if (nearZero(it->second)) cells_.erase(it);
        return false;
    }
    if (nearZero(coefficient)) return false;
    cells_.insert(it, Cell{symbol, coefficient});
    mask_ |= bit(symbol);
    return true;
}

// By length, 4 cells into 20 go in place, 20 cells into 4 are adopted, and 10 into 12 are merged.
void Row::insert(const Row& row, double coefficient, Changes* changes) {
    constant_ += row.constant_ * coefficient;
    // A short row added to a long one (a view's own row into the chain of rows above it) goes in
    // cell by cell: a few searches and shifts instead of copying every cell of the long row.
    if (row.cells_.size() <= inPlaceLimit && row.cells_.size() * 2 <= cells_.size())
        insertInPlace(row, coefficient, changes);
    else if (cells_.size() <= inPlaceLimit && cells_.size() * 2 <= row.cells_.size())
        adoptScaled(row, coefficient, changes);
    else
        merge(row, coefficient, changes);
}

void Row::adoptScaled(const Row& row, double coefficient, Changes* changes) {
    // The other way round: a short row (a new constraint's own few cells) takes a scaled copy of
    // the long one and puts its own cells back in place, so the long row is copied as a block.
    thread_local std::vector<Cell> own;
    // The row's own cells must be saved before the next line overwrites them.
    own.assign(cells_.begin(), cells_.end());
    cells_.assign(row.cells_.begin(), row.cells_.end());
    if (coefficient == -1.0) {
        // The common case (a variable on the other side of the relation): no cell can cancel.
        for (auto& cell : cells_)
            cell.second = -cell.second;
    } else if (coefficient != 1.0) {
        std::size_t kept = 0;
        // Compacts in place: `kept` never passes the cell being read, so no unread cell is
        // overwritten.
        for (const auto& [symbol, c] : cells_) {
            const double scaled = c * coefficient;
            if (!nearZero(scaled)) cells_[kept++] = Cell{symbol, scaled};
        }
        cells_.resize(kept);
    }
    // Bits of cells just dropped may stay set, which the mask allows.
    mask_ |= row.mask_;
    auto from = cells_.begin();
    for (const auto& [symbol, c] : own) {
        const auto it = std::lower_bound(from, cells_.end(), symbol, lessById);
        if (it != cells_.end() && it->first == symbol) {
            it->second += c;
            // Erasing or inserting invalidates iterators, so `from` is taken from what the call
            // returns.
            from = nearZero(it->second) ? cells_.erase(it) : it + 1;
            continue;
        }
        from = cells_.insert(it, Cell{symbol, c}) + 1;
    }
    if (changes) noteChanges(own, *changes);
}

// Walks both sorted lists together. With {2, 5} before and {2, 7, 9} now, 5 is lost and 7 and 9
// are gained.
void Row::noteChanges(const std::vector<Cell>& before, Changes& changes) const {
    auto was = before.begin();
    for (const auto& [symbol, c] : cells_) {
        for (; was != before.end() && was->first < symbol; ++was)
            changes.lost.push_back(was->first);
        if (was != before.end() && was->first == symbol)
            ++was;
        else
            changes.gained.push_back(symbol);
    }
    for (; was != before.end(); ++was)
        changes.lost.push_back(was->first);
}

void Row::insertInPlace(const Row& row, double coefficient, Changes* changes) {
    // Both rows are sorted, so each search starts where the one before ended.
    auto from = cells_.begin();
    for (const auto& [symbol, c] : row.cells_) {
        const double added = c * coefficient;
        const auto it = std::lower_bound(from, cells_.end(), symbol, lessById);
        if (it != cells_.end() && it->first == symbol) {
            it->second += added;
            if (!nearZero(it->second)) {
                from = it + 1;
                continue;
            }
            from = cells_.erase(it);
            if (changes) changes->lost.push_back(symbol);
            continue;
        }
        // Nothing was there and nothing is stored, so no change is reported.
        if (nearZero(added)) {
            from = it;
            continue;
        }
        from = cells_.insert(it, Cell{symbol, added}) + 1;
        mask_ |= bit(symbol);
        if (changes) changes->gained.push_back(symbol);
    }
}

void Row::merge(const Row& row, double coefficient, Changes* changes) {
    // Merging into a reused buffer and swapping keeps pivots free of allocations once the
    // buffers have grown to the tableau's row sizes.
    thread_local std::vector<Cell> merged;
    // Sized for two rows with no symbol in common, so `out` can write without bounds checks.
    merged.resize(cells_.size() + row.cells_.size());
    Cell* out = merged.data();
    const Cell* a = cells_.data();
    const Cell* const aEnd = a + cells_.size();
    const Cell* b = row.cells_.data();
    const Cell* const bEnd = b + row.cells_.size();
    // Rebuilt from the cells kept, so stale bits disappear here, unlike in the other two routines.
    std::uint64_t mask = 0;
    while (a != aEnd && b != bEnd) {
        if (a->first < b->first) {
            mask |= bit(a->first);
            *out++ = *a++;
            continue;
        }
        if (b->first < a->first) {
            const double added = b->second * coefficient;
            if (!nearZero(added)) {
                mask |= bit(b->first);
                *out++ = Cell{b->first, added};
                if (changes) changes->gained.push_back(b->first);
            }
            ++b;
            continue;
        }
        // For example, 2 + 4 * -0.5 cancels to 0, so the symbol is dropped and reported as lost.
        const double sum = a->second + b->second * coefficient;
        if (!nearZero(sum)) {
            mask |= bit(a->first);
            *out++ = Cell{a->first, sum};
        } else if (changes) {
            changes->lost.push_back(a->first);
        }
        ++a;
        ++b;
    }
    for (; a != aEnd; ++a) {
        mask |= bit(a->first);
        *out++ = *a;
    }
    for (; b != bEnd; ++b) {
        const double added = b->second * coefficient;
        if (nearZero(added)) continue;
        mask |= bit(b->first);
        *out++ = Cell{b->first, added};
        if (changes) changes->gained.push_back(b->first);
    }
    merged.resize(static_cast<std::size_t>(out - merged.data()));
    // The old cells become the scratch buffer of the next merge, capacity included.
    cells_.swap(merged);
    mask_ = mask;
}

void Row::remove(Symbol symbol) noexcept {
    if (!mayContain(symbol)) return;
    const auto it = find(symbol);
    if (it != cells_.end()) cells_.erase(it);
}

// Valid for an unsolved row, where negating `0 = ...` changes nothing; a solved row would come to
// mean something else.
void Row::reverseSign() noexcept {
    constant_ = -constant_;
    for (auto& cell : cells_)
        cell.second = -cell.second;
}

// Dividing by the negated coefficient moves the symbol to the left: `0 = 10 + 2x - y` has the
// factor -0.5 and becomes `x = -5 + 0.5y`.
void Row::solveFor(Symbol symbol) {
    const auto it = find(symbol);
    assert(it != cells_.end() && "solving a row for a symbol it does not contain");
    const double coefficient = -1.0 / it->second;
    cells_.erase(it);
    constant_ *= coefficient;
    for (auto& cell : cells_)
        cell.second *= coefficient;
}

// Moving `lhs` over with -1 first makes the row unsolved again: `b = 6 - 2s` turns into `0 = 6 -
// 2s - b`, then `s = 3 - 0.5b`.
void Row::solveFor(Symbol lhs, Symbol rhs) {
    insert(lhs, -1.0);
    solveFor(rhs);
}

bool Row::substitute(Symbol symbol, const Row& row, Changes* changes) {
    if (!mayContain(symbol)) return false;
    const auto it = find(symbol);
    if (it == cells_.end()) return false;
    const double coefficient = it->second;
    // The cell goes before the insertion, so that only the replacement counts: `4 + 3x` with `x =
    // 1 + 2y` becomes `7 + 6y`. `row` must not mention `symbol` itself, or the insertion would
    // bring it back.
    cells_.erase(it);
    insert(row, coefficient, changes);
    return true;
}

} // namespace Layout::detail
