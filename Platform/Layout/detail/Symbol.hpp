#pragma once
// A Symbol is one column of the solver's tableau. External symbols stand for the caller's
// variables; slack symbols turn inequalities into equalities; error symbols measure how far a
// non-required constraint is violated and carry its strength in the objective; dummy symbols mark
// required equalities (they never enter the basis, so they stay 0).

#include <cstdint>
#include <functional>

namespace Layout::detail {

struct Symbol {
    enum class Type : std::uint8_t { invalid, external, slack, error, dummy };

    // Packed into one word, so that a row's cell (a symbol and its coefficient) takes 16 bytes:
    // a tall screen's tableau holds hundreds of thousands of cells. 56 bits of ids outlast any
    // solver's lifetime of additions.
    std::uint64_t id : 56 = 0;
    Type type : 8 = Type::invalid;

    [[nodiscard]] bool isValid() const noexcept { return type != Type::invalid; }
    [[nodiscard]] bool isExternal() const noexcept { return type == Type::external; }
    [[nodiscard]] bool isDummy() const noexcept { return type == Type::dummy; }
    // Slack and error symbols are restricted to be non-negative and may leave the basis freely.
    [[nodiscard]] bool isPivotable() const noexcept {
        return type == Type::slack || type == Type::error;
    }
    bool operator==(const Symbol& other) const noexcept { return id == other.id; }
    bool operator<(const Symbol& other) const noexcept { return id < other.id; }
};

struct SymbolHash {
    std::size_t operator()(const Symbol& s) const noexcept {
        return std::hash<std::uint64_t>()(s.id);
    }
};

} // namespace Layout::detail
