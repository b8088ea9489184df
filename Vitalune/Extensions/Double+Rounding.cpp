/*
 * Turns doubles into 64-bit integers by fixing the direction first and leaving the range limits to
 * the shared conversion.
 */
#include "Vitalune/Extensions/Double+Rounding.hpp"

#include "HealthMonitor/Analysis/Double+Numeric.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

std::int64_t roundedInt(double value) { return HMHealthMonitor::toRoundedInt(value); }

std::int64_t flooredInt(double value) { return HMHealthMonitor::toFlooredInt(value); }

std::int64_t ceiledInt(double value) {
    if (!std::isfinite(value)) return 0;
    // The value is already whole here, so rounding cannot move it: -2.5 becomes -2.0, then -2.
    return HMHealthMonitor::toRoundedInt(std::ceil(value));
}

std::int64_t truncatedInt(double value) {
    if (!std::isfinite(value)) return 0;
    return HMHealthMonitor::toRoundedInt(std::trunc(value));
}

int narrowedInt(std::int64_t value) {
    // Clamping comes before the cast, so 3000000000 gives 2147483647 instead of wrapping to a
    // negative number.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}
