#pragma once
// Texts as the user sees them: counted in extended grapheme clusters (an emoji with its
// modifiers, a letter with its combining marks, a flag are one character each), and lower-cased
// by the Unicode rules of no particular language.

#include <cstddef>
#include <string>
#include <string_view>

namespace Foundation {

[[nodiscard]] std::size_t characterCount(std::string_view text);
[[nodiscard]] std::string lowercased(std::string_view text);
// Whether the bytes are well-formed UTF-8.
[[nodiscard]] bool isValidUTF8(std::string_view bytes);

} // namespace Foundation
