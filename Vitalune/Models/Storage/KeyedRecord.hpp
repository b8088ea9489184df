#pragma once
// Strict readers for the stored records' keyed forms: every key required, values of exactly the
// expected kind. Each failure throws HMHealthMonitor::DecodingError naming the key. Included only
// from .cpp files.

#include "HealthMonitor/Analysis/HMHealthMonitor+DecodingError.hpp"

#include "Foundation/Date.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace KeyedRecord {

const nlohmann::ordered_json& member(const nlohmann::ordered_json& json, const char* key);
std::string readText(const nlohmann::ordered_json& json, const char* key);
bool readBool(const nlohmann::ordered_json& json, const char* key);
std::int64_t readInteger(const nlohmann::ordered_json& json, const char* key);
// A date written as seconds since the reference date.
Foundation::Date readDate(const nlohmann::ordered_json& json, const char* key);

} // namespace KeyedRecord
