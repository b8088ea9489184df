/*
 * Counts, cuts, re-cases, trims and validates UTF-8 text with the help of ICU. Counting, cutting
 * and casing convert the bytes to an ICU string first, so the offsets they work with are UTF-16
 * units, not bytes. Trimming and the UTF-8 check decode the bytes in place, which lets them notice
 * ill-formed sequences. The functions share no state.
 */
#include "Foundation/Characters.hpp"

#include "Foundation/detail/ICU.hpp"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Foundation {

std::size_t characterCount(std::string_view text) {
    const auto units = detail::unicode(text);
    if (units.isEmpty()) return 0;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // Without a break iterator the count falls back to code points: a letter followed by a
    // combining accent then counts as 2, not 1.
    if (U_FAILURE(status)) return static_cast<std::size_t>(units.countChar32());
    breaks->setText(units);
    std::size_t count = 0;
    breaks->first();
    // Each next() moves to the end of one cluster, so the calls before DONE are the count; the
    // boundary at 0 from first() is left out.
    while (breaks->next() != icu::BreakIterator::DONE)
        ++count;
    return count;
}

std::string prefixCharacters(std::string_view text, std::size_t count) {
    const auto units = detail::unicode(text);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || units.isEmpty()) return std::string(text);
    breaks->setText(units);
    // A UTF-16 offset that stays on a cluster boundary, so the cut never splits a cluster; a
    // `count` of 0 leaves it at 0 and gives an empty text.
    std::int32_t end = breaks->first();
    for (std::size_t taken = 0; taken < count; ++taken) {
        const auto next = breaks->next();
        if (next == icu::BreakIterator::DONE) return std::string(text);
        end = next;
    }
    return detail::utf8(units.tempSubString(0, end));
}

std::string lowercased(std::string_view text) {
    auto units = detail::unicode(text);
    return detail::utf8(units.toLower(icu::Locale::getRoot()));
}

std::string uppercased(std::string_view text) {
    auto units = detail::unicode(text);
    return detail::utf8(units.toUpper(icu::Locale::getRoot()));
}

std::string capitalized(std::string_view text) {
    std::string result;
    std::size_t at = 0;
    while (at < text.size()) {
        // Searching bytes is enough: an ASCII byte never occurs inside a multi-byte UTF-8
        // sequence.
        const auto space = text.find_first_of(" \t\n\r", at);
        const auto end = space == std::string_view::npos ? text.size() : space;
        if (end > at) {
            auto word = detail::unicode(text.substr(at, end - at));
            word.toLower(icu::Locale::getRoot());
            const auto first = word.char32At(0);
            // One or two units, since the first code point may be a surrogate pair. The head is
            // cased apart from the rest because upper-casing can lengthen it ("ß" becomes "SS").
            const auto firstLength = U16_LENGTH(first);
            icu::UnicodeString head(word, 0, firstLength);
            head.toUpper(icu::Locale::getRoot());
            result += detail::utf8(head) + detail::utf8(icu::UnicodeString(word, firstLength));
        }
        if (end == text.size()) break;
        result += text[end];
        at = end + 1;
    }
    return result;
}

std::string trimmingWhitespacesAndNewlines(std::string_view text) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t start = 0;
    while (start < length) {
        std::int32_t next = start;
        UChar32 c = 0;
        U8_NEXT(data, next, length, c);
        // U8_NEXT yields a negative value for an ill-formed sequence; trimming stops there, so
        // those bytes stay.
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        start = next;
    }
    std::int32_t end = length;
    // Text of white space alone has start == length by now, so this loop is skipped and the result
    // is empty.
    while (end > start) {
        std::int32_t previous = end;
        UChar32 c = 0;
        U8_PREV(data, start, previous, c);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        end = previous;
    }
    return std::string(text.substr(static_cast<std::size_t>(start),
                                   static_cast<std::size_t>(end - start)));
}

bool isValidUTF8(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const auto length = static_cast<std::int32_t>(bytes.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(data, i, length, c);
        if (c < 0) return false;
    }
    return true;
}

} // namespace Foundation
