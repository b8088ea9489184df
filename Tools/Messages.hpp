#pragma once
// The wording every command's messages share: counted nouns, and input quoted without letting it
// drive the terminal. Depends on nothing else of the program, so that the readers of outside
// input compile with it alone.

#include <cstddef>
#include <string>
#include <string_view>

namespace Tools {

// "1 measurement", "2 measurements": `count` and the noun, in its plural unless one.
[[nodiscard]] std::string counted(std::size_t count, std::string_view singular,
                                  std::string_view plural);
[[nodiscard]] std::string counted(std::size_t count, std::string_view singular);

// `text` with whatever would drive the terminal instead of showing escaped, so that quoting input
// in a message neither changes the terminal, reorders the line, nor ends the message early: C0
// controls but the line break, and DEL, as \xHH; C1 controls and the bidirectional controls as
// \uHHHH; a byte that is not part of well-formed UTF-8 as \xHH.
// Past `limit` bytes only the start is shown (cut where a character starts), then "…" and the whole
// length ("… (10485760 bytes in all)"), so that no input quoted in a message can flood the terminal.
[[nodiscard]] std::string printable(std::string_view text, std::size_t limit = 1024);

// A piece of input named in a message: `text` in double quotes, escaped as printable does, its
// start alone when it is longer than `limit` bytes ("80000000…" (10485760 bytes in all)).
[[nodiscard]] std::string quotedInput(std::string_view text, std::size_t limit = 40);

} // namespace Tools
