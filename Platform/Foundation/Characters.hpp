#pragma once
// Texts as the user sees them: counted in extended grapheme clusters (an emoji with its
// modifiers, a letter with its combining marks, a flag are one character each), and lower-cased
// upper-cased and capitalised by the Unicode rules of no particular language (a Turkish locale
// still gives "I").

#include <cstddef>
#include <string>
#include <string_view>

namespace Foundation {

[[nodiscard]] std::size_t characterCount(std::string_view text);
// The first `count` characters of the text (all of it when it has no more).
[[nodiscard]] std::string prefixCharacters(std::string_view text, std::size_t count);
[[nodiscard]] std::string lowercased(std::string_view text);
[[nodiscard]] std::string uppercased(std::string_view text);
// Each word's first letter upper-cased and its other letters lower-cased; words are separated by
// white space ("déc. 14" gives "Déc. 14").
[[nodiscard]] std::string capitalized(std::string_view text);
// The text without the white space and line breaks at either end: every character of the
// Unicode White_Space property (spaces of any width, the no-break spaces, tabs, line and
// paragraph separators, next line). Bytes that are not UTF-8 are kept.
[[nodiscard]] std::string trimmingWhitespacesAndNewlines(std::string_view text);
// Whether the bytes are well-formed UTF-8.
[[nodiscard]] bool isValidUTF8(std::string_view bytes);

} // namespace Foundation
