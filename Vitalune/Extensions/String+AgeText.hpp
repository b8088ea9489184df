#pragma once
// The rules of an age typed into a number field: a strict decimal integer (an optional sign,
// then digits only), the typing filter that keeps the field such a number, and its rewriting
// into plain form. Pure functions; any thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The whole text as a decimal integer: an optional "+" or "-" and digits, nothing else; nothing
// for an empty text or an overflow.
[[nodiscard]] std::optional<std::int64_t> parseWholeInteger(std::string_view text);

// Whether the field may take the edit that replaces `length` characters at `location` (the
// field's text is ASCII, so characters are bytes): the result is empty, or a whole integer of at
// most `maxLength` characters. Nothing when the range does not lie in the text.
[[nodiscard]] std::optional<bool> acceptsAgeEdit(const std::string& text, std::size_t location,
                                                 std::size_t length,
                                                 const std::string& replacement,
                                                 std::size_t maxLength);

// The text as its plain integer ("007" to "7", "+5" to "5"), or the empty text when it does not
// parse.
[[nodiscard]] std::string plainWholeInteger(std::string_view text);

// Whether the text is a whole integer from `minimum` to `maximum`.
[[nodiscard]] bool isAgeInRange(std::string_view text, int minimum, int maximum);
