#pragma once
// Raw-text tables of the remote settings' enumerations: each case with the exact text it is
// decoded from. Matching is exact and case-sensitive.

#include <optional>
#include <span>
#include <string_view>
#include <utility>

template <class E> using RawValueTable = std::span<const std::pair<E, std::string_view>>;

template <class E> [[nodiscard]] std::string_view rawValueIn(RawValueTable<E> table, E value) {
    for (const auto& [item, text] : table) {
        if (item == value) return text;
    }
    return {};
}

template <class E>
[[nodiscard]] std::optional<E> caseIn(RawValueTable<E> table, std::string_view text) {
    for (const auto& [item, raw] : table) {
        if (raw == text) return item;
    }
    return std::nullopt;
}
