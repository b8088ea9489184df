#pragma once
// Prepares intervals for frequency analysis: beats timed from the intervals, artefact beats removed
// (an interval more than 20 % away from the previous unfiltered beat's), and the surviving beats'
// intervals linearly resampled on a 250 ms grid. One owner, one thread, one analysis.
//
// Invariant: beat times strictly increase, because every accepted interval is positive and finite;
// so every grid bucket index lies in 0..m.

#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace HMHealthMonitor::Private {

class AnalyzerService::SpectralService::BeatService {
public:
    struct Beat {
        double time = 0;     // ms after beat 0
        double interval = 0; // ms, the interval that ends at this beat
        bool operator==(const Beat&) const = default;
    };

    struct Propertirs {
        static constexpr double artifactTolerance = 0.2;
        static constexpr double resamplingStep = 250; // ms
    };

    // No beats for fewer than two intervals, when any interval is not positive and finite, or when
    // the beats span 2^24 grid points or more.
    explicit BeatService(std::span<const double> intervals);

    // Removes the artefact beats and returns how many were removed.
    std::int64_t readAndRemoveArtifacts();
    // One interpolated interval per 250 ms grid point from beat 0 to the last beat; nothing when
    // there are no beats. Leaves `beats` unchanged.
    [[nodiscard]] std::optional<std::vector<double>> resampledIntervals() const;

    [[nodiscard]] bool isValid() const { return !beats_.empty(); }
    [[nodiscard]] const std::vector<Beat>& beats() const { return beats_; }

private:
    std::vector<Beat> beats_;
};

} // namespace HMHealthMonitor::Private
