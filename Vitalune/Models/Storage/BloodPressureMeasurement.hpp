#pragma once
// One blood-pressure entry of the history: a plain value type.

#include "Vitalune/Models/Storage/BloodPressureMeasurement+Category.hpp"

#include "Foundation/Date.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

struct BloodPressureMeasurement {
    // The keys of the coded form, in field order.
    enum class CodingKeys { id, date, systolic, diastolic };

    std::string id;
    Foundation::Date date;
    std::int64_t systolic = 0;  // mmHg
    std::int64_t diastolic = 0; // mmHg

    bool operator==(const BloodPressureMeasurement&) const = default;

    // The reading's category, by the one rule of bloodPressureCategory.
    [[nodiscard]] BloodPressureCategory category() const;
    // The row identity of lists: the id (always present), so one id is one row whatever the
    // values.
    [[nodiscard]] std::optional<std::string> identity() const { return id; }
};

// "id", "date", "systolic", "diastolic".
[[nodiscard]] std::string_view stringValue(BloodPressureMeasurement::CodingKeys key);
// The key of exactly one of those four texts, nothing for any other text.
[[nodiscard]] std::optional<BloodPressureMeasurement::CodingKeys>
bloodPressureCodingKey(std::string_view text);

// Keyed by the coding keys, in field order; the date as seconds since the reference date.
// Reading requires every key with a value of its kind (HMHealthMonitor::DecodingError) and
// ignores any other key.
void to_json(nlohmann::ordered_json& json, const BloodPressureMeasurement& value);
void from_json(const nlohmann::ordered_json& json, BloodPressureMeasurement& value);
std::ostream& operator<<(std::ostream& out, const BloodPressureMeasurement& value);
