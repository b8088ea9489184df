/*
 * Parses typed text strictly into an integer and builds the other age checks on that one parser,
 * so the typing filter, the rewriting and the range test agree on what a number is.
 */
#include "Vitalune/Extensions/String+AgeText.hpp"

#include <charconv>
#include <climits>

std::optional<std::int64_t> parseWholeInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A sign alone or a second sign, as in "+-5", is no number.
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Stopping before the end means a stray character, as in "12a".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    constexpr auto limit = static_cast<std::uint64_t>(INT64_MAX);
    // The negative side reaches one further, to 9223372036854775808.
    if (magnitude > limit + (negative ? 1 : 0)) return std::nullopt;
    if (!negative) return static_cast<std::int64_t>(magnitude);
    // That extra magnitude has no positive int64 form to negate, so it is returned directly.
    return magnitude == limit + 1 ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
}

std::optional<bool> acceptsAgeEdit(const std::string& text, std::size_t location,
                                   std::size_t length, const std::string& replacement,
                                   std::size_t maxLength) {
    // Subtracting after the first test avoids the overflow that location + length could have.
    if (location > text.size() || length > text.size() - location) return std::nullopt;
    std::string result = text;
    result.replace(location, length, replacement);
    // An empty field is allowed so that the user can clear it; a lone "-" is refused because it
    // does not parse.
    if (result.empty()) return true;
    return parseWholeInteger(result) && result.size() <= maxLength;
}

std::string plainWholeInteger(std::string_view text) {
    const auto value = parseWholeInteger(text);
    return value ? std::to_string(*value) : std::string();
}

bool isAgeInRange(std::string_view text, int minimum, int maximum) {
    const auto age = parseWholeInteger(text);
    return age && *age >= minimum && *age <= maximum;
}
