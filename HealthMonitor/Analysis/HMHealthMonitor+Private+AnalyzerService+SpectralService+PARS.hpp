#pragma once
// PARS, the spectral slope: minus the least-squares slope of log10 power against log10 frequency of
// the Hann-windowed periodogram of the largest power-of-two prefix of a 4 Hz series (mean kept).
// Stateless; used through calculate(). Safe to call from several threads at once.

#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService.hpp"

#include <span>
#include <vector>

namespace HMHealthMonitor::Private {

class AnalyzerService::SpectralService::PARS {
public:
    struct Propertirs {
        static constexpr double resamplingStep = 250; // ms
    };

    struct LogPoint {
        double logFrequency = 0;
        double logPsd = 0;
    };
    struct LogData {
        std::vector<LogPoint> points;
    };

    // NaN for fewer than 8 values (no slope can be fitted) or when no FFT plan can be made.
    [[nodiscard]] static double calculate(std::span<const double> resampledIntervals);

    // The log-log periodogram over bins 1..n/2 - 1; power |DFT|² / n².
    [[nodiscard]] static LogData logSpectrum(std::span<const double> series);
    [[nodiscard]] static double linearFit(const LogData& data);
};

} // namespace HMHealthMonitor::Private
