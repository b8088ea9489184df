/*
 * Turns spectral powers, a stress index and a heart rate into a set of scores. The three helpers
 * test their ranges in ascending order and rescale within the first that matches, so reordering
 * the tests changes results. calculate runs them before anything else because the overall score
 * blends their values, then derives three balance figures from the frequency bands.
 */
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+BioService.hpp"

#include "HealthMonitor/Analysis/Double+Numeric.hpp"

#include <cmath>

namespace HMHealthMonitor::Private {

double AnalyzerService::BioService::calculateEnergy(
    double totalPower, const HMMediaSourceSettings& hmMediaSourceSettings) const {
    const double t = totalPower;
    const double m = hmMediaSourceSettings.hrvMaxFrequencyAbsoluteTotal;
    if (t <= 300) return proportionalInScale(t, 0, 300, 10, 20);
    if (t <= 1000) return proportionalInScale(t, 300, 1000, 20, 30);
    if (t <= 3500) return proportionalInScale(t, 1000, 3500, 30, 99);
    if (t <= m) return proportionalInScale(t, 3500, m, 60, 90);
    // The setting m moves this row and the next. A total 5000 beyond m + 3000 lands in the last
    // row and gives 5 * 5000 / 10000 = 2.5.
    if (t <= m + 3000) return proportionalInScale(t, m, m + 3000, 5, 20);
    // The upper end is the total itself plus 5000, so this row approaches 5 without reaching it.
    return proportionalInScale(t, m + 3000, t + 5000, 0, 5);
}

double AnalyzerService::BioService::calculateStress(double stressIndex) const {
    const double si = stressIndex;
    if (si <= 90) return proportionalInScale(si, 0, 90, 95, 0);
    // An index of 135 is halfway through this row and gives 45.
    if (si <= 180) return proportionalInScale(si, 90, 180, 0, 90);
    if (si <= 200) return proportionalInScale(si, 180, 200, 90, 95);
    if (si <= 500) return proportionalInScale(si, 200, 500, 95, 97);
    // Up to 2000, above it (extrapolated beyond 100) and NaN alike.
    return proportionalInScale(si, 500, 2000, 97, 100);
}

double AnalyzerService::BioService::calculateBpmScore(double bpm) const {
    if (bpm >= 30 && bpm <= 40) return proportionalInScale(bpm, 30, 40, 0, 10);
    if (bpm <= 60) return proportionalInScale(bpm, 40, 60, 11, 70);
    if (bpm <= 90) return proportionalInScale(bpm, 60, 90, 90, 100);
    if (bpm <= 100) return proportionalInScale(bpm, 90, 100, 90, 70);
    if (bpm <= 175) return proportionalInScale(bpm, 100, 175, 70, 11);
    return 0;
}

HMHealthVariability::Bio
AnalyzerService::BioService::calculate(const HMHealthVariability::Spectral& spectral,
                                       double stressIndex, std::span<const double> /*rrIntervals*/,
                                       double bpm,
                                       const HMMediaSourceSettings& hmMediaSourceSettings) const {
    const auto& absolute = spectral.frequency.absolute;
    const auto& relative = spectral.frequency.relative;

    const double energy = calculateEnergy(absolute.total, hmMediaSourceSettings);
    const double stress = calculateStress(stressIndex);
    const double tension = 10 * spectral.pars;
    const double b = calculateBpmScore(bpm);
    // Averages two halves: the mean of heart-rate score and energy, and energy's share of stress
    // plus energy in percent. With b 70, energy 30 and stress 90 that is (50 + 25) / 2 = 37.5.
    const double score = ((b + energy) / 2 + 100 * (1 - stress / (stress + energy))) / 2;

    const double p = absolute.lf / (absolute.lf + absolute.hf);
    const double q = absolute.hf / (absolute.lf + absolute.hf);
    // The halves cancel, leaving 100 * (1 - |q - p|): equal lf and hf give 100, and 300 against
    // 100 gives 50. If both powers are zero, the shares are 0 / 0 and the result is NaN.
    const double autonomic = 100 * std::fabs(1 - std::fabs((0.5 - p) - (0.5 - q)));

    constexpr double third = 33.333333333333336;
    // Full marks need an even three-way split; 50, 30 and 20 percent deviate by 33.3 in total and
    // give about 66.7.
    const double correlation = std::fabs(100 - (std::fabs(third - relative.lfPercent) +
                                                std::fabs(third - relative.hfPercent) +
                                                std::fabs(third - relative.vlfPercent)));
    // Peaks at 100 when vlf holds half the power and falls by 2 per percentage point either way,
    // so 30 percent gives 60.
    const double brainBody = 100 - 2 * std::fabs(50 - relative.vlfPercent);

    const auto balance = HMHealthVariability::Bio::Balance::make(
        autonomic, correlation, brainBody, absolute.lf, absolute.hf, absolute.vlf, score);
    return HMHealthVariability::Bio{energy, stress, tension, balance};
}

} // namespace HMHealthMonitor::Private
