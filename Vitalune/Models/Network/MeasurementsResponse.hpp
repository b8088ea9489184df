#pragma once
// One page of the user's measurements as the server answers it, with its paging numbers, and the
// conversion of each server measurement back into the app's record. Plain values.

#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct MeasurementsResponse {
    // The server's flat form of one measurement; the mirror of AddMeasurementRequestData, with
    // the owner's id and a real average rate.
    struct Measurement {
        std::string id;
        std::string userId;
        std::string measurementDate;
        std::int64_t rrIntervalCount = 0;
        std::vector<double> rrIntervals;
        std::vector<double> rrBpmIntervals;
        double bpm_avg = 0;
        double balanceScore = 0;
        double balance_autonomic = 0;
        double balance_correlation = 0;
        double balance_brain_body = 0;
        double energy = 0;
        double stress = 0;
        double tension = 0;
        double hrv = 0;
        double hrv_ithlete = 0;
        double rmssd = 0;
        double sddn = 0; // SDNN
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
        std::string source;
        std::int64_t source_version = 0;

        // The app's record of this measurement, marked as held by the server, its result parts
        // rebuilt by the engine's initialisers. Nothing when `measurementDate` reads as a date in
        // neither the millisecond nor the whole-second form: such a measurement is left out of a
        // download rather than dated now.
        [[nodiscard]] std::optional<HealthVariability> toHealthVariability() const;

        bool operator==(const Measurement&) const = default;
    };

    struct Pagination {
        std::int64_t limit = 0;
        std::int64_t total = 0;
        std::int64_t page = 0;
        std::int64_t pages = 0;
        bool operator==(const Pagination&) const = default;
    };

    std::vector<Measurement> data;
    Pagination pagination;

    // Every element's record, in page order, without those whose date cannot be read; each one
    // left out is logged with its id.
    [[nodiscard]] std::vector<HealthVariability> healthVariabilities() const;

    bool operator==(const MeasurementsResponse&) const = default;
};

// Every key required and not null; keys beyond the record's are ignored. Reading throws
// HMHealthMonitor::DecodingError naming the key at fault, which fails the whole page.
void to_json(nlohmann::ordered_json& json, const MeasurementsResponse::Measurement& value);
void from_json(const nlohmann::ordered_json& json, MeasurementsResponse::Measurement& value);
void to_json(nlohmann::ordered_json& json, const MeasurementsResponse::Pagination& value);
void from_json(const nlohmann::ordered_json& json, MeasurementsResponse::Pagination& value);
void to_json(nlohmann::ordered_json& json, const MeasurementsResponse& value);
void from_json(const nlohmann::ordered_json& json, MeasurementsResponse& value);
std::ostream& operator<<(std::ostream& out, const MeasurementsResponse::Measurement& value);
std::ostream& operator<<(std::ostream& out, const MeasurementsResponse& value);
