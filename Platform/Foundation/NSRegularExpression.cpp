/*
 * Compiles a pattern once with ICU and runs it over UTF-8 texts, converting them to UTF-16 first.
 * matches() is the base for counting and replacing, while matchesWhole() makes its own matcher and
 * asks for a full match. The ranges handed out index the UTF-16 form, so substring() converts the
 * text again before cutting.
 */
#include "Foundation/NSRegularExpression.hpp"

#include "Foundation/detail/ICU.hpp"

#include <unicode/regex.h>

namespace Foundation {

// Keeps the ICU type out of the header; the destructor is defaulted below, where this struct is
// complete, as unique_ptr needs.
struct NSRegularExpression::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

NSRegularExpression::NSRegularExpression(const std::string& pattern)
    : pattern_(pattern), compiled_(std::make_unique<Compiled>()) {
    UParseError where{};
    UErrorCode status = U_ZERO_ERROR;
    compiled_->pattern.reset(
        icu::RegexPattern::compile(detail::unicode(pattern), 0, where, status));
    if (U_FAILURE(status) || !compiled_->pattern)
        throw Error("The value \u201c" + pattern + "\u201d is invalid (" + u_errorName(status) +
                    " at offset " + std::to_string(where.offset) + ").");
}

NSRegularExpression::~NSRegularExpression() = default;

std::vector<NSTextCheckingResult> NSRegularExpression::matches(const std::string& text) const {
    // The matcher refers to `units` without copying it, so `units` must outlive it.
    const auto units = detail::unicode(text);
    UErrorCode status = U_ZERO_ERROR;
    // A matcher of its own per call: ICU matchers keep their text and position.
    const std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(units, status));
    std::vector<NSTextCheckingResult> found;
    // On failure there may be no matcher to call, so this check comes first.
    if (U_FAILURE(status)) return found;
    const auto groups = matcher->groupCount();
    while (matcher->find(status) && U_SUCCESS(status)) {
        NSTextCheckingResult result;
        for (int32_t group = 0; group <= groups; ++group) {
            const auto start = matcher->start(group, status);
            const auto end = matcher->end(group, status);
            // ICU reports -1 for a group that took no part: `(a)|(b)` on "b" gives {0,1},
            // {notFound,0}, {0,1}.
            if (start < 0)
                result.ranges.push_back({NSTextCheckingResult::notFound, 0});
            else
                result.ranges.push_back(
                    {static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)});
        }
        found.push_back(std::move(result));
    }
    return found;
}

std::size_t NSRegularExpression::numberOfMatches(const std::string& text) const {
    return matches(text).size();
}

bool NSRegularExpression::matchesWhole(const std::string& text) const {
    const auto units = detail::unicode(text);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(units, status));
    if (U_FAILURE(status)) return false;
    // `\d+` on "12a" fails here, although numberOfMatches() gives 1.
    const bool whole = matcher->matches(status) != 0;
    return U_SUCCESS(status) && whole;
}

std::string NSRegularExpression::replacingMatches(const std::string& text,
                                                  const std::string& with) const {
    const auto units = detail::unicode(text);
    std::string result;
    int32_t at = 0;
    // `at` is the end of the previous match. Replacing `\d+` by "#" in "a1b22" adds "a#" and moves
    // `at` to 2, then adds "b#" and moves it to 5, leaving an empty tail.
    for (const auto& match : matches(text)) {
        const auto range = match.range();
        const auto start = static_cast<int32_t>(range.location);
        result += detail::utf8(units.tempSubString(at, start - at)) + with;
        at = start + static_cast<int32_t>(range.length);
    }
    return result + detail::utf8(units.tempSubString(at));
}

std::string substring(const std::string& text, NSTextCheckingResult::Range range) {
    const auto units = detail::unicode(text);
    // In "abc" the range {1,2} ends at 3 and gives "bc"; {2,2} would end at 4 and gives an empty
    // text.
    if (range.location == NSTextCheckingResult::notFound ||
        range.location + range.length > static_cast<std::size_t>(units.length()))
        return {};
    return detail::utf8(units.tempSubString(static_cast<int32_t>(range.location),
                                            static_cast<int32_t>(range.length)));
}

} // namespace Foundation
