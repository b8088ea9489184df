/*
 * Looks up one key of a JSON object, checks the kind of its value and converts it. The typed
 * readers go through member, which rejects a non-object and a missing key, and then through fail
 * when the kind is wrong. No reader supplies a default.
 */
#include "Vitalune/Models/Storage/KeyedRecord.hpp"

namespace KeyedRecord {

namespace {
[[noreturn]] void fail(const char* key, const char* expected) {
    throw HMHealthMonitor::DecodingError(key,
                                         std::string("key \"") + key + "\" holds no " + expected);
}
} // namespace

// The result refers into json, so it can be used only while that object lives and keeps the entry.
const nlohmann::ordered_json& member(const nlohmann::ordered_json& json, const char* key) {
    if (!json.is_object()) throw HMHealthMonitor::DecodingError(key, "not a keyed record");
    const auto found = json.find(key);
    if (found == json.end())
        throw HMHealthMonitor::DecodingError(key, std::string("key \"") + key + "\" is missing");
    return *found;
}

std::string readText(const nlohmann::ordered_json& json, const char* key) {
    const auto& value = member(json, key);
    if (!value.is_string()) fail(key, "text");
    return value.get<std::string>();
}

bool readBool(const nlohmann::ordered_json& json, const char* key) {
    const auto& value = member(json, key);
    if (!value.is_boolean()) fail(key, "Boolean");
    return value.get<bool>();
}

std::int64_t readInteger(const nlohmann::ordered_json& json, const char* key) {
    const auto& value = member(json, key);
    // 120 passes, but 120.0 is held as a floating-point number and is refused.
    if (!value.is_number_integer()) fail(key, "whole number");
    return value.get<std::int64_t>();
}

Foundation::Date readDate(const nlohmann::ordered_json& json, const char* key) {
    const auto& value = member(json, key);
    // Whole and fractional numbers are both accepted, so 100 reads the same as 100.0.
    if (!value.is_number() || value.is_boolean()) fail(key, "date");
    return Foundation::Date{value.get<double>()};
}

} // namespace KeyedRecord
