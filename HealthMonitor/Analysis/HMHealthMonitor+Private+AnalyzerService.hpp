#pragma once
// The analyzer service turns one finished measurement (two interval series and the last heart rate)
// into the engine's result record, or into the light record. It owns one stateless instance of each
// analyser, keeps no state between calls and runs synchronously on the caller's thread.

#include "HealthMonitor/Analysis/HMHealthVariability.hpp"
#include "HealthMonitor/Analysis/HMLightHealthVariability.hpp"
#include "HealthMonitor/Analysis/HMMediaSourceSettings.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace HMHealthMonitor::Private {

class AnalyzerService {
public:
    class StatisticalService;
    class GeometricService;
    class SpectralService;
    class BioService;

    // One finished measurement, as the tracking session hands it over.
    struct Value {
        std::vector<double> rrIntervals;    // ms, in the order collected
        std::vector<double> rrBpmIntervals; // ms, the mean recent period beside each interval
        double bpm = 0;                     // the last heart rate, beats per minute
    };

    // Where a record's date and id come from: by default the process clock and the text of a new
    // random UUID (upper case). Tests and callers that keep their own ids inject both.
    struct Identity {
        std::function<Foundation::Date()> now;
        std::function<std::string()> makeId;
    };

    AnalyzerService();
    explicit AnalyzerService(Identity identity);
    AnalyzerService(const AnalyzerService&) = delete;
    AnalyzerService& operator=(const AnalyzerService&) = delete;
    ~AnalyzerService();

    // The full record, or nothing when the spectral analysis has none, when either series is empty,
    // when an interval of either series is not positive, not finite or beyond the 64-bit integer
    // range, when every interval equals the one before it (to within a microsecond, the clock's
    // rounding), or when one of the time-domain values or the stress index is infinite.
    [[nodiscard]] std::optional<HMHealthVariability>
    analyze(const Value& value, const HMMediaSourceSettings& hmMediaSourceSettings,
            HMHealthVariability::Source::Monitor source, std::optional<double> sdnn) const;

    // The light record (statistics and stress only); nothing for an empty series, for intervals
    // refused as by analyze (not positive, not finite, beyond the 64-bit range, all equal), or for
    // an infinite time-domain value or stress value.
    [[nodiscard]] std::optional<HMLightHealthVariability>
    analyzeLight(const Value& value, const HMMediaSourceSettings& hmMediaSourceSettings,
                 HMHealthVariability::Source::Monitor source, std::optional<double> sdnn) const;

    [[nodiscard]] double calculateStress(double stressIndex) const;
    [[nodiscard]] double calculateEnergy(double totalPower,
                                         const HMMediaSourceSettings& hmMediaSourceSettings) const;

private:
    std::shared_ptr<const StatisticalService> statisticalService;
    std::shared_ptr<const GeometricService> geometricService;
    std::shared_ptr<const SpectralService> spectralService;
    std::shared_ptr<const BioService> bioService;
    Identity identity_;
};

} // namespace HMHealthMonitor::Private
