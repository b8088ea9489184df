#pragma once
// Strict readers for keyed records: every key required, values of exactly the expected kind. Used
// by the engine's records and by the app's records built on them; included only from .cpp files.

#include "HealthMonitor/Analysis/HMHealthMonitor+DecodingError.hpp"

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

// Writes a record as its keyed form.
template <class T> std::ostream& printKeyed(std::ostream& out, const T& value) {
    Json json;
    to_json(json, value);
    return out << json.dump();
}

} // namespace HMHealthMonitor::detail
