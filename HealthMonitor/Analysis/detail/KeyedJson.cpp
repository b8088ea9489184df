/*
 * Checked access to keyed JSON, on which the records' readers and writers are built. Each reader
 * finds its value through `member`, tests its kind and only then converts it; the number writers
 * refuse what is not finite before they touch the target. Errors carry the key concerned.
 */
#include "HealthMonitor/Analysis/detail/KeyedJson.hpp"

#include <cmath>

namespace HMHealthMonitor::detail {

// Returns a reference into `json`, valid only while that object lives and is not changed.
const Json& member(const Json& json, const char* key) {
    // Tested separately because `find` on a non-object just returns `end()`, which would be
    // reported as a missing key.
    if (!json.is_object())
        throw DecodingError(key, std::string("no keyed record to read \"") + key + "\" from");
    const auto found = json.find(key);
    if (found == json.end()) throw DecodingError(key, std::string("key \"") + key + "\" not found");
    return *found;
}

double readNumber(const Json& json, const char* key) {
    const auto& value = member(json, key);
    // Integers pass too and are converted, so 3 reads as 3.0; null, Booleans and numeric text do
    // not.
    if (!value.is_number())
        throw DecodingError(key, std::string("key \"") + key + "\" holds no number");
    return value.get<double>();
}

std::int64_t readInteger(const Json& json, const char* key) {
    const auto& value = member(json, key);
    // Goes by the stored kind and not the value, so 1.0 is refused.
    if (!value.is_number_integer())
        throw DecodingError(key, std::string("key \"") + key + "\" holds no integer");
    // The library's parser keeps non-negative integers as unsigned. Without this test
    // 9223372036854775808, one above the maximum, would turn negative in the conversion below.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        throw DecodingError(key, std::string("key \"") + key + "\" holds an integer out of range");
    return value.get<std::int64_t>();
}

std::string readText(const Json& json, const char* key) {
    const auto& value = member(json, key);
    if (!value.is_string())
        throw DecodingError(key, std::string("key \"") + key + "\" holds no text");
    return value.get<std::string>();
}

bool readBool(const Json& json, const char* key) {
    const auto& value = member(json, key);
    if (!value.is_boolean())
        throw DecodingError(key, std::string("key \"") + key + "\" holds no Boolean");
    return value.get<bool>();
}

Foundation::Date readDate(const Json& json, const char* key) {
    return Foundation::Date{readNumber(json, key)};
}

std::vector<double> readNumbers(const Json& json, const char* key) {
    const auto& value = member(json, key);
    if (!value.is_array())
        throw DecodingError(key, std::string("key \"") + key + "\" holds no list");
    std::vector<double> numbers;
    numbers.reserve(value.size());
    for (const auto& element : value) {
        // One bad element rejects the whole list; an empty list is valid and gives an empty
        // vector.
        if (!element.is_number())
            throw DecodingError(key, std::string("key \"") + key +
                                         "\" holds a list element that is no number");
        numbers.push_back(element.get<double>());
    }
    return numbers;
}

void writeNumber(Json& json, const char* key, double value) {
    if (!std::isfinite(value))
        throw EncodingError(key, std::string("key \"") + key + "\" holds " +
                                     (std::isnan(value) ? "NaN" : "an infinite number") +
                                     ", which JSON cannot hold");
    json[key] = value;
}

void writeNumbers(Json& json, const char* key, const std::vector<double>& values) {
    // All elements are checked before the key is set, so a failure adds no partial list.
    for (const double value : values)
        if (!std::isfinite(value))
            throw EncodingError(key, std::string("key \"") + key +
                                         "\" holds a list element that JSON cannot hold (NaN or "
                                         "infinite)");
    json[key] = values;
}

void writeDate(Json& json, const char* key, Foundation::Date date) {
    // Passing through `writeNumber` means a date that is not finite is refused under its own key.
    writeNumber(json, key, date.timeIntervalSinceReferenceDate);
}

} // namespace HMHealthMonitor::detail
