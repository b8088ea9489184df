#pragma once
// The rows of the solver's tableau, indexed both ways: by basic symbol, and by the symbols each
// row mentions (its columns), so that a substitution or a ratio test visits only the rows that
// hold the symbol instead of every row. Owned by SolverImpl; single-threaded.
//
// Rows live in slots that keep their place when a pivot renames their basic symbol, so a pivot
// touches the column index only for the two symbols that swap. A column lists the slots that
// may mention its symbol: a slot stays listed after its row drops the symbol (or after the slot
// is freed and reused), which keeps merges free of searches in the list. Each column also counts
// the rows that do mention it; once its dead entries reach about three times that count, the list
// is compacted, so a scan over a column touches little more than the rows that hold the symbol.

#include "Layout/detail/Row.hpp"
#include "Layout/detail/Symbol.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Layout::detail {

class Tableau {
public:
    using Slot = std::uint32_t;

    [[nodiscard]] std::size_t size() const noexcept { return basicCount_; }
    [[nodiscard]] bool contains(Symbol basic) const noexcept { return slotOf(basic) != noSlot; }
    // The row solved for `basic`, or null when `basic` is parametric.
    [[nodiscard]] const Row* find(Symbol basic) const noexcept;

    // Adds `row` solved for `basic`, which must not be basic already.
    void insert(Symbol basic, Row row);
    // Removes the row of `basic` and returns it; `basic` must be basic.
    [[nodiscard]] Row take(Symbol basic);
    // An empty row with `constant`, reusing the buffer of a row the tableau let go of.
    [[nodiscard]] Row makeRow(double constant);
    // Drops the row of `basic` if there is one; returns whether there was.
    bool erase(Symbol basic);
    // Adds `delta` to the constant of the row of `basic` and returns the new constant.
    double addToConstant(Symbol basic, double delta);

    // The slots of the rows that mention `symbol`, each once; valid until the tableau changes.
    [[nodiscard]] std::span<const Slot> rowsWith(Symbol symbol);
    // How many rows mention `symbol`.
    [[nodiscard]] std::size_t uses(Symbol symbol) const noexcept {
        return symbol.id < columns_.size() ? columns_[symbol.id].live : 0;
    }
    // The same without compacting first: a superset, at most about four times as long, that may
    // name a slot twice, or a slot whose row no longer mentions `symbol` (or a free slot, whose
    // basic symbol is invalid). For readers that look at the coefficient anyway and do not mind
    // a repeat.
    [[nodiscard]] std::span<const Slot> mayHave(Symbol symbol) const noexcept {
        if (symbol.id >= columns_.size()) return {};
        return columns_[symbol.id].slots;
    }
    [[nodiscard]] Symbol basicAt(Slot slot) const noexcept { return basics_[slot]; }
    [[nodiscard]] const Row& rowAt(Slot slot) const noexcept { return rows_[slot]; }
    [[nodiscard]] Row& rowAt(Slot slot) noexcept { return rows_[slot]; }

    // Replaces `symbol` by `row` in every row that mentions it. Basic symbols of restricted rows
    // whose constant turned negative are appended to `infeasible`.
    void substitute(Symbol symbol, const Row& row, std::vector<Symbol>& infeasible);
    // Makes `entering` (in the row of `leaving`) basic in its place and substitutes it in every
    // other row; returns the new row. Infeasible rows as for substitute().
    const Row& pivot(Symbol leaving, Symbol entering, std::vector<Symbol>& infeasible);
    // Removes `symbol` from every row (a symbol known to be zero).
    void removeSymbol(Symbol symbol);

    // Empties the tableau. Its buffers (rows' cells, columns) are kept for the rows and symbols
    // of the next build: ids start over, so a new tableau of about the same size fills them
    // without allocating.
    void clear() noexcept;

private:
    static constexpr Slot noSlot = ~Slot{0};
    [[nodiscard]] Slot slotOf(Symbol basic) const noexcept {
        return basic.id < slotOf_.size() ? slotOf_[basic.id] : noSlot;
    }
    void setSlotOf(Symbol basic, Slot slot);
    static constexpr std::size_t initialColumnCapacity = 8;
    struct Column {
        std::vector<Slot> slots;
        // The rows that mention the symbol: the live entries among `slots`.
        std::size_t live = 0;
    };
    // Makes room in the column table for ids up to `symbol`'s.
    void reserveColumn(Symbol symbol);
    // Records that the row in `slot` gained `symbol` (the column table must have room for it).
    // A row's every cell passes through here, so the common case (room in the column, and no
    // need to compact) stays a few instructions inside the caller's loop.
    [[gnu::always_inline]] void index(Symbol symbol, Slot slot) {
        Column& column = columns_[symbol.id];
        const std::size_t size = column.slots.size();
        if (size < column.slots.capacity() && size < 4 * column.live + 16) [[likely]] {
            column.slots.push_back(slot);
            ++column.live;
            return;
        }
        indexGrowing(symbol, column, slot);
    }
    // index() where the column must grow or be compacted first.
    [[gnu::noinline]] void indexGrowing(Symbol symbol, Column& column, Slot slot);
    // Records the symbols the row in `slot` gained and lost, as `changes` lists them.
    void record(const Row::Changes& changes, Slot slot);
    void unindex(Symbol symbol) noexcept { --columns_[symbol.id].live; }
    // Drops repeated slots and the slots that no longer mention `symbol`.
    void compact(Symbol symbol, Column& column);
    [[nodiscard]] bool mentions(Slot slot, Symbol symbol) const noexcept {
        return basics_[slot].isValid() && rows_[slot].coefficientFor(symbol) != 0.0;
    }

    std::vector<Row> rows_;
    // The basic symbol of each slot; invalid for a free slot.
    std::vector<Symbol> basics_;
    std::vector<Slot> freeSlots_;
    // The slot of each basic symbol, indexed by symbol id (noSlot for a parametric one).
    std::vector<Slot> slotOf_;
    std::size_t basicCount_ = 0;
    // Emptied rows whose buffers makeRow() hands out again.
    std::vector<Row> spareRows_;
    // Indexed by symbol id: ids are dense, and a flat table keeps the index updates of a merge
    // (one per cell a row gains) free of hashing. An emptied column gives back its memory.
    std::vector<Column> columns_;
    std::vector<Slot> scratch_;
    // Per slot, the read that last listed it, so that rowsWith() lists each slot once.
    std::vector<std::uint64_t> seen_;
    std::uint64_t reads_ = 0;
    Row::Changes changes_;
};

} // namespace Layout::detail
