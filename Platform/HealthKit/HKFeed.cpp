/*
 * Reads health samples from JSON, CSV or a list of beat intervals, checks them, and writes them
 * back as JSON. load strips a byte order mark, picks the form with isJSONDocument and calls
 * parseJSON or parseCSV; both build HKSample values through shared field helpers, check their form
 * and plausible values, and finish with checkRepeats. The database's own file takes the same JSON
 * reader through parseStored, with anchors kept but without the plausibility and repeat checks. A
 * fault in the input is raised as an HKFeedError naming a place and a field.
 */
#include "HealthKit/HKFeed.hpp"

#include "Foundation/BoundedFile.hpp"
#include "Foundation/Characters.hpp"
#include "Foundation/DateFormatter.hpp"
#include "Foundation/InputLine.hpp"
#include "Foundation/JSONNesting.hpp"
#include "Foundation/UUID.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <tuple>

using nlohmann::json;

// Messages quote text from the input, and what() returns a C string that ends at its first NUL, so
// the message goes through nulsShown before it is stored.
HKFeedError::HKFeedError(const std::string& message)
    : std::runtime_error(Foundation::nulsShown(message)) {}

namespace {

// Both formatters are built once, on first use, and then shared. The fractional one needs a setter
// call after construction, so a lambda builds it on the heap; it is never deleted and so stays
// usable during static destruction.
const Foundation::ISO8601DateFormatter& isoFormatter(bool fractional) {
    static const Foundation::ISO8601DateFormatter plain;
    static const auto* const withFraction = [] {
        auto* formatter = new Foundation::ISO8601DateFormatter();
        formatter->setIncludesFractionalSeconds(true);
        return formatter;
    }();
    return fractional ? *withFraction : plain;
}

[[noreturn]] void fail(const std::string& where, const std::string& field, const std::string& what) {
    throw HKFeedError(where + ", " + field + ": " + what);
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long long daysFromCivil(long long year, unsigned month, unsigned day) {
    // January and February count as the end of the previous year, so a leap day falls at the end
    // of the shifted year and needs no special case. For 1970-01-01 the year becomes 1969, the era
    // 4, the year of the era 369 and the day of the year 306. That gives 135080 days in the era,
    // and 4 * 146097 + 135080 - 719468 = 0.
    year -= month <= 2;
    // Division rounds toward zero, so a negative year is moved down by 399 first; year -1 then
    // lands in era -1 and yearOfEra stays within 0 to 399.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

// Days in a month of a year (proleptic Gregorian); 0 for a month that does not exist.
int daysInMonth(int year, int month) {
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The 0 for a bad month spares callers a month check of their own: a day of at least 1 is then
    // greater than the month's length and is refused.
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return monthDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// The export's own form, "YYYY-MM-DDTHH:MM:SS[.fff]Z", read directly; nothing for other forms.
std::optional<Foundation::Date> parseUTCDate(std::string_view text) {
    // Reads exactly `count` digits at `at` and fails on anything else, signs and blanks included.
    // The bound is tested before each character, so a short text is a failure and not an overrun.
    const auto digits = [&](std::size_t at, std::size_t count, int& value) {
        value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
            value = value * 10 + (text[i] - '0');
        }
        return true;
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length test comes first because the fixed positions after it are indexed directly.
    // Twenty characters is the form without a fraction.
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text.back() != 'Z' || !digits(0, 4, year) || !digits(5, 2, month) ||
        !digits(8, 2, day) || !digits(11, 2, hour) || !digits(14, 2, minute) || !digits(17, 2, second))
        return std::nullopt;
    // A second of 60 is refused here like other values out of range; parseDate then still offers
    // the text to the general formatter.
    if (day < 1 || day > daysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    double fraction = 0;
    // The fraction lies between the '.' at 19 and the final 'Z', so its length is the size less
    // 21. "2024-05-01T10:00:00.250Z" has 24 characters, hence 3 digits, value 250 and fraction
    // 0.25. A dot with no digit after it gives size 21 and is refused.
    if (text.size() > 20) {
        if (text[19] != '.' || text.size() < 22) return std::nullopt;
        int value = 0;
        const std::size_t count = text.size() - 21;
        // Nine digits at most, since 999999999 still fits an int and a tenth digit could overflow
        // it.
        if (count > 9 || !digits(20, count, value)) return std::nullopt;
        fraction = value / std::pow(10.0, static_cast<double>(count));
    }
    const double seconds = static_cast<double>(daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day))) * 86400.0 +
                           hour * 3600.0 + minute * 60.0 + second;
    return Foundation::Date::fromTimeIntervalSince1970(seconds + fraction);
}

// Tries the fixed UTC form first and leaves the rest, such as times with an offset, to the ISO
// formatter. A '.' anywhere in the text selects the formatter that includes fractional seconds.
std::optional<Foundation::Date> parseDate(std::string_view text) {
    if (auto date = parseUTCDate(text)) return date;
    const bool fractional = text.find('.') != std::string_view::npos;
    return isoFormatter(fractional).date(text);
}

Foundation::Date dateField(std::string_view text, const std::string& where, const std::string& field) {
    const auto date = parseDate(text);
    if (!date) fail(where, field, "not a date: \"" + std::string(text) + "\"");
    return *date;
}

// The whole text must be the number: leading blanks, a leading '+' and trailing characters all
// give nothing. from_chars does accept "inf" and "nan", so callers that need a finite value must
// test for it themselves.
std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// A CSV number; a number too large for a double is named as such.
double numberField(std::string_view text, const std::string& where, const std::string& field) {
    // The second parse runs only after a failure and only to choose the message. "1e999" is
    // consumed to its end with result_out_of_range and is reported as out of range, while "12x" is
    // reported as not a number.
    if (const auto value = parseNumber(text)) return *value;
    double ignored = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), ignored);
    if (ec == std::errc::result_out_of_range && ptr == text.data() + text.size())
        fail(where, field, "number out of range: \"" + std::string(text) + "\"");
    fail(where, field, "not a number: \"" + std::string(text) + "\"");
}

// Whole numbers up to 2^53 convert to an integer exactly; beyond, a double is no count.
constexpr double exactIntegerLimit = 9007199254740992.0;

// ---- plausible values ----

// One plausible range: a quantity type (or a workout's field) in its unit, both ends included.
struct PlausibleRange {
    const char* field;
    const char* unit;
    double least;
    double most;
};

// A field is matched by type identifier or, for workouts, by the plain names "energy", "distance"
// and "duration" that checkPlausible passes. A type with no row here has no range check.
constexpr PlausibleRange plausibleRanges[] = {
    {HKTypeIdentifier::heartRate, "count/min", HKFeedFormat::leastHeartRate, HKFeedFormat::mostHeartRate},
    {HKTypeIdentifier::heartRateVariabilitySDNN, "ms", 0, 1000},
    {HKTypeIdentifier::bodyMass, "kg", 1, 500},
    {HKTypeIdentifier::height, "m", 0.3, 3},
    {"energy", "kcal", 0, 20000},
    {"distance", "km", 0, 1000},
    {"duration", "s", 0, 86400},
};

constexpr double earliestDate = 0;            // 1970-01-01T00:00:00Z, seconds since 1970
constexpr double latestDate = 4102444800;     // 2100-01-01T00:00:00Z
constexpr unsigned otherWorkoutActivity = 3000;
// The two workout limits and the sleep limit below are also spelled out in error texts ("1 to 76,
// or 3000", "0 to 5"), one of them in activityTypeOf, so a change here must be made there too.
constexpr unsigned lastNamedWorkoutActivity = 76;
constexpr long long lastSleepAnalysisValue = 5;
// Beat times and a series' length are both in seconds from one start; a millisecond covers the
// rounding of a length taken between two dates.
constexpr double beatSpanTolerance = 0.001;

// A null result means that the field has no range, which checkRange treats as nothing to check.
const PlausibleRange* rangeOf(std::string_view field) {
    for (const auto& range : plausibleRanges)
        if (field == range.field) return &range;
    return nullptr;
}

// Ten significant digits without trailing zeros, so 0.3 prints as "0.3" and 20000 as "20000" in
// messages. Values are shortened for reading, not for parsing back.
std::string numberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// `rangeField` selects the row and `field` is the name shown in the error; for a quantity sample
// they differ, being the type identifier and "value". An absent quantity passes, which is how a
// workout without energy or distance gets through.
void checkRange(const std::optional<HKQuantity>& quantity, std::string_view rangeField,
                const std::string& where, const std::string& field) {
    const auto* range = rangeOf(rangeField);
    if (!quantity || !range) return;
    const auto unit = *HKUnit::fromString(range->unit);
    // The value is compared in the range's own unit, so a height fed in another length unit is
    // converted first. A quantity of another dimension cannot be converted and is left to the
    // dimension checks.
    if (!quantity->isCompatibleWith(unit)) return;
    const double value = quantity->doubleValue(unit);
    // The test is for being inside the range, so a NaN, which compares false with everything,
    // falls through to the failure. A height of 0.25 m fails as "0.25 m is outside 0.3 to 3 m".
    if (value >= range->least && value <= range->most) return;
    fail(where, field, numberText(value) + " " + range->unit + " is outside " + numberText(range->least) +
                           " to " + numberText(range->most) + " " + range->unit);
}

void checkDate(Foundation::Date date, const std::string& where, const std::string& field) {
    const double seconds = date.timeIntervalSince1970();
    // Both ends are allowed. As in checkRange, a date that is not a number fails because the
    // comparison is false.
    if (seconds >= earliestDate && seconds <= latestDate) return;
    fail(where, field, "not between 1970-01-01 and 2100-01-01");
}

// Beat `index` (from 1; none in CSV, where each beat is its own row) at `t` s after a beat at
// `previous` s (none for the first) in a series `span` s long; a beat that follows no gap comes a
// beat-to-beat interval after the one before.
void checkBeat(double t, std::optional<double> previous, bool precededByGap, double span,
               std::optional<std::size_t> index, const std::string& where, const std::string& field,
               const std::string& series) {
    const auto at = index ? " at beat " + std::to_string(*index) : std::string();
    // Written as !(t > previous) so that equal times and NaN are both refused. Two beats at the
    // same moment would otherwise give an interval of 0.
    if (!std::isfinite(t) || t < 0 || (previous && !(t > *previous)))
        fail(where, field, "series" + series + ": beat times are not increasing" + at);
    if (t > span + beatSpanTolerance)
        fail(where, field, "series" + series + ": " + (index ? "beat " + std::to_string(*index) : "a beat") + " at " +
                               numberText(t) + " s is after the series' end (" + numberText(span) + " s)");
    // The first beat has no interval, and one after a gap has an unknown number of beats missing
    // before it, so neither is measured. Otherwise the times are in seconds and the limits in
    // milliseconds: beats at 0.8 and 1.65 give 850 ms.
    if (!previous || precededByGap) return;
    const double interval = (t - *previous) * 1000;
    if (HKFeedFormat::isBeatInterval(interval)) return;
    const auto between = index ? " from beat " + std::to_string(*index - 1) + " to beat " + std::to_string(*index)
                               : std::string(" from the beat before");
    fail(where, field, "series" + series + ": " + numberText(interval) + " ms" + between + " is " +
                           HKFeedFormat::noBeatIntervalText);
}

// The form every sample has, whatever its values; the plausible ranges come on top for feeds.
void checkForm(const HKSample& sample, const std::string& where) {
    // Finite dates are established before the order test below, because a NaN start would not
    // compare as after the end and would slip through.
    if (!std::isfinite(sample.startDate.timeIntervalSinceReferenceDate))
        fail(where, "start", "not a finite date");
    if (!std::isfinite(sample.endDate.timeIntervalSinceReferenceDate))
        fail(where, "end", "not a finite date");
    if (sample.startDate > sample.endDate) fail(where, "start", "after the end");
    if (sample.sampleType.kind == HKObjectKind::quantity) {
        // sampleJSON dereferences the quantity of a quantity sample without asking, so this check
        // is what makes a sample that was read writable again.
        if (!sample.quantity) fail(where, "value", "missing");
        const auto dimension = dimensionOf(sample.sampleType.identifier);
        if (dimension && sample.quantity->dimension() != *dimension)
            fail(where, "unit", "not a unit of " + sample.sampleType.identifier);
    }
    if (sample.sampleType.kind == HKObjectKind::series) {
        const auto id = sample.uuidString.empty() ? std::string() : " " + sample.uuidString;
        // A series must hold at least one beat, since parseCSV takes beats.back() when it appends
        // the next row.
        if (sample.beats.empty()) fail(where, "beats", "series" + id + " has no beat");
        // Order is checked here as well as in checkBeat because stored files pass through
        // checkForm alone. Interval lengths and the series' end are left to checkBeat, so stored
        // series are not held to those limits.
        for (std::size_t i = 0; i < sample.beats.size(); ++i) {
            const double t = sample.beats[i].timeSinceSeriesStart;
            if (!std::isfinite(t) || t < 0 ||
                (i > 0 && !(t > sample.beats[i - 1].timeSinceSeriesStart)))
                fail(where, "beats", "series" + id + ": beat times are not increasing at beat " +
                                         std::to_string(i + 1));
        }
    }
}

void checkPlausible(const HKSample& sample, const std::string& where) {
    checkDate(sample.startDate, where, "start");
    checkDate(sample.endDate, where, "end");
    switch (sample.sampleType.kind) {
    case HKObjectKind::quantity: checkRange(sample.quantity, sample.sampleType.identifier, where, "value"); break;
    case HKObjectKind::category:
        // Only sleep analysis has a known set of values; other category types pass with whatever
        // integer they carry.
        if (sample.sampleType.identifier == HKTypeIdentifier::sleepAnalysis && sample.value &&
            (*sample.value < 0 || *sample.value > lastSleepAnalysisValue))
            fail(where, "value", std::to_string(*sample.value) + " is not a sleep analysis value (0 to 5)");
        break;
    case HKObjectKind::workout: {
        const auto type = sample.workoutActivityType;
        // The accepted activity types are 1 to 76 and 3000, so 0, 77 and 2999 are refused.
        if ((type < 1 || type > lastNamedWorkoutActivity) && type != otherWorkoutActivity)
            fail(where, "activityType", std::to_string(type) + " is not a workout type (1 to 76, or 3000)");
        // The duration is a bare number of seconds in the sample; wrapping it in a quantity lets
        // it use the same range table. It is checked on its own and is not compared with the
        // dates, because a feed may state it separately.
        checkRange(HKQuantity(HKUnit::secondUnit(), sample.duration), "duration", where, "duration");
        checkRange(sample.totalEnergyBurned, "energy", where, "energy");
        checkRange(sample.totalDistance, "distance", where, "distance");
        break;
    }
    case HKObjectKind::series: {
        const double span = sample.endDate.timeIntervalSince(sample.startDate);
        const auto id = sample.uuidString.empty() ? std::string() : " " + sample.uuidString;
        // Each beat is judged against the one before it, with the position counted from 1 for the
        // message. The span comes from the two dates, which is why checkBeat allows a millisecond
        // past the end.
        for (std::size_t i = 0; i < sample.beats.size(); ++i)
            checkBeat(sample.beats[i].timeSinceSeriesStart,
                      i > 0 ? std::optional<double>(sample.beats[i - 1].timeSinceSeriesStart) : std::nullopt,
                      sample.beats[i].precededByGap, span, i + 1, where, "beats", id);
        break;
    }
    case HKObjectKind::characteristic: break;
    }
}


HKObjectType typeField(std::string_view text, const std::string& where) {
    const auto type = HKObjectType::known(text);
    // Characteristics such as a birth date are known types but not samples; they have their own
    // member in the JSON form.
    if (!type || type->kind == HKObjectKind::characteristic)
        fail(where, "type", "unknown type \"" + std::string(text) + "\"");
    return *type;
}

// An empty text means that the sample has no uuid and is not an error. Otherwise the returned text
// is the one the parsed uuid writes, so later comparisons and map keys work on that form and not
// on the feed's spelling.
std::string uuidField(std::string_view text, const std::string& where) {
    if (text.empty()) return {};
    const auto uuid = Foundation::UUID::make(text);
    if (!uuid) fail(where, "uuid", "not a uuid: \"" + std::string(text) + "\"");
    return uuid->uuidString();
}

// Builds a quantity only when the unit is known, fits the type's dimension and the number is
// finite. A type without a known dimension takes any known unit. The finite test matters for CSV,
// where "inf" and "nan" get through parseNumber.
HKQuantity quantityField(double value, std::string_view unitText, const HKObjectType& type,
                         const std::string& where, const std::string& unitField) {
    const auto unit = HKUnit::fromString(unitText);
    if (!unit) fail(where, unitField, "unknown unit \"" + std::string(unitText) + "\"");
    const auto dimension = dimensionOf(type.identifier);
    if (dimension && unit->dimension != *dimension)
        fail(where, unitField,
             "\"" + std::string(unitText) + "\" is not a unit of " + type.identifier);
    if (!std::isfinite(value)) fail(where, "value", "not a finite number");
    return {*unit, value};
}

// The spellings must stay the same as in sexName, since feedJSON writes what this function reads
// back. The match is exact, including case.
HKBiologicalSex sexField(std::string_view text, const std::string& where) {
    if (text == "notSet") return HKBiologicalSex::notSet;
    if (text == "female") return HKBiologicalSex::female;
    if (text == "male") return HKBiologicalSex::male;
    if (text == "other") return HKBiologicalSex::other;
    fail(where, "biologicalSex", "unknown value \"" + std::string(text) + "\"");
}

const char* sexName(HKBiologicalSex sex) {
    switch (sex) {
    case HKBiologicalSex::notSet: return "notSet";
    case HKBiologicalSex::female: return "female";
    case HKBiologicalSex::male: return "male";
    case HKBiologicalSex::other: return "other";
    }
    // Reached only for a value outside the enumerators. The switch has no default, which lets a
    // compiler warn when a new enumerator is not handled.
    return "notSet";
}

// readProfile accepts these same three spellings; a new answer has to be added in both places.
const char* sheetName(HKSheetAnswer answer) {
    switch (answer) {
    case HKSheetAnswer::allowAll: return "allowAll";
    case HKSheetAnswer::denyAll: return "denyAll";
    case HKSheetAnswer::hold: return "hold";
    }
    return "allowAll";
}

// ---- JSON ----

const json& member(const json& object, const char* key, const std::string& where) {
    // A parent that is not an object is also reported as the member missing. The reference
    // returned points into `object`, so it must not outlive it.
    if (!object.is_object() || !object.contains(key)) fail(where, key, "missing");
    return object.at(key);
}

std::string textOf(const json& value, const std::string& where, const std::string& field) {
    if (!value.is_string()) fail(where, field, "not a text");
    return value.get<std::string>();
}

double numberOf(const json& value, const std::string& where, const std::string& field) {
    // JSON has no form for infinity or NaN and the parser stops on numbers too large for a double,
    // so a number taken from parsed text is finite.
    if (!value.is_number()) fail(where, field, "not a number");
    return value.get<double>();
}

Foundation::Date jsonDate(const json& value, const std::string& where, const std::string& field) {
    // Numbers are seconds since 1970, the form sampleJSON writes, so stored dates come back
    // through this branch without any text parsing. Feeds may use either form.
    if (value.is_number()) return Foundation::Date::fromTimeIntervalSince1970(value.get<double>());
    return dateField(textOf(value, where, field), where, field);
}

std::optional<std::string> optionalText(const json& object, const char* key, const std::string& where) {
    // An absent member and an explicit null mean the same, which matches optionalJSON writing null
    // for an empty optional.
    if (!object.contains(key) || object.at(key).is_null()) return std::nullopt;
    return textOf(object.at(key), where, key);
}

void readSourceAndDevice(const json& object, HKSample& sample, const std::string& where) {
    if (object.contains("source")) {
        const auto& source = object.at("source");
        // A source is optional as a whole, but once given it must have both a name and a bundle
        // identifier. Version and product type may be left out.
        const auto at = where + ".source";
        sample.sourceRevision.source.name = textOf(member(source, "name", at), at, "name");
        sample.sourceRevision.source.bundleIdentifier =
            textOf(member(source, "bundleIdentifier", at), at, "bundleIdentifier");
        sample.sourceRevision.version = optionalText(source, "version", at);
        sample.sourceRevision.productType = optionalText(source, "productType", at);
    }
    if (object.contains("device") && !object.at("device").is_null()) {
        const auto& device = object.at("device");
        const auto at = where + ".device";
        // All fields of a device are optional, and looking up a member in a value that is no
        // object simply finds nothing. Without this test a device given as a text or a number
        // would be read as a device with no fields.
        if (!device.is_object()) fail(where, "device", "not an object");
        sample.device = HKDevice{optionalText(device, "name", at), optionalText(device, "manufacturer", at),
                                 optionalText(device, "model", at), optionalText(device, "hardwareVersion", at),
                                 optionalText(device, "firmwareVersion", at)};
    }
}

// A workout's kind: a whole number that fits the raw value; whether it names a workout is a
// plausibility check.
unsigned activityTypeOf(const json& value, const std::string& where) {
    // -1 and 4294967296 are whole numbers that do not fit and get the message about workout types;
    // 3.5 gets "not a whole number". So does 37.0, because the parser delivers it as a
    // floating-point value.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::numeric_limits<unsigned>::max())
        return value.get<unsigned>();
    if (value.is_number_integer() || value.is_number_unsigned())
        fail(where, "activityType", value.dump() + " is not a workout type (1 to 76, or 3000)");
    if (!value.is_number()) fail(where, "activityType", "not a number");
    fail(where, "activityType", "not a whole number: " + value.dump());
}

// A feed's samples are checked for plausible values; the database's own file is read as stored.
enum class Reading { feed, stored };

// Turns one list element into a sample: the common members first, then those its kind needs, then
// the checks. `where` is the element's JSON path and becomes the prefix of each error. Members
// that are not known are ignored here; only the top level of the document refuses them.
HKSample jsonSample(const json& object, const std::string& where, bool series, Reading reading) {
    if (!object.is_object()) fail(where, "sample", "not an object");
    HKSample sample;
    // Elements of "heartbeatSeries" carry no "type", as the list itself says what they are. This
    // mirrors sampleJSON, which leaves the type out for a series.
    sample.sampleType = series ? *HKObjectType::known(HKTypeIdentifier::heartbeatSeries)
                               : typeField(textOf(member(object, "type", where), where, "type"), where);
    if (object.contains("uuid")) sample.uuidString = uuidField(textOf(object.at("uuid"), where, "uuid"), where);
    sample.startDate = jsonDate(member(object, "start", where), where, "start");
    sample.endDate = jsonDate(member(object, "end", where), where, "end");
    readSourceAndDevice(object, sample, where);
    if (object.contains("workout"))
        sample.workoutUUID = uuidField(textOf(object.at("workout"), where, "workout"), where);
    switch (sample.sampleType.kind) {
    case HKObjectKind::quantity:
        sample.quantity = quantityField(numberOf(member(object, "value", where), where, "value"),
                                        textOf(member(object, "unit", where), where, "unit"),
                                        sample.sampleType, where, "unit");
        break;
    case HKObjectKind::category: {
        const auto& value = member(object, "value", where);
        if (!value.is_number_integer()) fail(where, "value", "not an integer");
        sample.value = value.get<long long>();
        break;
    }
    case HKObjectKind::workout: {
        sample.workoutActivityType = activityTypeOf(member(object, "activityType", where), where);
        // Without a stated duration the time between the dates is used: a start of 1000 and an end
        // of 2800 give 1800 s. A stated one may differ from that.
        sample.duration = object.contains("duration")
                              ? numberOf(object.at("duration"), where, "duration")
                              : sample.endDate.timeIntervalSince(sample.startDate);
        for (const auto* key : {"energy", "distance"}) {
            if (!object.contains(key)) continue;
            const auto& quantity = object.at(key);
            const auto at = where + "." + key;
            const auto unitText = textOf(member(quantity, "unit", at), at, "unit");
            const auto unit = HKUnit::fromString(unitText);
            // The key decides both the wanted dimension and the member filled below, so energy
            // must come in an energy unit and distance in a length unit.
            const auto wanted = std::string(key) == "energy" ? HKDimension::energy : HKDimension::length;
            if (!unit || unit->dimension != wanted) fail(at, "unit", "not a unit of " + std::string(key) + ": \"" + unitText + "\"");
            HKQuantity value(*unit, numberOf(member(quantity, "value", at), at, "value"));
            (std::string(key) == "energy" ? sample.totalEnergyBurned : sample.totalDistance) = value;
        }
        break;
    }
    case HKObjectKind::series: {
        const auto& beats = member(object, "beats", where);
        if (!beats.is_array()) fail(where, "beats", "not a list");
        for (std::size_t i = 0; i < beats.size(); ++i) {
            const auto at = where + ".beats[" + std::to_string(i) + "]";
            HKHeartbeat beat;
            beat.timeSinceSeriesStart = numberOf(member(beats[i], "t", at), at, "t");
            if (beats[i].contains("gap")) {
                if (!beats[i].at("gap").is_boolean()) fail(at, "gap", "not true or false");
                beat.precededByGap = beats[i].at("gap").get<bool>();
            }
            sample.beats.push_back(beat);
        }
        break;
    }
    case HKObjectKind::characteristic: break;
    }
    // The form is checked for every sample because the rest of the code relies on it. Plausible
    // ranges apply to feeds alone, so a sample already in the database is not turned away by a
    // limit when it is read again.
    checkForm(sample, where);
    if (reading == Reading::feed) checkPlausible(sample, where);
    return sample;
}

std::vector<std::string> textList(const json& value, const std::string& where) {
    if (!value.is_array()) fail(where, "list", "not a list");
    std::vector<std::string> result;
    // The index goes into the path, so a bad third entry is reported at, for example,
    // "$.readRefused[2]".
    for (std::size_t i = 0; i < value.size(); ++i)
        result.push_back(textOf(value[i], where + "[" + std::to_string(i) + "]", "value"));
    return result;
}

json optionalJSON(const std::optional<std::string>& text) { return text ? json(*text) : json(nullptr); }

// ---- CSV ----

std::vector<std::string> splitCSVLine(std::string_view line, const std::string& where) {
    // Starting with one empty field makes the count one more than the number of separators: "a,,b"
    // gives three fields and an empty line gives one.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote and a single one closes the
            // quoted part. The row "a ""b"", c",1 gives the two fields: a "b", c and 1.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"' && fields.back().empty()) {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    // parseCSV cuts the text at line feeds before calling this, so a quoted field cannot span
    // lines. One that tries to ends up here.
    if (quoted) fail(where, "row", "unterminated quotes");
    return fields;
}

// The position of a name in this list is its index in parseCSV's fieldOf table. The columns of a
// file may come in any order; names outside this list are refused.
const std::vector<std::string_view> csvColumns{
    "type",         "uuid",   "start",        "end",        "value",           "unit",
    "sourceName",   "bundleIdentifier", "sourceVersion", "productType", "deviceName",
    "manufacturer", "model",  "hardwareVersion", "firmwareVersion", "beatTime", "gap"};

// A JSON value built from the parser's events, as nlohmann's own DOM parser builds it.
class ValueBuilder {
public:
    // The finished value, complete once isOpen is false after a scalar or an end. FeedEvents takes
    // it out and clears it before the next list element.
    json value;

    [[nodiscard]] bool isOpen() const { return !open_.empty(); }
    // How many arrays and objects are open, and the outermost one.
    [[nodiscard]] std::size_t depth() const { return open_.size(); }
    [[nodiscard]] const json* outermost() const { return open_.empty() ? nullptr : open_.front(); }
    void key(std::string text) { key_ = std::move(text); }
    [[nodiscard]] const std::string& lastKey() const { return key_; }
    void scalar(json scalar) { place() = std::move(scalar); }
    void start(json container) {
        // The container is put in its slot first and the slot's address is pushed afterwards;
        // values that follow are then written straight into the tree.
        auto& slot = place();
        slot = std::move(container);
        open_.push_back(&slot);
    }
    void end() { open_.pop_back(); }

private:
    // Where the next value goes. Only the last member of an open container can be open itself, so
    // a container that grows never moves one that is open.
    json& place() {
        if (open_.empty()) return value;
        auto& container = *open_.back();
        if (container.is_array()) return container.emplace_back();
        // For a key given twice this returns the slot already there, and the assignment by the
        // caller replaces its content, so the last value counts.
        return container[key_];
    }

    // Pointers into `value`, outermost first. They stay usable only while the builder itself is
    // not copied or moved with a container open.
    std::vector<json*> open_;
    // One key is enough for all levels, because a key event is followed directly by its value,
    // which uses it before a nested object can overwrite it.
    std::string key_;
};

// The lists of samples: "samples" and "heartbeatSeries", in that order.
constexpr std::array<const char*, 2> sampleLists{"samples", "heartbeatSeries"};

// Reads a JSON document as one pass of events. The document is built as a value, except the
// elements of the root object's lists of samples: each of those is built on its own and handed
// to `element` (its list's place in `sampleLists` and its index) as soon as it is whole, then let
// go, so a long list is never a value in memory. A failure names where it happened as a JSON path
// (a number too large for a double stops the parser, so its path is the one followed up to there).
class FeedEvents {
public:
    using Element = std::function<void(std::size_t list, std::size_t index, json&& value)>;

    // `restart` is told when a list of samples starts (again): what an earlier list of that name
    // gave is void, as the last of two equal keys counts.
    FeedEvents(Element element, std::function<void(std::size_t list)> restart)
        : elementHandler_(std::move(element)), restart_(std::move(restart)) {}

    // The document without the list elements handed over (their lists left empty).
    json read(std::string_view text) {
        // Depth is checked on the raw text before the parser starts, so too deep a nesting is
        // refused before a value is built from it.
        if (!Foundation::isJSONNestingWithin(text))
            throw HKFeedError("$: nested deeper than " + std::to_string(Foundation::maximumJSONNesting) +
                              " levels");
        // The parser stops as soon as parse_error returns false, and the id saved there selects
        // the message. Ids in the 400s are numbers out of range; those in the 100s are syntax
        // errors, of which bad UTF-8 gets its own wording.
        if (!json::sax_parse(text, this)) {
            if (errorId_ >= 400 && errorId_ < 500) throw errorHere("number out of range");
            if (errorId_ >= 100 && errorId_ < 200 && errorWhat_.find("UTF-8") != std::string::npos)
                throw errorHere("not UTF-8 text");
            throw HKFeedError("$: not JSON: " + errorWhat_);
        }
        // The document is moved out and the reading state is not reset, so one FeedEvents serves
        // one call of read.
        return std::move(document_.value);
    }

    // The parser's events (nlohmann's SAX interface).
    bool null() { return scalar(nullptr); }
    bool boolean(bool value) { return scalar(value); }
    bool number_integer(json::number_integer_t value) { return scalar(value); }
    bool number_unsigned(json::number_unsigned_t value) { return scalar(value); }
    bool number_float(json::number_float_t value, const std::string&) { return scalar(value); }
    bool string(std::string& value) { return scalar(std::move(value)); }
    // JSON text has no binary values; the method is here because the SAX interface requires it.
    bool binary(json::binary_t& value) {
        return scalar(json::binary(std::move(static_cast<json::binary_t::container_type&>(value))));
    }
    bool start_object(std::size_t) {
        // A frame is pushed for document and element containers alike. The builders are separate
        // but the frames are one stack, so errorHere can name a path that runs from the root into
        // an element.
        frames_.push_back({false, 0, {}});
        if (inList()) element_.start(json::object());
        else document_.start(json::object());
        return true;
    }
    bool key(std::string& key) {
        frames_.back().key = key;
        // Keys inside an element go to its builder. document_ therefore keeps the list's own name
        // as its last key while the list is read.
        if (inList()) element_.key(std::move(key));
        else document_.key(std::move(key));
        return true;
    }
    bool end_object() { return end(); }
    bool start_array(std::size_t) {
        frames_.push_back({true, 0, {}});
        // An array inside an element, such as "beats", belongs to that element and returns here,
        // so it is not mistaken for a list of samples.
        if (inList()) {
            element_.start(json::array());
            return true;
        }
        document_.start(json::array());
        // A list of samples, directly in the root object; given twice, the last one counts.
        if (document_.depth() == 2 && document_.outermost()->is_object()) {
            const auto found = std::find(sampleLists.begin(), sampleLists.end(), document_.lastKey());
            if (found != sampleLists.end()) {
                // From here on, elements go to element_ until the array ends. The array stays in
                // the document, empty, which lets readJSON see later that the member was given and
                // was a list.
                list_ = static_cast<std::size_t>(found - sampleLists.begin());
                index_ = 0;
                restart_(*list_);
            }
        }
        return true;
    }
    bool end_array() { return end(); }
    bool parse_error(std::size_t, const std::string&, const json::exception& error) {
        errorId_ = error.id;
        errorWhat_ = error.what();
        return false;
    }

private:
    struct Frame {
        bool array = false;
        std::size_t index = 0; // the element being read, in an array
        std::string key;       // the member being read, in an object
    };

    // Whether the event belongs to an element of a list of samples.
    [[nodiscard]] bool inList() const { return list_ && (element_.isOpen() || document_.depth() == 2); }

    void valueDone() {
        // The index moves on after a value is finished, so during a failure it names the element
        // being read. After [1,2 it is 2, and a fault in the next value is placed at "$[2]".
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    }
    bool scalar(json value) {
        if (inList()) {
            element_.scalar(std::move(value));
            // A bare value such as 5 in a list is handed over too, with its index; jsonSample then
            // refuses it as not an object.
            if (!element_.isOpen()) handOver(); // an element that is no array or object
        } else {
            document_.scalar(std::move(value));
        }
        valueDone();
        return true;
    }
    bool end() {
        // The closing container's own frame goes first, so that valueDone below counts the
        // container as one finished value of its parent.
        frames_.pop_back();
        // For {"samples":[{...}]} the first closing brace ends the element and hands it over as
        // list 0, index 0. The bracket finds no element open, closes the list in the document,
        // brings the depth to 1 and so ends list reading. The last brace closes the root.
        if (list_ && element_.isOpen()) {
            element_.end();
            if (!element_.isOpen()) handOver();
        } else {
            document_.end();
            if (list_ && document_.depth() < 2) list_.reset();
        }
        valueDone();
        return true;
    }
    void handOver() {
        elementHandler_(*list_, index_++, std::move(element_.value));
        // The handler may leave the value untouched, as readJSON's does, so the element is
        // released here and not by the move above.
        element_.value = json();
    }

    // The error at the place the parser stopped, named by its JSON path and the member being read.
    [[nodiscard]] HKFeedError errorHere(const std::string& what) const {
        std::string where = "$";
        std::string field = "value";
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const auto& frame = frames_[i];
            // The innermost member becomes the field and the frames before it the path. A number
            // too large in the first sample has the frames "samples", [0] and "value", which give
            // "$.samples[0], value: number out of range". When an array is innermost its index
            // joins the path and the field stays "value".
            if (i + 1 == frames_.size() && !frame.array && !frame.key.empty()) {
                field = frame.key;
                break;
            }
            where += frame.array ? "[" + std::to_string(frame.index) + "]" : "." + frame.key;
        }
        return HKFeedError(where + ", " + field + ": " + what);
    }

    Element elementHandler_;
    std::function<void(std::size_t list)> restart_;
    ValueBuilder document_;
    ValueBuilder element_;
    std::optional<std::size_t> list_; // the list of samples being read
    std::size_t index_ = 0;
    std::vector<Frame> frames_;
    int errorId_ = 0;
    std::string errorWhat_;
};

// A key outside this set is an error, so a misspelt setting is reported instead of being silently
// dropped.
const std::set<std::string, std::less<>> topLevelKeys{"available",       "unavailableTypes", "sheetAnswer",
                                                      "readRefused",     "characteristics",  "samples",
                                                      "heartbeatSeries"};

// "YYYY-MM-DD" of a day that exists and is not after today.
Foundation::DateComponents birthDate(const std::string& text, const std::string& where) {
    int year = 0, month = 0, day = 0;
    char tail = 0;
    // %c catches anything after the day and makes the count 4, and the length test refuses short
    // forms such as "2000-1-1". "2000-02-30" fails because that month has 29 days.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3 || text.size() != 10 ||
        day < 1 || day > daysInMonth(year, month))
        fail(where, "dateOfBirth", "not a date: \"" + text + "\"");
    const double midnight =
        static_cast<double>(daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day))) * 86400.0;
    // The day's midnight in UTC is compared with the present moment, so today's date in UTC is
    // still accepted.
    if (midnight > Foundation::Date::now().timeIntervalSince1970())
        fail(where, "dateOfBirth", "\"" + text + "\" is in the future");
    return Foundation::DateComponents{year, month, day};
}

// Copies the settings that are present and leaves the others unset, so a feed can tell "not given"
// from "given as false" or "given as an empty list". Each lookup follows a contains test, which is
// required: reading an absent key of a const JSON object with [] is undefined.
void readProfile(const json& root, HKFeed& feed) {
    if (root.contains("available")) {
        if (!root["available"].is_boolean()) fail("$", "available", "not true or false");
        feed.available = root["available"].get<bool>();
    }
    if (root.contains("unavailableTypes")) {
        feed.unavailableTypes = textList(root["unavailableTypes"], "$.unavailableTypes");
        // Each identifier must be a known type. Characteristics are allowed here, unlike in
        // typeField, because availability and refusal are not about samples alone.
        for (const auto& id : *feed.unavailableTypes)
            if (!HKObjectType::known(id)) fail("$.unavailableTypes", "type", "unknown type \"" + id + "\"");
    }
    if (root.contains("readRefused")) {
        feed.readRefused = textList(root["readRefused"], "$.readRefused");
        for (const auto& id : *feed.readRefused)
            if (!HKObjectType::known(id)) fail("$.readRefused", "type", "unknown type \"" + id + "\"");
    }
    if (root.contains("sheetAnswer")) {
        const auto answer = textOf(root["sheetAnswer"], "$", "sheetAnswer");
        if (answer == "allowAll") feed.sheetAnswer = HKSheetAnswer::allowAll;
        else if (answer == "denyAll") feed.sheetAnswer = HKSheetAnswer::denyAll;
        else if (answer == "hold") feed.sheetAnswer = HKSheetAnswer::hold;
        else fail("$", "sheetAnswer", "unknown answer \"" + answer + "\"");
    }
    if (root.contains("characteristics")) {
        const auto& characteristics = root["characteristics"];
        const std::string at = "$.characteristics";
        if (!characteristics.is_object()) fail("$", "characteristics", "not an object");
        if (characteristics.contains("dateOfBirth"))
            feed.dateOfBirth = birthDate(textOf(characteristics["dateOfBirth"], at, "dateOfBirth"), at);
        if (characteristics.contains("biologicalSex"))
            feed.biologicalSex = sexField(textOf(characteristics["biologicalSex"], at, "biologicalSex"), at);
    }
}

// The JSON form read; with `anchors`, the database's own file (anchors and "nextAnchor" kept).
// Each sample is read as the parser reaches it; a fault in one is raised after the document's
// own (its form, its keys, its profile), the first of "samples" before that of "heartbeatSeries".
HKFeed readJSON(std::string_view text, Reading reading, std::vector<std::uint64_t>* anchors,
                std::uint64_t* nextAnchor) {
    // What one list has given so far. `samples`, `where` and, when asked for, `anchors` grow
    // together, one entry for each sample read.
    struct ListRead {
        std::vector<HKSample> samples;
        std::vector<std::string> where;
        std::vector<std::uint64_t> anchors;
        std::optional<HKFeedError> fault; // the first; the samples after it are not read
    };
    std::array<ListRead, sampleLists.size()> lists;
    FeedEvents events(
        [&](std::size_t list, std::size_t index, json&& item) {
            auto& read = lists[list];
            // After a fault the parser goes on but later elements are skipped. Throwing at once
            // would hide an error further on in the document itself, which is to be reported
            // first.
            if (read.fault) return;
            const auto where = "$." + std::string(sampleLists[list]) + "[" + std::to_string(index) + "]";
            try {
                read.samples.push_back(jsonSample(item, where, list == 1, reading));
            } catch (const HKFeedError& error) {
                read.fault = error;
                return;
            }
            read.where.push_back(where);
            if (!anchors) return;
            // The anchor is read after the sample has been accepted, so the lists stay in step. 0
            // marks an anchor that is absent or no unsigned number and is replaced further down.
            const auto anchor = item.is_object() && item.contains("anchor") ? item.at("anchor") : json();
            read.anchors.push_back(anchor.is_number_unsigned() ? anchor.get<std::uint64_t>() : 0);
        },
        [&](std::size_t list) { lists[list] = ListRead{}; });
    const json root = events.read(text);
    if (!root.is_object()) fail("$", "document", std::string("not an object but ") + root.type_name());
    for (const auto& [key, value] : root.items())
        if (!topLevelKeys.contains(key) && !(reading == Reading::stored && key == "nextAnchor"))
            fail("$", key, "unknown key");
    HKFeed feed;
    readProfile(root, feed);
    for (std::size_t list = 0; list < sampleLists.size(); ++list) {
        if (!root.contains(sampleLists[list])) continue;
        // A member given as something other than an array did not go through the element handler,
        // but it is in the document and is caught here.
        if (!root[sampleLists[list]].is_array()) fail("$", sampleLists[list], "not a list");
        auto& read = lists[list];
        if (read.fault) throw *read.fault;
        feed.samples.insert(feed.samples.end(), std::make_move_iterator(read.samples.begin()),
                            std::make_move_iterator(read.samples.end()));
        feed.where.insert(feed.where.end(), std::make_move_iterator(read.where.begin()),
                          std::make_move_iterator(read.where.end()));
        if (anchors) anchors->insert(anchors->end(), read.anchors.begin(), read.anchors.end());
        // Gives back the emptied lists' memory before the next list is appended.
        read = ListRead{};
    }
    if (anchors && nextAnchor) {
        const auto next = root.contains("nextAnchor") && root["nextAnchor"].is_number_unsigned()
                              ? root["nextAnchor"].get<std::uint64_t>()
                              : 1;
        *nextAnchor = std::max<std::uint64_t>(next, 1);
        // New anchors are handed out only after the counter has passed all existing ones, hence
        // the two loops. With a stored counter of 3 and anchors 5, 0 and 2, the counter becomes 6,
        // the missing anchor gets 6 and the counter ends at 7.
        for (const auto anchor : *anchors) *nextAnchor = std::max(*nextAnchor, anchor + 1);
        for (auto& anchor : *anchors)
            if (anchor == 0) anchor = (*nextAnchor)++;
    }
    return feed;
}

// Writes a sample in the form jsonSample reads. A quantity sample must hold its quantity and a
// category sample its value, as both are dereferenced without a test.
json sampleJSON(const HKSample& sample) {
    json item = json::object();
    if (sample.sampleType.kind != HKObjectKind::series) item["type"] = sample.sampleType.identifier;
    item["uuid"] = sample.uuidString;
    item["start"] = sample.startDate.timeIntervalSince1970();
    item["end"] = sample.endDate.timeIntervalSince1970();
    item["source"] = {{"name", sample.sourceRevision.source.name},
                      {"bundleIdentifier", sample.sourceRevision.source.bundleIdentifier},
                      {"version", optionalJSON(sample.sourceRevision.version)},
                      {"productType", optionalJSON(sample.sourceRevision.productType)}};
    if (sample.device) {
        item["device"] = {{"name", optionalJSON(sample.device->name)},
                          {"manufacturer", optionalJSON(sample.device->manufacturer)},
                          {"model", optionalJSON(sample.device->model)},
                          {"hardwareVersion", optionalJSON(sample.device->hardwareVersion)},
                          {"firmwareVersion", optionalJSON(sample.device->firmwareVersion)}};
    }
    if (sample.workoutUUID) item["workout"] = *sample.workoutUUID;
    switch (sample.sampleType.kind) {
    case HKObjectKind::quantity: {
        // The original unit is not kept: each dimension is written in one fixed unit, so 60
        // count/min is stored as 1 count/s. The last arm takes whatever dimension is left as
        // energy, so a dimension added later needs its own arm before it.
        const auto dimension = sample.quantity->dimension();
        const auto unit = dimension == HKDimension::length ? HKUnit::meter()
                          : dimension == HKDimension::mass ? HKUnit::gramUnitWithMetricPrefixKilo()
                          : dimension == HKDimension::time ? HKUnit::secondUnit()
                          : dimension == HKDimension::frequency ? *HKUnit::fromString("count/s")
                                                                : *HKUnit::fromString("J");
        item["value"] = sample.quantity->doubleValue(unit);
        item["unit"] = unit.unitString;
        break;
    }
    case HKObjectKind::category: item["value"] = *sample.value; break;
    case HKObjectKind::workout:
        item["activityType"] = sample.workoutActivityType;
        item["duration"] = sample.duration;
        if (sample.totalEnergyBurned)
            item["energy"] = {{"value", sample.totalEnergyBurned->doubleValue(*HKUnit::fromString("J"))}, {"unit", "J"}};
        if (sample.totalDistance)
            item["distance"] = {{"value", sample.totalDistance->doubleValue(HKUnit::meter())}, {"unit", "m"}};
        break;
    case HKObjectKind::series: {
        json beats = json::array();
        for (const auto& beat : sample.beats) {
            json b = {{"t", beat.timeSinceSeriesStart}};
            // Written only when true; jsonSample leaves the beat's flag alone when "gap" is
            // absent.
            if (beat.precededByGap) b["gap"] = true;
            beats.push_back(b);
        }
        item["beats"] = beats;
        break;
    }
    case HKObjectKind::characteristic: break;
    }
    return item;
}

// With `anchors`, entry i belongs to sample i. The list must be at least as long as feed.samples,
// as at() throws otherwise.
json feedJSON(const HKFeed& feed, const std::vector<std::uint64_t>* anchors) {
    json root = json::object();
    if (feed.available) root["available"] = *feed.available;
    if (feed.unavailableTypes) root["unavailableTypes"] = *feed.unavailableTypes;
    if (feed.sheetAnswer) root["sheetAnswer"] = sheetName(*feed.sheetAnswer);
    if (feed.readRefused) root["readRefused"] = *feed.readRefused;
    // The group is written only when it would have a member, so a feed without characteristics
    // reads back without them.
    if (feed.dateOfBirth || feed.biologicalSex) {
        json characteristics = json::object();
        if (feed.dateOfBirth) {
            char text[32];
            std::snprintf(text, sizeof text, "%04d-%02d-%02d", feed.dateOfBirth->year.value_or(0),
                          feed.dateOfBirth->month.value_or(1), feed.dateOfBirth->day.value_or(1));
            characteristics["dateOfBirth"] = text;
        }
        if (feed.biologicalSex) characteristics["biologicalSex"] = sexName(*feed.biologicalSex);
        root["characteristics"] = characteristics;
    }
    json samples = json::array();
    json series = json::array();
    for (std::size_t i = 0; i < feed.samples.size(); ++i) {
        const auto& sample = feed.samples[i];
        auto item = sampleJSON(sample);
        if (anchors) item["anchor"] = anchors->at(i);
        (sample.sampleType.kind == HKObjectKind::series ? series : samples).push_back(std::move(item));
    }
    // Both lists are written even when empty; writeStored depends on finding the two in the text.
    root["samples"] = samples;
    root["heartbeatSeries"] = series;
    return root;
}

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Whether `text` is meant as the JSON form: it opens with a bracket after any blanks, or it is one
// JSON value (a null, a number, a text), which no CSV header is.
bool isJSONDocument(std::string_view text) {
    // An empty or blank text is not JSON and goes to the CSV reader, which reports the fault in
    // the header.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    // A bracket decides without a full parse, so a broken JSON file gets a JSON error and not one
    // about CSV columns. A file holding just null goes to the JSON reader too and fails as "not an
    // object but null".
    if (text[first] == '{' || text[first] == '[') return true;
    return json::accept(text);
}

// Feeds built without places, such as the one from seriesFromRR, have a shorter or empty `where`;
// their samples are named by position, counted from 1.
std::string placeOf(const HKFeed& feed, std::size_t index) {
    return index < feed.where.size() ? feed.where[index] : "sample " + std::to_string(index + 1);
}

} // namespace

namespace HKFeedFormat {

bool isBeatInterval(double milliseconds) {
    // The tolerance covers rounding: checkBeat gets an interval by subtracting two times in
    // seconds, which can miss the original milliseconds slightly. Without it, an interval exactly
    // on a limit could pass in one place and fail in another.
    return milliseconds >= shortestBeatInterval - beatIntervalTolerance &&
           milliseconds <= longestBeatInterval + beatIntervalTolerance;
}

void check(const HKSample& sample, const std::string& where) {
    // The form comes first, so that the plausibility checks work on finite dates and on quantities
    // of the right dimension.
    checkForm(sample, where);
    checkPlausible(sample, where);
}

bool isSameSample(const HKSample& a, const HKSample& b) {
    // Compares the reading and its source. The uuid, the device, the source's version and the
    // workout it belongs to are left out, so samples that differ only in those count as the same.
    return a.sampleType == b.sampleType && a.startDate == b.startDate && a.endDate == b.endDate &&
           a.quantity == b.quantity && a.value == b.value && a.beats == b.beats &&
           a.workoutActivityType == b.workoutActivityType && a.duration == b.duration &&
           a.totalEnergyBurned == b.totalEnergyBurned && a.totalDistance == b.totalDistance &&
           a.sourceRevision.source == b.sourceRevision.source;
}

// Refuses a feed in which a uuid occurs twice or a sample without uuid repeats another one.
// Samples with a uuid are compared by that alone, so two equal readings with different uuids are
// both kept.
void checkRepeats(const HKFeed& feed) {
    std::map<std::string, std::size_t> firstOfUUID;
    // Samples without uuid by type and dates: only those can be the same reading.
    std::map<std::tuple<std::string, double, double>, std::vector<std::size_t>> byDates;
    for (std::size_t i = 0; i < feed.samples.size(); ++i) {
        const auto& sample = feed.samples[i];
        if (!sample.uuidString.empty()) {
            const auto [found, added] = firstOfUUID.emplace(sample.uuidString, i);
            if (!added)
                fail(placeOf(feed, i), "uuid",
                     sample.uuidString + " is given twice (first at " + placeOf(feed, found->second) + ")");
            continue;
        }
        auto& same = byDates[{sample.sampleType.identifier, sample.startDate.timeIntervalSinceReferenceDate,
                              sample.endDate.timeIntervalSinceReferenceDate}];
        // Only samples of the same type with the same dates are compared in full, which avoids
        // testing every pair in a long feed. Several may share a key and still differ, for example
        // in value or source, so all of them are kept for later comparisons.
        for (const auto earlier : same)
            if (isSameSample(feed.samples[earlier], sample))
                fail(placeOf(feed, i), "sample", "the same as " + placeOf(feed, earlier));
        same.push_back(i);
    }
}

HKFeed parseJSON(std::string_view text) {
    auto feed = readJSON(text, Reading::feed, nullptr, nullptr);
    checkRepeats(feed);
    return feed;
}

HKStoredFeed parseStored(std::string_view text) {
    HKStoredFeed stored;
    // No repeat check here: the database's file is taken as it stands, and its anchors are
    // completed by readJSON.
    stored.feed = readJSON(text, Reading::stored, &stored.anchors, &stored.nextAnchor);
    return stored;
}

// The longest CSV row read (bytes): a sample's row is well under a kilobyte.
constexpr std::size_t maximumCSVLine = 64 * 1024;

HKFeed parseCSV(std::string_view text) {
    HKFeed feed;
    std::size_t number = 0;
    std::map<std::string, std::size_t> column;
    std::vector<long> fieldOf(csvColumns.size(), -1); // field of each known column, or -1
    std::map<std::string, std::size_t> seriesAt; // uuid -> index in feed.samples
    // Lines are views of the text, each refused before it is copied when it is too long.
    for (std::string_view rest = text; !rest.empty();) {
        const auto end = rest.find('\n');
        // Without a final line feed `end` is npos, substr takes the rest and the loop ends after
        // it. A final line feed leaves `rest` empty and so adds no extra blank line.
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto where = "line " + std::to_string(number);
        if (line.size() > maximumCSVLine)
            fail(where, "row", "longer than " + std::to_string(maximumCSVLine) +
                                   " bytes, more than a row of samples holds (" +
                                   std::to_string(line.size()) + " bytes)");
        if (column.empty()) {
            if (!Foundation::isValidUTF8(line)) fail(where, "header", "not UTF-8 text");
            const auto names = splitCSVLine(line, where);
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (std::find(csvColumns.begin(), csvColumns.end(), std::string_view(names[i])) == csvColumns.end())
                    fail(where, names[i], "unknown column");
                if (column.contains(names[i])) fail(where, names[i], "column named twice");
                column[names[i]] = i;
            }
            for (const auto* required : {"type", "start", "end"})
                if (!column.contains(required)) fail(where, required, "column missing");
            for (std::size_t i = 0; i < csvColumns.size(); ++i) {
                const auto found = column.find(std::string(csvColumns[i]));
                // Resolves the known columns once, so that reading a row needs no lookup in the
                // map. -1 marks a column the file does not have.
                fieldOf[i] = found == column.end() ? -1 : static_cast<long>(found->second);
            }
            continue;
        }
        if (line.empty()) continue;
        const auto fields = splitCSVLine(line, where);
        if (fields.size() != column.size())
            fail(where, "row", std::to_string(fields.size()) + " fields for " +
                                   std::to_string(column.size()) + " columns");
        // Checked after splitting, so the error can name the column that holds the bad bytes.
        for (const auto& [name, at] : column)
            if (!Foundation::isValidUTF8(fields[at])) fail(where, name, "not UTF-8 text");
        // `name` must be one of csvColumns, as the position found is used as an index without a
        // test. A column the file lacks reads like an empty cell, so a required value fails in its
        // own field check.
        const auto get = [&](const char* name) -> std::string {
            const auto known = std::find(csvColumns.begin(), csvColumns.end(), std::string_view(name)) - csvColumns.begin();
            const auto at = fieldOf[static_cast<std::size_t>(known)];
            return at < 0 ? std::string() : fields[static_cast<std::size_t>(at)];
        };
        const auto optional = [&](const char* name) -> std::optional<std::string> {
            auto value = get(name);
            if (value.empty()) return std::nullopt;
            return value;
        };
        HKSample sample;
        sample.sampleType = typeField(get("type"), where);
        // The columns have no place for an activity type, energy or distance, so a workout could
        // not be complete.
        if (sample.sampleType.kind == HKObjectKind::workout)
            fail(where, "type", "workouts are fed in the JSON form");
        sample.uuidString = uuidField(get("uuid"), where);
        sample.startDate = dateField(get("start"), where, "start");
        sample.endDate = dateField(get("end"), where, "end");
        sample.sourceRevision = HKSourceRevision{{get("sourceName"), get("bundleIdentifier")},
                                                 optional("sourceVersion"), optional("productType")};
        HKDevice device{optional("deviceName"), optional("manufacturer"), optional("model"),
                        optional("hardwareVersion"), optional("firmwareVersion")};
        // A row with no device cell filled leaves the device unset instead of storing one without
        // fields.
        if (device != HKDevice{}) sample.device = device;
        if (sample.sampleType.kind == HKObjectKind::quantity) {
            const auto value = numberField(get("value"), where, "value");
            sample.quantity = quantityField(value, get("unit"), sample.sampleType, where, "unit");
        } else if (sample.sampleType.kind == HKObjectKind::category) {
            const auto value = numberField(get("value"), where, "value");
            // "3.0" is accepted as 3 and 2.5 is refused. NaN fails the first test, as it is
            // unequal to itself, and infinity the second, so the cast below gets a value it can
            // represent.
            if (std::floor(value) != value || std::fabs(value) > exactIntegerLimit)
                fail(where, "value", "not an integer: \"" + get("value") + "\"");
            sample.value = static_cast<long long>(value);
        } else if (sample.sampleType.kind == HKObjectKind::series) {
            const auto t = numberField(get("beatTime"), where, "beatTime");
            const auto gapText = get("gap");
            if (gapText != "" && gapText != "0" && gapText != "1" && gapText != "true" && gapText != "false")
                fail(where, "gap", "not true or false: \"" + gapText + "\"");
            const HKHeartbeat beat{t, gapText == "1" || gapText == "true"};
            // The uuid is what joins the rows of a series; without it a beat could not be
            // assigned.
            if (sample.uuidString.empty()) fail(where, "uuid", "a beat needs its series' uuid");
            const auto found = seriesAt.find(sample.uuidString);
            // The first row of a series makes the sample and later ones add a beat to it: rows
            // with one uuid and times 0 and 0.8 give one sample with two beats. The rows need not
            // be next to each other, but their beats must come in time order.
            if (found != seriesAt.end()) {
                auto& series = feed.samples[found->second];
                // seriesAt also holds the uuids of other samples, so a beat that reuses one is
                // caught here, before beats.back() is taken on a sample that has no beats.
                if (series.sampleType != sample.sampleType)
                    fail(where, "uuid", sample.uuidString + " is given twice (first at " + feed.where[found->second] + ")");
                if (series.startDate != sample.startDate || series.endDate != sample.endDate)
                    fail(where, "start", "differs from the series' first row (" + feed.where[found->second] + ")");
                // check() sees only the first row of a series, so each further beat is tested here
                // as it arrives. The gap flag and the previous time come from the series as built
                // so far.
                checkBeat(beat.timeSinceSeriesStart, series.beats.back().timeSinceSeriesStart, beat.precededByGap,
                          series.endDate.timeIntervalSince(series.startDate), std::nullopt, where, "beatTime",
                          " " + sample.uuidString);
                series.beats.push_back(beat);
                continue;
            }
            sample.beats.push_back(beat);
            // The index is that of the push at the end of this pass; no other sample is added in
            // between, and a failed check abandons the whole feed.
            seriesAt[sample.uuidString] = feed.samples.size();
        }
        check(sample, where);
        if (!sample.uuidString.empty() && sample.sampleType.kind != HKObjectKind::series)
            seriesAt.emplace(sample.uuidString, feed.samples.size());
        feed.samples.push_back(std::move(sample));
        feed.where.push_back(where);
    }
    // Only a text without any line gets here with no column.
    if (column.empty()) fail("line 1", "header", "missing");
    checkRepeats(feed);
    return feed;
}

namespace {

// The whole of `file`, at most `limit` bytes of it. Throws HKFeedError.
std::string readWithin(const std::filesystem::path& file, std::size_t limit, const char* what) {
    // Turns both file errors into HKFeedError, so callers of load and loadRR have one type to
    // catch. `what` completes the message for a file over the limit.
    try {
        return Foundation::readFileWithin(file, limit);
    } catch (const Foundation::FileTooLongError& error) {
        throw HKFeedError(std::string(error.what()) + ", more than " + what + " holds");
    } catch (const Foundation::FileError&) {
        throw HKFeedError(file.string() + ": cannot be read");
    }
}

} // namespace

HKFeed load(const std::filesystem::path& file) {
    const auto content = readWithin(file, maximumFeedSize, "a health-data file");
    std::string_view body = content;
    // The mark is removed before the form is chosen; otherwise it would hide an opening bracket or
    // become part of the first column's name. `body` is a view of `content`, which lives until the
    // parser returns.
    if (body.starts_with(byteOrderMark)) body.remove_prefix(byteOrderMark.size());
    if (isJSONDocument(body)) return parseJSON(body);
    return parseCSV(body);
}

// `end` is the time of the last beat, as the file holds intervals but no dates.
HKFeed loadRR(const std::filesystem::path& file, Foundation::Date end) {
    return seriesFromRR(readWithin(file, maximumRRFileSize, "a file of intervals"), end);
}

HKFeed seriesFromRR(std::string_view rrText, Foundation::Date end) {
    std::istringstream input{std::string(rrText)};
    std::string line;
    HKSample series;
    series.sampleType = *HKObjectType::known(HKTypeIdentifier::heartbeatSeries);
    double t = 0;
    bool gap = false;
    std::size_t number = 0;
    // Intervals lie between beats, so n of them give n + 1 beats and the first one stands at 0.
    series.beats.push_back({0, false});
    while (std::getline(input, line)) {
        ++number;
        const auto hash = line.find('#');
        // A '#' starts a comment that runs to the end of the line. What is left is trimmed, and a
        // line with nothing left is skipped.
        if (hash != std::string::npos) line.erase(hash);
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        const auto last = line.find_last_not_of(" \t\r");
        const auto value = parseNumber(std::string_view(line).substr(first, last - first + 1));
        if (!value)
            fail("line " + std::to_string(number), "interval",
                 "not a number: \"" + line.substr(0, 40) + (line.size() > 40 ? "\u2026\"" : "\""));
        if (!(*value > 0) || !std::isfinite(*value)) {
            gap = true;
            continue;
        }
        if (!isBeatInterval(*value))
            fail("line " + std::to_string(number), "interval", numberText(*value) + " ms is " + noBeatIntervalText);
        t += *value / 1000.0;
        if (!gap) series.beats.push_back({t, false});
        else series.beats.push_back({t, true});
        gap = false;
    }
    // No line at all is told apart from lines that hold only comments or gaps, which leave just
    // the beat at 0.
    if (number == 0) fail("line 1", "interval", "the file is empty");
    if (series.beats.size() < 2)
        fail("line " + std::to_string(number), "interval", "no interval in the file");
    series.endDate = end;
    // The start is counted back from the end by the last beat's time, so the final beat falls on
    // `end` within rounding, which beatSpanTolerance allows for.
    series.startDate = end.addingTimeInterval(-series.beats.back().timeSinceSeriesStart);
    series.sourceRevision.source = {"Watch", "com.apple.health.rr"};
    series.device = HKDevice{"Watch", std::nullopt, "Watch", std::nullopt, std::nullopt};
    HKFeed feed;
    feed.samples.push_back(std::move(series));
    return feed;
}

json toJSON(const HKFeed& feed) { return feedJSON(feed, nullptr); }

// Writes the database's file without holding all samples as JSON at once: the settings become a
// document with empty lists, and the samples are written into it one by one. `settings` must
// contain no samples itself, because the anchor list given to feedJSON is empty and its lookup
// would throw.
void writeStored(std::ostream& out, const HKFeed& settings, const std::vector<HKHealthDatabase::Stored>& samples,
                 std::uint64_t nextAnchor) {
    const std::vector<std::uint64_t> noAnchors;
    auto root = feedJSON(settings, &noAnchors);
    root["nextAnchor"] = nextAnchor;
    // The document as one dump writes it (members in key order), each list's elements written into
    // its place one at a time.
    const auto text = root.dump();
    std::size_t written = 0;
    // The series go first because the JSON object keeps its keys sorted and the search only moves
    // forward from `written`; the other order would not find the second list.
    for (const bool series : {true, false}) {
        const std::string place = series ? "\"heartbeatSeries\":[" : "\"samples\":[";
        // Quotes inside JSON strings are escaped, so this text can match only a real member. In
        // {"heartbeatSeries":[],"nextAnchor":7,"samples":[]} the first match starts at 1 and is 19
        // long, so 20 bytes are written, up to just after the bracket, and the elements follow.
        const auto at = text.find(place, written) + place.size();
        out.write(text.data() + written, static_cast<std::streamsize>(at - written));
        written = at;
        bool first = true;
        for (const auto& entry : samples) {
            if ((entry.sample.sampleType.kind == HKObjectKind::series) != series) continue;
            auto item = sampleJSON(entry.sample);
            item["anchor"] = entry.anchor.value;
            // The comma goes before each element but the first, so an empty list stays [] and no
            // comma trails.
            if (!first) out.put(',');
            first = false;
            out << item.dump();
        }
    }
    // Writes what follows the opening bracket of "samples": its closing bracket, any members after
    // it and the end of the root.
    out.write(text.data() + written, static_cast<std::streamsize>(text.size() - written));
}

std::map<std::string, std::size_t> countsByType(const HKFeed& feed) {
    std::map<std::string, std::size_t> counts;
    // A type not seen before starts at zero, so the map holds only types that occur in the feed.
    for (const auto& sample : feed.samples) ++counts[sample.sampleType.identifier];
    return counts;
}

} // namespace HKFeedFormat
