#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+GeometricService.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace HMHealthMonitor::Private {
namespace {

constexpr std::int64_t classWidth = 50;
constexpr std::size_t classCount = 40; // centres 50, 100, ..., 2000

// Whether the value truncates to a 64-bit integer without undefined behaviour.
bool fitsInt64(double value) {
    return std::isfinite(value) && value >= -9223372036854775808.0 && value < 9223372036854775808.0;
}

// Index of the nearest class centre; halfway values go to the lower centre. Centre c + 1 lies
// 50 ms above centre c, so the nearest is the one below unless the value is more than 25 ms past it.
std::size_t classIndex(std::int64_t interval) {
    if (interval <= classWidth) return 0;
    if (interval >= classWidth * static_cast<std::int64_t>(classCount)) return classCount - 1;
    const std::int64_t above = interval - classWidth; // past the first centre: 1..1949
    const auto below = static_cast<std::size_t>(above / classWidth);
    return above % classWidth > classWidth / 2 ? below + 1 : below;
}

} // namespace

double AnalyzerService::GeometricService::stressAnalyze(std::span<const double> rrIntervals) const {
    if (rrIntervals.empty()) return std::numeric_limits<double>::quiet_NaN();
    std::array<std::int64_t, classCount> counts{};
    std::size_t smallest = classCount, largest = 0;
    for (const double interval : rrIntervals) {
        if (!fitsInt64(interval)) return std::numeric_limits<double>::quiet_NaN();
        const auto index = classIndex(static_cast<std::int64_t>(interval));
        ++counts[index];
        smallest = std::min(smallest, index);
        largest = std::max(largest, index);
    }
    // Ties for the mode go to the lowest centre.
    std::size_t mode = 0;
    for (std::size_t index = 1; index < classCount; ++index) {
        if (counts[index] > counts[mode]) mode = index;
    }
    const double modeCentre = static_cast<double>(classWidth * static_cast<std::int64_t>(mode + 1));
    const double amo =
        static_cast<double>(counts[mode]) / static_cast<double>(rrIntervals.size()) * 100;
    const double mo = modeCentre / 1000;
    const double range =
        static_cast<double>(classWidth * static_cast<std::int64_t>(largest - smallest)) / 1000;
    const double si = amo / ((mo + mo) * range);
    if (si > 2000) return 2000;
    return si;
}

} // namespace HMHealthMonitor::Private
