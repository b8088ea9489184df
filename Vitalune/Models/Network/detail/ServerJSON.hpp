#pragma once
// Strict readers and writers for the server's records: a required member must be present, not
// null and of exactly its kind; an optional member may be missing or null. Integers accept any
// JSON number with a whole value inside the 64-bit range (41 and 41.0, not 41.5). Every failure
// throws HMHealthMonitor::DecodingError naming the key. Included only from this library's .cpp
// files.

#include "HealthMonitor/Analysis/HMHealthMonitor+DecodingError.hpp"

#include "Foundation/Date.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ServerJSON {

using Json = nlohmann::ordered_json;

// The member under `key`, or nullptr when it is missing or null; throws when `json` is no object.
const Json* optionalMember(const Json& json, const char* key);
// The member under `key`; throws when it is missing or null.
const Json& requiredMember(const Json& json, const char* key);

std::string text(const Json& value, const char* key);
double number(const Json& value, const char* key);
std::int64_t integer(const Json& value, const char* key);
bool boolean(const Json& value, const char* key);
std::vector<double> numbers(const Json& value, const char* key);
std::vector<std::string> texts(const Json& value, const char* key);

// The required or optional member read by `read` (one of the functions above).
template <class F> auto required(const Json& json, const char* key, F read) {
    return read(requiredMember(json, key), key);
}
template <class F>
auto optional(const Json& json, const char* key, F read)
    -> std::optional<decltype(read(json, key))> {
    const Json* value = optionalMember(json, key);
    if (!value) return std::nullopt;
    return read(*value, key);
}

// Throws DecodingError for `key` when `value` is NaN or infinite: the JSON library would write
// such a number as null, which the server reads as a different value.
void requireFinite(double value, const char* key);
void requireFinite(const std::vector<double>& values, const char* key);

// Writes `value` under `key` when it holds one; an empty optional leaves the key out.
template <class T> void putIfPresent(Json& out, const char* key, const std::optional<T>& value) {
    if (value) out[key] = *value;
}

// The server's date text: UTC, milliseconds cut (not rounded) to three digits, "Z".
std::string dateText(Foundation::Date date);
// Reads an internet date-time with or without fractional seconds, "Z" or a numeric offset;
// nullopt when the text reads in neither form.
std::optional<Foundation::Date> date(std::string_view text);

} // namespace ServerJSON
