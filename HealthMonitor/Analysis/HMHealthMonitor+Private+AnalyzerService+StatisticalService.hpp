#pragma once
// Time-domain statistics of one interval series: mean, RMSSD, SDNN, pNN50, two HRV scores, the
// coefficient of variation and a respiratory-rate estimate. The source selects the damping
// corrections of camera series. Stateless.

#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService.hpp"

#include <optional>
#include <span>

namespace HMHealthMonitor::Private {

class AnalyzerService::StatisticalService {
public:
    struct Result {
        double avrr = 0;            // ms
        double rmssd = 0;           // ms, camera-corrected for ppg
        double sdnn = 0;            // ms, camera-corrected for ppg
        double pnn50 = 0;           // percent of the interval count
        double hrvIthleteScore = 0; // 20 ln rmssd
        double hrvEliteScore = 0;   // 15.399103139013453 ln rmssd
        double cv = 0;              // percent
        double respiratoryRate = 0; // breaths per minute
    };

    // Nothing for an empty series; degenerate series show as NaN or infinite values.
    [[nodiscard]] std::optional<Result> analyze(std::span<const double> rrIntervals,
                                                HMHealthVariability::Source::Monitor source) const;
};

} // namespace HMHealthMonitor::Private
