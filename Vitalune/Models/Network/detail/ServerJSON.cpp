/*
 * Checks the kind of each JSON value before converting it, and turns dates into the server's text
 * and back. Lookups come in two layers: the required one calls the optional one and turns its null
 * pointer into an error. The list readers apply the single-value readers to each element, so both
 * follow the same rules. Kind, range and finiteness failures all leave through one helper that
 * throws, whereas an unreadable date is reported as an empty result.
 */
#include "Vitalune/Models/Network/detail/ServerJSON.hpp"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

using HMHealthMonitor::DecodingError;

namespace ServerJSON {

namespace {

// The key is passed twice, once as the error's own field and once inside the message. Being
// noreturn, it lets callers go on after a check as if the check had held.
[[noreturn]] void fail(const char* key, const std::string& what) {
    throw DecodingError(key, std::string("key \"") + key + "\" " + what);
}

} // namespace

// The pointer leads into `json` itself, so it is valid only while that value lives and is not
// changed.
const Json* optionalMember(const Json& json, const char* key) {
    if (!json.is_object()) fail(key, "is read from a value that is no object");
    const auto found = json.find(key);
    if (found == json.end() || found->is_null()) return nullptr;
    return &*found;
}

const Json& requiredMember(const Json& json, const char* key) {
    const Json* value = optionalMember(json, key);
    if (!value) fail(key, "is missing");
    return *value;
}

std::string text(const Json& value, const char* key) {
    if (!value.is_string()) fail(key, "holds no text");
    return value.get<std::string>();
}

// Whole numbers pass as well and are converted, so 70 reads as 70.0.
double number(const Json& value, const char* key) {
    if (!value.is_number()) fail(key, "holds no number");
    return value.get<double>();
}

// Integer and floating storage take separate paths: 41 is returned directly, 41.0 passes the
// whole-number test below, and 41.5 fails because cutting it gives 41.
std::int64_t integer(const Json& value, const char* key) {
    if (value.is_number_integer()) {
        // The library counts unsigned values as integers too. Without this check
        // 9223372036854775808 would turn negative in the conversion.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            fail(key, "holds a whole number outside the 64-bit range");
        return value.get<std::int64_t>();
    }
    if (!value.is_number_float()) fail(key, "holds no number");
    const double x = value.get<double>();
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (!std::isfinite(x) || x != std::trunc(x) || x < -9223372036854775808.0 ||
        x >= 9223372036854775808.0)
        fail(key, "holds no whole number");
    // The range test above has to come first, since casting a double that does not fit is
    // undefined behaviour.
    return static_cast<std::int64_t>(x);
}

bool boolean(const Json& value, const char* key) {
    if (!value.is_boolean()) fail(key, "holds no truth value");
    return value.get<bool>();
}

// One element of the wrong kind fails the whole list, and the error names the list's key, not the
// element's position. An empty list is accepted and gives an empty result.
std::vector<double> numbers(const Json& value, const char* key) {
    if (!value.is_array()) fail(key, "holds no list");
    std::vector<double> result;
    result.reserve(value.size());
    for (const auto& element : value)
        result.push_back(number(element, key));
    return result;
}

std::vector<std::string> texts(const Json& value, const char* key) {
    if (!value.is_array()) fail(key, "holds no list");
    std::vector<std::string> result;
    result.reserve(value.size());
    for (const auto& element : value)
        result.push_back(text(element, key));
    return result;
}

void requireFinite(double value, const char* key) {
    if (!std::isfinite(value)) fail(key, "holds a number that is not finite");
}

void requireFinite(const std::vector<double>& values, const char* key) {
    for (const double value : values)
        requireFinite(value, key);
}

// Splits the instant into a UTC day and the time within that day. For example 1.9995 s becomes
// 1999 ms and is written as "1970-01-01T00:00:01.999Z".
std::string dateText(Foundation::Date date) {
    using namespace std::chrono;
    // Whole milliseconds since 1970, cut toward the past; the allowance of a microsecond keeps a
    // time that is a whole millisecond in decimal (.123) from reading as .122 through binary
    // rounding.
    const double ms = std::floor(date.timeIntervalSince1970() * 1000.0 + 1e-3);
    const auto total = static_cast<std::int64_t>(ms);
    const sys_time<milliseconds> instant{milliseconds(total)};
    // Rounding down, not toward zero, keeps the time of day from being negative before 1970: -1 ms
    // falls on 1969-12-31 with 23:59:59.999 left over.
    const auto day = floor<days>(instant);
    const year_month_day ymd{day};
    const hh_mm_ss<milliseconds> time{instant - day};
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%03lldZ",
                  static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<long long>(time.hours().count()),
                  static_cast<long long>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()),
                  static_cast<long long>(time.subseconds().count()));
    return buffer;
}

namespace {

// Reads exactly `digits` decimal digits at `pos`.
bool readDigits(std::string_view text, std::size_t& pos, int digits, int& out) {
    // Tested before any character is read; on failure neither `pos` nor `out` changes.
    if (pos + static_cast<std::size_t>(digits) > text.size()) return false;
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        const char c = text[pos + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += static_cast<std::size_t>(digits);
    out = value;
    return true;
}

// Steps over the character only when it matches.
bool expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

} // namespace

// Walks the text once from left to right, each step starting where the last one stopped, and
// checks the calendar and clock ranges only after the whole text has matched.
std::optional<Foundation::Date> date(std::string_view text) {
    using namespace std::chrono;
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!readDigits(text, pos, 4, y) || !expect(text, pos, '-') || !readDigits(text, pos, 2, mo) ||
        !expect(text, pos, '-') || !readDigits(text, pos, 2, d) || !expect(text, pos, 'T') ||
        !readDigits(text, pos, 2, h) || !expect(text, pos, ':') || !readDigits(text, pos, 2, mi) ||
        !expect(text, pos, ':') || !readDigits(text, pos, 2, s))
        return std::nullopt;
    double fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t start = ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
            ++pos;
        // A point must be followed by at least one digit, so "12:00:00.Z" is refused.
        if (pos == start) return std::nullopt;
        const std::string digits = "0." + std::string(text.substr(start, pos - start));
        fraction = std::strtod(digits.c_str(), nullptr);
    }
    // A zone is mandatory: a text ending after the seconds or the fraction is refused, not taken
    // as UTC.
    int offsetMinutes = 0;
    if (pos < text.size() && text[pos] == 'Z') {
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int oh = 0, om = 0;
        if (!readDigits(text, pos, 2, oh) || !expect(text, pos, ':') ||
            !readDigits(text, pos, 2, om) || oh > 23 || om > 59)
            return std::nullopt;
        offsetMinutes = sign * (oh * 60 + om);
    } else {
        return std::nullopt;
    }
    // Anything left after the zone makes the text unreadable.
    if (pos != text.size()) return std::nullopt;
    const year_month_day ymd{year(y), month(static_cast<unsigned>(mo)),
                             day(static_cast<unsigned>(d))};
    // Refuses days the calendar lacks, such as 2023-02-29, and also a seconds value of 60.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const auto dayStart = sys_days(ymd).time_since_epoch();
    // The offset is subtracted to reach UTC: "1970-01-01T01:00:00.250+01:00" gives 0 + 3600 - 3600
    // = 0 seconds, and the fraction makes it 0.25.
    const double seconds =
        static_cast<double>(duration_cast<std::chrono::seconds>(dayStart).count()) + h * 3600.0 +
        mi * 60.0 + s - offsetMinutes * 60.0;
    return Foundation::Date::fromTimeIntervalSince1970(seconds + fraction);
}

} // namespace ServerJSON
