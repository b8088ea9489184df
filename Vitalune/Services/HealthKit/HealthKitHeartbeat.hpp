#pragma once
// The records of the heartbeat import: one HRV sample (`HealthKitSDNN`), one usable heartbeat
// series (`HealthKitHeartbeat`), and the reader that turns a series' beat-by-beat answer into
// its rates.

#include "Foundation/Date.hpp"
#include "HealthKit/HKTypes.hpp"

#include <optional>
#include <string>
#include <vector>

// One HRV sample: its end date, kept exactly, and its SDNN in milliseconds.
struct HealthKitSDNN {
    Foundation::Date date;
    double value = 0;
    bool operator==(const HealthKitSDNN&) const = default;
};

struct HealthKitHeartbeat {
    std::string id;
    Foundation::Date date; // the series' end
    std::optional<std::string> deviceName;
    std::vector<double> bpmOrigin;

    // 60000 / b for each rate b: the intervals in milliseconds.
    [[nodiscard]] std::vector<double> rrIntervals() const;
    bool operator==(const HealthKitHeartbeat&) const = default;
};

// Reads one series call by call: runs split at gaps, the running rates against the previous
// time (0 at first), per-run rates over the closed runs; at `done` the list with the smaller
// sample deviation wins (per-run on a tie or a NaN).
class HealthKitHeartbeatReader {
public:
    void add(double time, bool precededByGap);
    // The chosen rates once the last call (with `done`) was added.
    [[nodiscard]] std::vector<double> finish(double time, bool precededByGap);

private:
    void closeRun();

    std::vector<double> run_;
    std::vector<std::vector<double>> closedRuns_;
    std::vector<double> runningRates_;
    double previousTime_ = 0;
};

// The rates a stored series reads to, its beats added one call after another as its query
// answers them.
[[nodiscard]] std::vector<double> heartbeatRates(const std::vector<HKHeartbeat>& beats);
// Whether every rate is one a heart beats at: 20 to 300 bpm, the bounds of a heart-rate sample,
// so that every interval handed to the analysis lies within 200 to 3000 ms.
[[nodiscard]] bool areHeartRates(const std::vector<double>& bpm);

// The sample standard deviation (n - 1); NaN for fewer than two values.
[[nodiscard]] double sampleDeviation(const std::vector<double>& values);
