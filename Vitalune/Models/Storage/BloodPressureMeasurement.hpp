#pragma once
// One blood-pressure entry of the history: a plain value type.

#include "Foundation/Date.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <iosfwd>
#include <string>

struct BloodPressureMeasurement {
    std::string id;
    Foundation::Date date;
    std::int64_t systolic = 0;  // mmHg
    std::int64_t diastolic = 0; // mmHg

    bool operator==(const BloodPressureMeasurement&) const = default;
};

// Keyed by the field names, in field order; the date as seconds since the reference date. Reading
// requires every key (HMHealthMonitor::DecodingError).
void to_json(nlohmann::ordered_json& json, const BloodPressureMeasurement& value);
void from_json(const nlohmann::ordered_json& json, BloodPressureMeasurement& value);
std::ostream& operator<<(std::ostream& out, const BloodPressureMeasurement& value);
