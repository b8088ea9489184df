#pragma once
// The place of an item in a sectioned list: its section and its item (a table calls it the row).
// A value type, ordered section first.

#include <compare>
#include <cstddef>
#include <functional>
#include <iosfwd>

struct IndexPath {
    int section = 0;
    int item = 0;

    [[nodiscard]] int row() const { return item; }
    [[nodiscard]] static IndexPath forRow(int row, int section) { return {section, row}; }

    auto operator<=>(const IndexPath&) const = default;
    bool operator==(const IndexPath&) const = default;
};

std::ostream& operator<<(std::ostream& out, const IndexPath& path);

template <> struct std::hash<IndexPath> {
    std::size_t operator()(const IndexPath& path) const noexcept {
        return std::hash<long long>{}((static_cast<long long>(path.section) << 32) ^
                                      static_cast<unsigned>(path.item));
    }
};
