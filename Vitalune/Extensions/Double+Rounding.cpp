#include "Vitalune/Extensions/Double+Rounding.hpp"

#include "HealthMonitor/Analysis/Double+Numeric.hpp"

#include <cmath>

std::int64_t roundedInt(double value) { return HMHealthMonitor::toRoundedInt(value); }

std::int64_t flooredInt(double value) { return HMHealthMonitor::toFlooredInt(value); }

std::int64_t ceiledInt(double value) {
    if (!std::isfinite(value)) return 0;
    return HMHealthMonitor::toRoundedInt(std::ceil(value));
}
