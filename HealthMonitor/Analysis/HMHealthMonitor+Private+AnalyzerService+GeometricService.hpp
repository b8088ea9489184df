#pragma once
// The geometric stress index of an interval series: AMo / (2 Mo MxDMn) over 50 ms classes centred
// on 50..2000 ms, capped at 2000. Stateless.

#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService.hpp"

#include <span>

namespace HMHealthMonitor::Private {

class AnalyzerService::GeometricService {
public:
    // The index; NaN for an empty series or one holding an interval that is not finite or lies
    // beyond the 64-bit integer range. On tied modes the lowest class centre is the mode.
    [[nodiscard]] double stressAnalyze(std::span<const double> rrIntervals) const;
};

} // namespace HMHealthMonitor::Private
