#pragma once
// The wire form of one measurement sent to the server: the record's result parts flattened under
// the server's keys, the interval lists rounded to two decimals, and three optional values the
// uploader works out (readiness, its accuracy, the heart score sent as "heart_age"). A plain value.

#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct AddMeasurementRequestData {
    std::string id;
    std::string measurementDate; // UTC, "yyyy-MM-ddTHH:mm:ss.SSSZ"
    std::int64_t rrIntervalCount = 0;
    std::vector<double> rrIntervals;    // ms
    std::vector<double> rrBpmIntervals; // ms
    std::int64_t bpm_avg = 0;
    double balanceScore = 0;
    double balance_autonomic = 0;
    double balance_correlation = 0;
    double balance_brain_body = 0;
    std::optional<std::int64_t> readiness;
    std::optional<std::int64_t> accuracy;
    std::optional<std::int64_t> heart_age;
    double energy = 0;
    double stress = 0;
    double tension = 0;
    double hrv = 0;
    double hrv_ithlete = 0;
    double rmssd = 0;
    double sddn = 0; // SDNN, spelled so on the wire
    double pnn50 = 0;
    double avnn = 0;
    double cv = 0;
    double vlf = 0;
    double vlf_percent = 0;
    double lf = 0;
    double lf_percent = 0;
    double hf = 0;
    double hf_percent = 0;
    double pars = 0;
    double total = 0;
    double stressIndex = 0;
    double respiratoryRate = 0;
    std::string source; // "CAMERA" or "HEALTH_KIT"
    std::int64_t source_version = 0;

    AddMeasurementRequestData() = default;
    AddMeasurementRequestData(const HealthVariability& healthVariability,
                              std::optional<std::int64_t> readiness,
                              std::optional<std::int64_t> accuracy,
                              std::optional<std::int64_t> heartAge);

    // Whether every real is finite, so that the record can go on the wire as it stands.
    [[nodiscard]] bool isEncodable() const;
    // Writes the keyed form into `json` and returns true; returns false (and leaves `json` as it
    // was) when a real is not finite.
    [[nodiscard]] bool encode(nlohmann::ordered_json& json) const;

    bool operator==(const AddMeasurementRequestData&) const = default;
};

// Keys in declaration order; absent optionals are left out. Writing throws
// HMHealthMonitor::DecodingError naming the first real that is not finite. Reading requires every
// key but the three optional ones.
void to_json(nlohmann::ordered_json& json, const AddMeasurementRequestData& value);
void from_json(const nlohmann::ordered_json& json, AddMeasurementRequestData& value);
std::ostream& operator<<(std::ostream& out, const AddMeasurementRequestData& value);
