#pragma once
// Counting a UTF-8 text as the user sees it: extended grapheme clusters (an emoji with its
// modifiers, a letter with its combining marks, a flag are one character each).

#include <cstddef>
#include <string_view>

namespace Foundation {

[[nodiscard]] std::size_t characterCount(std::string_view text);

} // namespace Foundation
