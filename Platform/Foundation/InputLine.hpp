#pragma once
// Reading outside input a line at a time without holding more of it than a line may hold, and
// naming what it held in a message that survives being passed as a C string. Shared by the
// program's readers of files and streams (an RR series, a driver script), so that input without
// an end (a device such as /dev/zero, a file of one endless line) is refused once it passes the
// bound instead of growing in memory.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Foundation {

// The longest line a reader holds (bytes): a series of every interval of a long measurement on one
// line, or any script's step, stays far below it.
inline constexpr std::size_t maximumInputLine = 1 << 20;

enum class InputLine {
    line,    // `text` holds the next line, without its break
    end,     // nothing more to read
    tooLong, // the line is longer than the limit; `text` holds its first `limit` bytes
};

// The next line of `input` into `text`; the last line needs no break. Reads no further than
// `limit` bytes into a line.
[[nodiscard]] InputLine readInputLine(std::istream& input, std::string& text,
                                      std::size_t limit = maximumInputLine);

// `text` with each NUL byte written as \x00: an exception's message quoting input keeps its whole
// length when read back through what(), which stops at the first NUL.
[[nodiscard]] std::string nulsShown(std::string_view text);

} // namespace Foundation
