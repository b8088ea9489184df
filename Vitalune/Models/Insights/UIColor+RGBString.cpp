/*
 * Reads a colour from text in two steps: the text is cut at blanks and each piece is parsed
 * strictly, then the count of parsed numbers decides whether there is a colour.
 */
#include "Vitalune/Models/Insights/UIColor+RGBString.hpp"

#include <charconv>
#include <cstdint>
#include <vector>

namespace {

// A decimal whole number with an optional sign, and nothing else.
std::optional<std::int64_t> wholeNumber(std::string_view piece) {
    // std::from_chars takes a minus but no plus, so one plus is dropped first.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    if (piece.empty() || piece.front() == '+') return std::nullopt;
    std::int64_t value = 0;
    const auto end = piece.data() + piece.size();
    const auto [stop, error] = std::from_chars(piece.data(), end, value);
    // The whole piece must be consumed, so "12px" is refused, as is a number beyond 64 bits.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace

std::optional<UIColor> colorWithRGBString(std::string_view rgbString) {
    std::vector<double> numbers;
    std::size_t start = 0;
    while (start <= rgbString.size()) {
        auto stop = rgbString.find(' ', start);
        if (stop == std::string_view::npos) stop = rgbString.size();
        if (const auto number = wholeNumber(rgbString.substr(start, stop - start)))
            numbers.push_back(static_cast<double>(*number) / 255.0);
        start = stop + 1;
    }
    if (numbers.size() != 3) return std::nullopt;
    return UIColor::displayP3(numbers[0], numbers[1], numbers[2], 1);
}
