#pragma once
// One entry of the measurement history: a measurement, a blood-pressure entry or a wrist-monitor
// record (the history the measurement store publishes holds exactly one of the first two).

#include "Vitalune/Models/Storage/BloodPressureMeasurement.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Models/Storage/PulseWrist.hpp"

#include "Foundation/Date.hpp"

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>
#include <optional>

struct HealthResponse {
    std::optional<HealthVariability> healthVariability;
    std::optional<BloodPressureMeasurement> bloodPressure;
    std::optional<PulseWrist> pulseWrist;

    // The measurement's date, else the blood-pressure entry's, else the wrist record's, else now.
    [[nodiscard]] Foundation::Date date() const;

    bool operator==(const HealthResponse&) const = default;
};

// Each member is written under its own name only when present, and read when present.
void to_json(nlohmann::ordered_json& json, const HealthResponse& value);
void from_json(const nlohmann::ordered_json& json, HealthResponse& value);
std::ostream& operator<<(std::ostream& out, const HealthResponse& value);
