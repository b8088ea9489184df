#pragma once
// The bio indexes: energy from the total power, stress from the stress index, tension from the
// spectral slope, and the balance group, each a piecewise-linear mapping. Stateless.

#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService.hpp"

#include <span>

namespace HMHealthMonitor::Private {

class AnalyzerService::BioService {
public:
    // `rrIntervals` is accepted and not read.
    [[nodiscard]] HMHealthVariability::Bio
    calculate(const HMHealthVariability::Spectral& spectral, double stressIndex,
              std::span<const double> rrIntervals, double bpm,
              const HMMediaSourceSettings& hmMediaSourceSettings) const;

    [[nodiscard]] double calculateEnergy(double totalPower,
                                         const HMMediaSourceSettings& hmMediaSourceSettings) const;
    [[nodiscard]] double calculateStress(double stressIndex) const;
    // The heart-rate score of the last bpm, 0 above 175 and for NaN.
    [[nodiscard]] double calculateBpmScore(double bpm) const;
};

} // namespace HMHealthMonitor::Private
