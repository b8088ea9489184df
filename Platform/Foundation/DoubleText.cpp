/*
 * Converts doubles to and from text with std::to_chars and std::from_chars, which ignore the
 * locale, so the decimal mark is a dot everywhere.
 */
#include "Foundation/DoubleText.hpp"

#include <charconv>
#include <cmath>

namespace Foundation {

std::string doubleDescription(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    // to_chars writes 3.0 as "3", which becomes "3.0" here; "0.5" and "1e+20" already read as
    // floating point and stay as they are.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::optional<double> doubleFromText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string_view digits = text;
    if (digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty() || digits.front() == '+' || (digits.front() == '-' && digits.size() == 1))
        return std::nullopt;
    // from_chars would itself accept "inf" and "nan"; this filter keeps them out.
    for (const char c : digits) {
        const bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+';
        if (!allowed) return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              std::chars_format::general);
    // "1e999" fails here as out of range, and "1-2" because parsing stops before the minus.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

} // namespace Foundation
