#pragma once
// Strict readers and writers for keyed records: every key required, values of exactly the expected
// kind, and only numbers JSON can hold written. Used by the engine's records and by the app's
// records built on them; included only from .cpp files.

#include "HealthMonitor/Analysis/HMHealthMonitor+DecodingError.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+EncodingError.hpp"

#include "Foundation/Date.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace HMHealthMonitor::detail {

using Json = nlohmann::ordered_json;

// The value under `key` of the keyed record `json`; throws when `json` is no keyed record or lacks
// it.
const Json& member(const Json& json, const char* key);

// A number (integer or floating point; not a boolean, text or null).
double readNumber(const Json& json, const char* key);
// A whole number.
std::int64_t readInteger(const Json& json, const char* key);
std::string readText(const Json& json, const char* key);
bool readBool(const Json& json, const char* key);
// A date written as seconds since the reference date.
Foundation::Date readDate(const Json& json, const char* key);
std::vector<double> readNumbers(const Json& json, const char* key);

// A nested keyed record, read by its own from_json.
template <class T> T readRecord(const Json& json, const char* key) {
    const auto& value = member(json, key);
    if (!value.is_object())
        throw DecodingError(key, std::string("key \"") + key + "\" holds no keyed record");
    T result;
    from_json(value, result);
    return result;
}

// Writes `value` under `key`; throws EncodingError naming the key when it is not a number JSON can
// hold (NaN or infinite), which the text form would otherwise turn into null.
void writeNumber(Json& json, const char* key, double value);
// The same for a list of numbers.
void writeNumbers(Json& json, const char* key, const std::vector<double>& values);
// A date as seconds since the reference date.
void writeDate(Json& json, const char* key, Foundation::Date date);

// Writes a record as its keyed form; a record the writer refuses prints as the refusal.
template <class T> std::ostream& printKeyed(std::ostream& out, const T& value) {
    Json json;
    try {
        to_json(json, value);
    } catch (const EncodingError& error) {
        return out << "<unwritable record: " << error.what() << ">";
    }
    return out << json.dump();
}

} // namespace HMHealthMonitor::detail
