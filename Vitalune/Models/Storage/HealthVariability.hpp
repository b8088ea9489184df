#pragma once
// The app's record of one finished heart measurement: its identity, date, whether the server holds
// it, the six result parts of the engine's analysis, held by value, and how many of the intervals
// it collected were left out of them. A plain value type, copied freely between threads.

#include "HealthMonitor/Analysis/HMHealthVariability.hpp"

#include "Foundation/Date.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

struct HealthVariabilityDB;

struct HealthVariability {
    // The person a measurement is shown for (HealthVariability+Profile.hpp).
    struct Profile;

    // How many intervals a camera measurement collected and how many of them were left out of
    // its figures (a finger shift, a lost beat, an interval far from its neighbours).
    struct IntervalCount {
        std::int64_t collected = 0;
        std::int64_t leftOut = 0;
        bool operator==(const IntervalCount&) const = default;
    };

    std::string id;
    Foundation::Date date;
    bool isSyncedWithBack = false;
    HMHealthVariability::Bpm bpm;
    HMHealthVariability::Statistical statistical;
    HMHealthVariability::Geometric geometric;
    HMHealthVariability::Spectral spectral;
    HMHealthVariability::Bio bio;
    HMHealthVariability::Source source;
    // Absent where the count is not known: a measurement stored before the count was kept, one
    // imported from health data or downloaded from the server.
    std::optional<IntervalCount> intervalCount;

    HealthVariability() = default;
    HealthVariability(std::string id, Foundation::Date date, bool isSyncedWithBack,
                      HMHealthVariability::Bpm bpm, HMHealthVariability::Statistical statistical,
                      HMHealthVariability::Geometric geometric,
                      HMHealthVariability::Spectral spectral, HMHealthVariability::Bio bio,
                      HMHealthVariability::Source source);
    // Rebuilds a record from its stored form: the rate extremes, the mean and the uniformity grade
    // are derived anew, the balance takes the spectral LF and HF powers and a correlation of -1,
    // a monitor index other than 0 or 1 reads as ppg, and an object without both interval counts
    // has none. Defined with the stored object, in the storage library.
    explicit HealthVariability(const HealthVariabilityDB& db);

    // All ten fields, in order; numbers by IEEE equality (NaN equals nothing).
    bool operator==(const HealthVariability&) const = default;

    // The identity used where lists of records are compared item by item.
    [[nodiscard]] const std::string& identity() const { return id; }
};

// Keyed form with the keys "id", "date", "isSyncedWithBack", "bpm", "statistical", "geometric",
// "spectral", "bio", "source", in that order; the date as seconds since the reference date. The
// interval count is not part of it (a record read from it has none).
// Reading requires every key and throws HMHealthMonitor::DecodingError naming the key at fault;
// writing throws HMHealthMonitor::EncodingError naming a key whose number is NaN or infinite.
void to_json(nlohmann::ordered_json& json, const HealthVariability& value);
void from_json(const nlohmann::ordered_json& json, HealthVariability& value);
// The keyed form, then the interval count when there is one.
std::ostream& operator<<(std::ostream& out, const HealthVariability& value);
// "<left out> of <collected> left out".
std::ostream& operator<<(std::ostream& out, const HealthVariability::IntervalCount& count);

// The hash depends on the date alone, so equal records always hash alike.
template <> struct std::hash<HealthVariability> {
    std::size_t operator()(const HealthVariability& value) const noexcept {
        return std::hash<double>()(value.date.timeIntervalSinceReferenceDate);
    }
};
