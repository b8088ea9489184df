#pragma once
// Regular-expression helpers for texts (ECMAScript syntax over UTF-8). Ranges are counted in UTF-16
// code units, start and end. Compiled patterns are kept in one table of the process, filled on the
// first successful use of each pattern and never emptied; the table is for the main thread.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A half-open range of UTF-16 code units.
using UTF16Range = std::pair<std::int64_t, std::int64_t>;

struct RegexMatch {
    std::string text;
    UTF16Range range;

    bool operator==(const RegexMatch&) const = default;
};

// The first match of `regex` anchored at the start of `text`; nothing for no match or a pattern
// that does not compile.
[[nodiscard]] std::optional<RegexMatch> match(const std::string& text, const std::string& regex);
// A pattern that does not compile; what() describes the fault.
class RegexError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every non-overlapping match of `regex` anywhere in `text`, in order (an empty match moves the
// search on by one character). Throws RegexError when the pattern does not compile.
[[nodiscard]] std::vector<RegexMatch> matches(const std::string& text, const std::string& regex);
// Whether the whole text matches the pattern; false for a pattern that does not compile.
[[nodiscard]] bool isMatch(const std::string& text, const std::string& to);
// The texts the ranges cover, in order; a range that does not map onto the text is skipped.
[[nodiscard]] std::vector<std::string> substrings(const std::string& text,
                                                  const std::vector<UTF16Range>& of);
