/*
 * Makes arbitrary bytes well-formed UTF-8 and counts such text in UTF-16 units. validUTF8 checks
 * each sequence in full, while the two counting functions read only lead bytes, so they need text
 * that is already valid.
 */
#include "UIKit/detail/TextUTF16.hpp"

#include <algorithm>
#include <cstdint>

namespace detail {
namespace {

// Length of the well-formed sequence at `i`, or 0 (overlong forms, surrogates and values past
// U+10FFFF are not well-formed).
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte's range is narrowed where a lead byte could start a bad form: E0 80
        // would be overlong, ED A0 would begin a surrogate, F0 80 would be overlong and F4 90
        // would pass U+10FFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

} // namespace

std::string validUTF8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceLength(text, i);
        if (length == 0) {
            result += "\xEF\xBF\xBD";
            // Only one byte is skipped, so the following bytes are tested afresh: E2 82 41 gives
            // two U+FFFD and then "A".
            ++i;
            continue;
        }
        result.append(text.substr(i, length));
        i += length;
    }
    return result;
}

std::vector<std::size_t> utf16ByteOffsets(std::string_view text) {
    std::vector<std::size_t> offsets;
    offsets.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        offsets.push_back(i);
        // A four-byte character takes two units, so its offset appears twice: "a€😀" gives 0, 1, 4,
        // 4, 8.
        if (length == 4) offsets.push_back(i);
        i += length;
    }
    offsets.push_back(text.size());
    return offsets;
}

std::size_t utf16Length(std::string_view text, std::size_t byteOffset) {
    std::size_t units = 0;
    const std::size_t end = std::min(byteOffset, text.size());
    for (std::size_t i = 0; i < end;) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A character counts whole once its first byte lies before the end, so an offset inside a
        // four-byte character still adds 2.
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}

} // namespace detail
