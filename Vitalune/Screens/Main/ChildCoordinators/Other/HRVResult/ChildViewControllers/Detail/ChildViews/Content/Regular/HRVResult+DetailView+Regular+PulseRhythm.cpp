/*
 * Counts a measurement's RR intervals into bins, turns the counts into shares and splits the bins
 * into chart models by bounds that depend on gender and age. The bins are made and padded before
 * the split, so padding bins are sorted into models like any others.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Regular/HRVResult+DetailView+Regular+PulseRhythm.hpp"

#include <cmath>
#include <cstdlib>

namespace HRVResult {

namespace {

constexpr int binStep = 50;
constexpr int lastBin = 2000;
constexpr std::size_t leastBins = 7;

// The strict comparison keeps the lower bin on a tie: 825 is 25 away from both 800 and 850 and
// stays at 800. Values under 50 land in the first bin, those over 2000 in the last.
int nearestBin(double interval) {
    const double cut = std::trunc(interval);
    int chosen = binStep;
    for (int bin = binStep * 2; bin <= lastBin; bin += binStep)
        if (std::abs(cut - bin) < std::abs(cut - chosen)) chosen = bin;
    return chosen;
}

} // namespace

std::map<int, double> pulseBins(const std::vector<double>& rrIntervals) {
    std::map<int, int> counts;
    int total = 0;
    for (const double interval : rrIntervals) {
        if (!std::isfinite(interval)) continue;
        ++counts[nearestBin(interval)];
        ++total;
    }
    std::map<int, double> shares;
    for (const auto& [bin, count] : counts) shares[bin] = static_cast<double>(count) / total;
    // Padding starts after the highest bin and leaves gaps between filled bins as they are. Bins
    // 800, 850 and 900 are followed by 950 to 1100; padding after a bin near 2000 runs past 2000.
    int next = shares.empty() ? binStep : shares.rbegin()->first + binStep;
    while (shares.size() < leastBins) {
        shares[next] = 0;
        next += binStep;
    }
    return shares;
}

// Divides the 60000 ms of a minute by a pulse rate. A male of 30 gets 60000 / 81 and 60000 / 49,
// cut to 740 and 1224. Every gender other than female takes the second set.
std::pair<int, int> rhythmBounds(const HealthVariability::Profile& profile) {
    const auto age = profile.age;
    double fast = 0;
    double slow = 0;
    if (profile.gender == Gender::female) {
        slow = 60000.0 / 54;
        if (age <= 25) fast = 60000.0 / 84;
        else if (age <= 35) fast = 60000.0 / 82;
        else if (age <= 45) fast = 60000.0 / 84;
        else if (age <= 65) fast = 60000.0 / 83;
        else fast = 60000.0 / 84;
    } else if (age <= 35) {
        fast = 60000.0 / 81, slow = 60000.0 / 49;
    } else if (age <= 45) {
        fast = 60000.0 / 82, slow = 60000.0 / 50;
    } else if (age <= 55) {
        fast = 60000.0 / 83, slow = 60000.0 / 50;
    } else if (age <= 65) {
        fast = 60000.0 / 81, slow = 60000.0 / 51;
    } else {
        fast = 60000.0 / 79, slow = 60000.0 / 50;
    }
    return {static_cast<int>(std::trunc(fast)), static_cast<int>(std::trunc(slow))};
}

std::vector<RestPulseChartModel> pulseRhythmModels(const std::vector<double>& rrIntervals,
                                                   const HealthVariability::Profile& profile) {
    const auto [fast, slow] = rhythmBounds(profile);
    RestPulseChartModel tachycardia{{}, RestPulseChartModelType::tachycardia};
    RestPulseChartModel normal{{}, RestPulseChartModelType::normal};
    RestPulseChartModel bradycardia{{}, RestPulseChartModelType::bradycardia};
    // With bounds 740 and 1224, bin 700 is fast, 800 normal and 1250 slow. Padding can create a
    // model without beats: if all intervals fall in 1200, the empty bins from 1250 up form the
    // bradycardia model.
    for (const auto& [bin, share] : pulseBins(rrIntervals)) {
        if (bin < fast) tachycardia.xValuesToYValues[bin] = share;
        else if (bin > slow) bradycardia.xValuesToYValues[bin] = share;
        else normal.xValuesToYValues[bin] = share;
    }
    std::vector<RestPulseChartModel> models;
    for (auto* model : {&tachycardia, &normal, &bradycardia})
        if (!model->xValuesToYValues.empty()) models.push_back(std::move(*model));
    return models;
}

} // namespace HRVResult
