#pragma once
// Regular expressions in the ICU syntax (the platform's), over UTF-8 texts. Positions and lengths
// are counted in UTF-16 code units, as the platform's text ranges are. `\w` and the other classes
// are Unicode-aware. Immutable once made; safe to share between threads.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Foundation {

// One match: the whole match first, then one range per capture group (a group that took part in
// no match has location `notFound`).
struct NSTextCheckingResult {
    struct Range {
        std::size_t location = 0;
        std::size_t length = 0;
        bool operator==(const Range&) const = default;
    };
    static constexpr std::size_t notFound = static_cast<std::size_t>(-1) >> 1;

    std::vector<Range> ranges;

    [[nodiscard]] Range range() const { return ranges.front(); }
    [[nodiscard]] std::size_t numberOfRanges() const { return ranges.size(); }
    [[nodiscard]] Range range(std::size_t at) const { return ranges.at(at); }
};

class NSRegularExpression {
public:
    // Thrown when a pattern does not compile; what() is the error's description.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Throws Error for a pattern ICU cannot read.
    explicit NSRegularExpression(const std::string& pattern);
    ~NSRegularExpression();
    NSRegularExpression(const NSRegularExpression&) = delete;
    NSRegularExpression& operator=(const NSRegularExpression&) = delete;

    [[nodiscard]] const std::string& pattern() const { return pattern_; }

    // Every non-overlapping match in `text`, in order.
    [[nodiscard]] std::vector<NSTextCheckingResult> matches(const std::string& text) const;
    [[nodiscard]] std::size_t numberOfMatches(const std::string& text) const;
    // Whether the whole text is one match.
    [[nodiscard]] bool matchesWhole(const std::string& text) const;
    // `text` with every match replaced by `with` (taken literally).
    [[nodiscard]] std::string replacingMatches(const std::string& text, const std::string& with) const;

private:
    struct Compiled;
    std::string pattern_;
    std::unique_ptr<Compiled> compiled_;
};

// The text covered by a UTF-16 range of `text`; empty when the range does not map onto it.
[[nodiscard]] std::string substring(const std::string& text, NSTextCheckingResult::Range range);

} // namespace Foundation
