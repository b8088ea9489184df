/*
 * Stores each basic symbol's row in a slot and keeps, for each symbol, a column listing the slots
 * whose rows mention it, so a pivot visits those rows instead of the whole tableau. Columns are
 * kept lazily: losing a mention lowers the column's live count but leaves its entry behind, and
 * the stale entries are dropped when the column is read or has grown too long. A row must
 * therefore sit in its slot before its symbols are indexed, since compaction checks entries
 * against the rows.
 */
#include "Layout/detail/Tableau.hpp"

#include <cassert>
#include <utility>

namespace Layout::detail {

const Row* Tableau::find(Symbol basic) const noexcept {
    const Slot slot = slotOf(basic);
    return slot == noSlot ? nullptr : &rows_[slot];
}

void Tableau::setSlotOf(Symbol basic, Slot slot) {
    // Growing by half beyond the id keeps resizes rare as ids climb: id 40 gives 40 + 20 + 16 = 76
    // entries.
    if (basic.id >= slotOf_.size()) slotOf_.resize(basic.id + basic.id / 2 + 16, noSlot);
    slotOf_[basic.id] = slot;
}

// Reuses a row emptied by clear() when there is one, so that its buffer serves again.
Row Tableau::makeRow(double constant) {
    if (spareRows_.empty()) return Row(constant);
    Row row = std::move(spareRows_.back());
    spareRows_.pop_back();
    row.reset(constant);
    return row;
}

void Tableau::insert(Symbol basic, Row row) {
    Slot slot = 0;
    if (freeSlots_.empty()) {
        slot = static_cast<Slot>(rows_.size());
        rows_.push_back(std::move(row));
        basics_.push_back(basic);
        seen_.push_back(0);
    } else {
        // Columns may still list this slot for its previous row; compact() drops such entries, or
        // merges them if the new row mentions the same symbol.
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        rows_[slot] = std::move(row);
        basics_[slot] = basic;
    }
    assert(!contains(basic) && "a symbol is basic in two rows");
    setSlotOf(basic, slot);
    ++basicCount_;
    const auto& cells = rows_[slot].cells();
    if (cells.empty()) return;
    // Cells are in id order, so the last has the highest id.
    reserveColumn(cells.back().first);
    for (const auto& [symbol, coefficient] : cells)
        index(symbol, slot);
}

// The row moves out to the caller, and its slot becomes free with an invalid basic symbol, which
// is how substitute() recognises it.
Row Tableau::take(Symbol basic) {
    const Slot slot = slotOf(basic);
    assert(slot != noSlot && "taking the row of a parametric symbol");
    slotOf_[basic.id] = noSlot;
    --basicCount_;
    basics_[slot] = Symbol{};
    freeSlots_.push_back(slot);
    for (const auto& [symbol, coefficient] : rows_[slot].cells())
        unindex(symbol);
    return std::exchange(rows_[slot], Row{});
}

bool Tableau::erase(Symbol basic) {
    if (!contains(basic)) return false;
    (void)take(basic);
    return true;
}

double Tableau::addToConstant(Symbol basic, double delta) {
    const Slot slot = slotOf(basic);
    assert(slot != noSlot && "moving the constant of a parametric symbol");
    return rows_[slot].add(delta);
}

void Tableau::reserveColumn(Symbol symbol) {
    if (symbol.id >= columns_.size()) columns_.resize(symbol.id + symbol.id / 2 + 16);
}

void Tableau::indexGrowing(Symbol symbol, Column& column, Slot slot) {
    // Most columns stay short; starting at a few entries saves their first regrowths.
    if (column.slots.capacity() == 0) column.slots.reserve(initialColumnCapacity);
    column.slots.push_back(slot);
    ++column.live;
    // Bounds the stale entries of a column that is written but seldom read: with 1 live row, the
    // 21st entry triggers compaction.
    if (column.slots.size() > 4 * column.live + 16) compact(symbol, column);
}

void Tableau::record(const Row::Changes& changes, Slot slot) {
    for (const Symbol lost : changes.lost)
        unindex(lost);
    for (const Symbol gained : changes.gained) {
        reserveColumn(gained);
        index(gained, slot);
    }
}

// Filters in place, keeping one entry per row that still mentions the symbol. A row that lost and
// regained it is listed twice, so slots 3, 5, 3 become 3, 5.
void Tableau::compact(Symbol symbol, Column& column) {
    // A fresh stamp per pass spares clearing seen_ each time.
    ++reads_;
    std::size_t kept = 0;
    for (const Slot slot : column.slots) {
        if (seen_[slot] == reads_ || !mentions(slot, symbol)) continue;
        seen_[slot] = reads_;
        column.slots[kept++] = slot;
    }
    assert(kept == column.live && "a column counts rows that do not mention its symbol");
    column.slots.resize(kept);
    if (column.slots.empty()) std::vector<Slot>().swap(column.slots);
}

std::span<const Tableau::Slot> Tableau::rowsWith(Symbol symbol) {
    if (symbol.id >= columns_.size()) return {};
    Column& column = columns_[symbol.id];
    // Each live row has at least one entry, so equal counts mean there are no stale or duplicate
    // ones.
    if (column.slots.size() != column.live) compact(symbol, column);
    return column.slots;
}

void Tableau::substitute(Symbol symbol, const Row& row, std::vector<Symbol>& infeasible) {
    if (symbol.id >= columns_.size()) return;
    // Afterwards no row mentions the symbol, so its column empties as a whole. The column's
    // buffer and the scratch one trade places, so substitutions allocate nothing.
    std::vector<Slot> slots;
    slots.swap(scratch_);
    slots.swap(columns_[symbol.id].slots);
    columns_[symbol.id].live = 0;
    // The list may hold stale slots, so it is not compacted first: freed slots have no valid basic
    // symbol, and a row without the symbol is skipped. record() may resize columns_, which is
    // harmless as the list is held locally.
    for (const Slot slot : slots) {
        const Symbol basic = basics_[slot];
        if (!basic.isValid()) continue;
        changes_.clear();
        if (!rows_[slot].substitute(symbol, row, &changes_)) continue;
        record(changes_, slot);
        if (!basic.isExternal() && rows_[slot].constant() < 0.0) infeasible.push_back(basic);
    }
    slots.clear();
    scratch_.swap(slots);
}

// The row keeps its slot and only its basic symbol changes, so basicCount_ stays as it is.
const Row& Tableau::pivot(Symbol leaving, Symbol entering, std::vector<Symbol>& infeasible) {
    const Slot slot = slotOf(leaving);
    assert(slot != noSlot && "pivoting on a parametric symbol");
    slotOf_[leaving.id] = noSlot;
    rows_[slot].solveFor(leaving, entering);
    reserveColumn(leaving);
    index(leaving, slot);
    basics_[slot] = entering;
    setSlotOf(entering, slot);
    // The slot's row no longer mentions `entering`, so substitution skips it; rows_ does not
    // grow during the call, so the reference stays valid.
    substitute(entering, rows_[slot], infeasible);
    return rows_[slot];
}

void Tableau::removeSymbol(Symbol symbol) {
    // Removing cells leaves the columns alone, so the span stays valid through the loop; the
    // column is dropped only afterwards.
    for (const Slot slot : rowsWith(symbol))
        rows_[slot].remove(symbol);
    if (symbol.id < columns_.size()) columns_[symbol.id] = Column{};
}

void Tableau::clear() noexcept {
    // The larger set of emptied rows is kept (without allocating, as befits a reset).
    for (Row& row : rows_)
        row.reset(0.0);
    if (spareRows_.size() < rows_.size()) spareRows_.swap(rows_);
    rows_.clear();
    basics_.clear();
    freeSlots_.clear();
    slotOf_.clear();
    basicCount_ = 0;
    for (Column& column : columns_) {
        column.slots.clear();
        column.live = 0;
    }
    scratch_.clear();
    // Stamps and counter restart together: new slots start at 0 and the first pass uses 1, so no
    // old stamp can make compact() discard a live entry.
    seen_.clear();
    reads_ = 0;
}

} // namespace Layout::detail
