#include "UIKit/NSRange.hpp"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const NSRange& range) {
    return out << "{" << range.location << ", " << range.length << "}";
}

namespace {

// Bytes of the UTF-8 sequence that starts with `lead`; 1 for a stray byte.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The byte offset of UTF-16 position `position`, or nothing when it falls inside a character.
std::optional<std::size_t> offsetOf(std::size_t position, std::string_view text) {
    std::size_t units = 0;
    std::size_t byte = 0;
    while (units < position) {
        if (byte >= text.size()) return std::nullopt;
        const auto length = sequenceLength(static_cast<unsigned char>(text[byte]));
        const std::size_t width = length == 4 ? 2 : 1;
        if (units + width > position) return std::nullopt;
        units += width;
        byte = std::min(text.size(), byte + length);
    }
    return byte;
}

} // namespace

std::optional<std::pair<std::size_t, std::size_t>> byteRange(NSRange range, std::string_view text) {
    if (range.location == NSNotFound) return std::nullopt;
    const auto first = offsetOf(range.location, text);
    const auto last = offsetOf(range.upperBound(), text);
    if (!first || !last) return std::nullopt;
    return std::pair{*first, *last};
}
