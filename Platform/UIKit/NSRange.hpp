#pragma once
// A range of text positions: a start and a length, both counted in UTF-16 code units, as attributed
// strings and text searches count them. Value type.

#include <algorithm>
#include <cstddef>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

struct NSRange {
    std::size_t location = 0;
    std::size_t length = 0;

    [[nodiscard]] std::size_t upperBound() const { return location + length; }
    [[nodiscard]] bool contains(std::size_t position) const {
        return position >= location && position < upperBound();
    }
    // The positions both ranges hold; nothing when they share none.
    [[nodiscard]] std::optional<NSRange> intersection(const NSRange& other) const {
        const std::size_t lower = std::max(location, other.location);
        const std::size_t upper = std::min(upperBound(), other.upperBound());
        if (lower >= upper) return std::nullopt;
        return NSRange{lower, upper - lower};
    }

    bool operator==(const NSRange&) const = default;
};

// The location of a search that found nothing.
inline constexpr std::size_t NSNotFound = std::numeric_limits<std::ptrdiff_t>::max();

std::ostream& operator<<(std::ostream& out, const NSRange& range);

// The byte offsets [first, second) in the UTF-8 `text` of a UTF-16 `range` (`Range(_:in:)`);
// nothing when the range runs past the end, starts at NSNotFound, or cuts a character (an edge
// between the two halves of a surrogate pair).
[[nodiscard]] std::optional<std::pair<std::size_t, std::size_t>> byteRange(NSRange range,
                                                                           std::string_view text);
