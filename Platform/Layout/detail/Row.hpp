#pragma once
// A Row is one linear equation of the tableau. Unsolved, it reads `0 = constant + sum(c_i * s_i)`;
// once solved for its basic symbol b it reads `b = constant + sum(c_i * s_i)`, with b no longer
// among the cells. Cells are kept sorted by symbol id, which makes merging rows linear and the
// choice of entering symbols deterministic (lowest id first, which also prevents cycling). A
// 64-bit summary of the ids present lets the solver skip, in one test, the many rows a pivot does
// not touch; it may claim a symbol that has left, never miss one that is there.

#include "Layout/detail/Symbol.hpp"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Layout::detail {

class Row {
public:
    using Cell = std::pair<Symbol, double>;
    // The symbols a merge added to the row and the ones it cancelled out of it.
    struct Changes {
        std::vector<Symbol> gained;
        std::vector<Symbol> lost;
        void clear() noexcept {
            gained.clear();
            lost.clear();
        }
    };

    Row() = default;
    explicit Row(double constant) : constant_(constant) {}

    [[nodiscard]] double constant() const noexcept { return constant_; }
    [[nodiscard]] const std::vector<Cell>& cells() const noexcept { return cells_; }
    [[nodiscard]] double coefficientFor(Symbol symbol) const noexcept;
    // The largest coefficient by magnitude, at least 1: the scale of rounding noise.
    [[nodiscard]] double scale() const noexcept;
    // False when the row certainly does not mention `symbol`.
    [[nodiscard]] bool mayContain(Symbol symbol) const noexcept {
        return (mask_ & bit(symbol)) != 0;
    }

    // Makes the row `0 = constant`, keeping its buffer.
    void reset(double constant) noexcept {
        cells_.clear();
        constant_ = constant;
        mask_ = 0;
    }
    // Adds `value` to the constant and returns the new constant.
    double add(double value) noexcept;
    // Adds `coefficient * symbol`; a coefficient that sums to about zero removes the cell. Returns
    // whether the row gained a cell.
    bool insert(Symbol symbol, double coefficient = 1.0);
    // Adds `coefficient * row` (its constant and each of its cells); the symbols the row gains
    // and loses are appended to `changes`, if given.
    void insert(const Row& row, double coefficient = 1.0, Changes* changes = nullptr);
    void remove(Symbol symbol) noexcept;
    void reverseSign() noexcept;
    // Rewrites `0 = ... + c*symbol + ...` as `symbol = ...`; `symbol` must be in the row.
    void solveFor(Symbol symbol);
    // For a row solved for `lhs`, makes it a row solved for `rhs` instead (`lhs` joins the cells).
    void solveFor(Symbol lhs, Symbol rhs);
    // Replaces `symbol` by the right-hand side of `row`; returns whether the symbol was present.
    // The symbols the row gains and loses besides `symbol` are appended to `changes`, if given.
    bool substitute(Symbol symbol, const Row& row, Changes* changes = nullptr);

private:
    [[nodiscard]] static std::uint64_t bit(Symbol symbol) noexcept {
        return std::uint64_t{1} << (symbol.id & 63u);
    }
    std::vector<Cell>::iterator find(Symbol symbol) noexcept;
    void insertInPlace(const Row& row, double coefficient, Changes* changes);
    void adoptScaled(const Row& row, double coefficient, Changes* changes);
    void merge(const Row& row, double coefficient, Changes* changes);
    // Appends to `changes` the symbols the row gained and lost since it held `before`.
    void noteChanges(const std::vector<Cell>& before, Changes& changes) const;

    // Rows up to this many cells are added to a row twice their length or more in place (and
    // take in such a row as a block).
    static constexpr std::size_t inPlaceLimit = 16;

    std::vector<Cell> cells_;
    double constant_ = 0.0;
    std::uint64_t mask_ = 0;
};

// Tableau arithmetic treats anything this small as zero.
[[nodiscard]] inline bool nearZero(double value) noexcept {
    constexpr double eps = 1.0e-8;
    return value < 0.0 ? -value < eps : value < eps;
}

} // namespace Layout::detail
