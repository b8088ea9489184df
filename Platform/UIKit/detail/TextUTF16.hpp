#pragma once
// UTF-8 text counted in UTF-16 code units, for the attributed-text sources of this kit.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace detail {

// The text with every byte that does not start a well-formed UTF-8 sequence replaced by U+FFFD.
[[nodiscard]] std::string validUTF8(std::string_view text);

// For valid UTF-8: the byte offset of every UTF-16 position, the end included. The second unit of a
// surrogate pair maps to the first byte of its character.
[[nodiscard]] std::vector<std::size_t> utf16ByteOffsets(std::string_view text);

// UTF-16 units of a valid UTF-8 prefix of `text` ending at `byteOffset` (clipped to the text).
[[nodiscard]] std::size_t utf16Length(std::string_view text, std::size_t byteOffset);

} // namespace detail
