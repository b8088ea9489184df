#pragma once
// The pulse-rhythm histogram of a measurement: its RR intervals in 50-ms bins from 50 to 2000 ms
// with their shares, split by the profile's rhythm bounds into fast, normal and slow beats. Pure
// functions.

#include "Vitalune/Models/Storage/HealthVariability+Profile.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/RestPulseChart.hpp"

#include <map>
#include <utility>
#include <vector>

namespace HRVResult {

// Bin (ms) → share of all intervals. Each interval, its fraction dropped, goes to the nearest bin
// (a tie to the lower one); intervals that are not finite count in no bin and in no total. With
// fewer than 7 bins, empty ones follow the highest in 50-ms steps (50 to 350 with none at all).
[[nodiscard]] std::map<int, double> pulseBins(const std::vector<double>& rrIntervals);
// The tachycardia and bradycardia bounds of the profile, in whole milliseconds.
[[nodiscard]] std::pair<int, int> rhythmBounds(const HealthVariability::Profile& profile);
// One model per non-empty map, in the order tachycardia, normal, bradycardia: below the first
// bound, from the first to the second bound inclusive, above the second.
[[nodiscard]] std::vector<RestPulseChartModel>
pulseRhythmModels(const std::vector<double>& rrIntervals, const HealthVariability::Profile& profile);

} // namespace HRVResult
