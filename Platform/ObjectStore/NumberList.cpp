#include "ObjectStore/NumberList.hpp"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>

namespace ObjectStore {
namespace {

// The POSIX locale, made once: number texts never follow the user's locale.
locale_t posixLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::optional<double> parsePiece(std::string_view piece) {
    if (piece.empty() || isBlank(piece.front()) || isBlank(piece.back())) return std::nullopt;
    // The common decimal forms take the fast reader; what it leaves (a leading "+", hexadecimal,
    // a magnitude beyond range) goes to strtod, which reads every form.
    double value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error == std::errc() && end == piece.data() + piece.size()) return value;
    // strtod needs a terminated text; pieces are short, so a buffer on the stack serves.
    char buffer[64];
    std::string longText;
    const char* text = buffer;
    if (piece.size() < sizeof buffer) {
        piece.copy(buffer, piece.size());
        buffer[piece.size()] = '\0';
    } else {
        longText.assign(piece);
        text = longText.c_str();
    }
    char* stop = nullptr;
    value = strtod_l(text, &stop, posixLocale());
    if (stop != text + piece.size()) return std::nullopt;
    return value;
}

} // namespace

std::string numberText(double number) {
    if (std::isnan(number)) return "nan";
    if (std::isinf(number)) return number > 0 ? "inf" : "-inf";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    std::string text(buffer, result.ptr);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::string numberListText(const NumberList& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += ',';
        text += numberText(numbers[i]);
    }
    return text;
}

namespace {

// Every piece between commas, read; `keepBad` gives a bad piece 0, else it is left out.
NumberList parsePieces(std::string_view text, bool keepBad) {
    NumberList numbers;
    if (text.empty()) return numbers;
    numbers.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1);
    const char* const end = text.data() + text.size();
    for (const char* start = text.data();;) {
        // A common decimal piece is read in one step: the reader stops at the comma after it (no
        // number's text holds a comma), so a stop there reads the piece as parsePiece would.
        double value = 0;
        const auto [stop, error] = std::from_chars(start, end, value);
        const char* comma = stop;
        if (error == std::errc() && (stop == end || *stop == ',')) {
            numbers.push_back(value);
        } else {
            comma = std::find(start, end, ',');
            const auto number = parsePiece({start, static_cast<std::size_t>(comma - start)});
            if (number || keepBad) numbers.push_back(number.value_or(0.0));
        }
        if (comma == end) break;
        start = comma + 1;
    }
    return numbers;
}

} // namespace

NumberList parseNumberList(std::string_view text) { return parsePieces(text, true); }

NumberList parseNumberListDroppingBadPieces(std::string_view text) {
    return parsePieces(text, false);
}

} // namespace ObjectStore
