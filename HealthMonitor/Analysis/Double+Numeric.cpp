/*
 * Rescales a value linearly from one range to another and turns doubles into 64-bit integers. Both
 * conversions round in floating point first, then share one saturating cast.
 */
#include "HealthMonitor/Analysis/Double+Numeric.hpp"

#include <cmath>
#include <limits>

namespace HMHealthMonitor {
namespace {

// A whole-valued double to int64, saturating instead of the undefined conversion out of range.
std::int64_t saturatingInt(double whole) {
    if (!std::isfinite(whole)) return 0;
    constexpr double limit = 9223372036854775808.0; // 2^63
    // 2^63 is exact as a double but one past the largest int64, so this end needs >=, while -2^63
    // itself still fits and is cast.
    if (whole >= limit) return std::numeric_limits<std::int64_t>::max();
    if (whole < -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(whole);
}

} // namespace

double proportionalInScale(double value, double scaleMin, double scaleMax, double targetScaleMin,
                           double targetScaleMax) {
    return targetScaleMin +
           (targetScaleMax - targetScaleMin) * (value - scaleMin) / (scaleMax - scaleMin);
}

std::int64_t toRoundedInt(double value) {
    return saturatingInt(std::round(value));
}

std::int64_t toFlooredInt(double value) {
    return saturatingInt(std::floor(value));
}

} // namespace HMHealthMonitor
