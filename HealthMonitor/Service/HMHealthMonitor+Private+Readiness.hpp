#pragma once
// The readiness timeline and the heart scores: the two calculations of the engine facade that work
// on a whole measurement history. Pure; any thread.

#include "HealthMonitor/Analysis/HMHealthVariability.hpp"
#include "HealthMonitor/Analysis/HMMediaSourceSettings.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace HMHealthMonitor {

struct TimelineReadiness {
    Foundation::Date date;
    double readiness = 0; // (energy + 100 − stress) / 2

    bool operator==(const TimelineReadiness&) const = default;
};

struct HeartScore {
    Foundation::Date date; // midnight at the start of a calendar day
    std::int64_t heartScore = 0;

    bool operator==(const HeartScore&) const = default;
};

namespace Private {

// The energy score of a total spectral power under the remote limit.
using EnergyScale = std::function<double(double totalPower, const HMMediaSourceSettings&)>;

// One readiness point per `smoothMinutes` slot (counted in UTC from the reference date) for the
// measurements at or after the start of the day before `day` plus `hourStep` hours, newest first.
[[nodiscard]] std::vector<TimelineReadiness>
calculateTimelineReadiness(const std::vector<HMHealthVariability>& items,
                           const HMMediaSourceSettings& hmMediaSourceSettings,
                           const Foundation::Date& day, std::int64_t hourStep, double smoothMinutes,
                           const EnergyScale& energyScale);

// Day scores from mean heart rate, RMSSD and SDNN, filled across short gaps and averaged over
// `daysToCalculateHeartScore` days; one pair for each day on which the rounded average changes,
// oldest first; nothing for a window of fewer than one day. `items` must be oldest first.
[[nodiscard]] std::vector<HeartScore>
calculateHeartScores(const std::vector<HMHealthVariability>& items,
                     std::int64_t daysToCalculateHeartScore,
                     const HMHealthVariability::Profile& profile);

// The day score of one day's means, or nothing when the heart rate is above the profile's maximum
// or not a number.
[[nodiscard]] std::optional<double> heartScoreOfDay(double meanHeartRate, double meanRmssd,
                                                    double meanSdnn,
                                                    const HMHealthVariability::Profile& profile);

} // namespace Private
} // namespace HMHealthMonitor
