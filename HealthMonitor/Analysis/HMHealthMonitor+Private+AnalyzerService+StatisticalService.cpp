#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+StatisticalService.hpp"

#include "HealthMonitor/Analysis/Double+Numeric.hpp"

#include <cmath>
#include <cstddef>

namespace HMHealthMonitor::Private {
namespace {

using Monitor = HMHealthVariability::Source::Monitor;

double mean(std::span<const double> x) {
    double sum = 0;
    for (const double value : x)
        sum += value;
    return sum / static_cast<double>(x.size());
}

double rmssd(std::span<const double> x, Monitor source) {
    const double r = HMHealthVariability::measuredRmssd(x);
    if (source == Monitor::ppg && r > HMHealthVariability::cameraRmssdCorrectedAbove)
        return r / HMHealthVariability::cameraRmssdDivisor;
    return r;
}

double sdnn(std::span<const double> x, double average, Monitor source) {
    double squares = 0;
    for (const double value : x)
        squares += (value - average) * (value - average);
    const double s = std::sqrt(squares / static_cast<double>(x.size() - 1));
    if (source == Monitor::healthKit) return s;
    const double t = s > 15 ? s / 1.75 : s;
    if (t >= 50) return t * 0.5;
    if (t >= 40) return t * 0.85;
    return t;
}

// Differences of 50 ms or more among the pairs (i, i + 1), i = 0, step, 2 step, ... while
// i < n - step, as a percentage of the interval count n.
double pnn50(std::span<const double> x, Monitor source) {
    const std::ptrdiff_t step = source == Monitor::ppg ? 2 : 1;
    const auto n = static_cast<std::ptrdiff_t>(x.size());
    double count = 0;
    for (std::ptrdiff_t i = 0; i < n - step; i += step) {
        if (std::fabs(x[static_cast<std::size_t>(i)] - x[static_cast<std::size_t>(i + 1)]) >= 50)
            count += 1;
    }
    return count / static_cast<double>(n) * 100;
}

// Heart rate to the 0..20 breathing scale of the fallback estimate.
double heartRateMapping(double h) {
    if (h <= 60) return proportionalInScale(h, 0, 60, 0, 16);
    if (h <= 100) return proportionalInScale(h, 60, 100, 16, 20);
    return 20 * h / 100;
}

double respiratoryRate(double rmssdValue, double average, Monitor source) {
    const double k = source == Monitor::healthKit ? 1000 : 3000;
    const double e = rmssdValue / average * k;
    if (e > 8 && e <= 25) return e;
    const double h = 60000 / average;
    return (heartRateMapping(h) + h / 4) / 2;
}

} // namespace

std::optional<AnalyzerService::StatisticalService::Result>
AnalyzerService::StatisticalService::analyze(std::span<const double> rrIntervals,
                                             Monitor source) const {
    if (rrIntervals.empty()) return std::nullopt;
    Result result;
    result.avrr = mean(rrIntervals);
    result.rmssd = rmssd(rrIntervals, source);
    result.sdnn = sdnn(rrIntervals, result.avrr, source);
    result.pnn50 = pnn50(rrIntervals, source);
    result.hrvIthleteScore = 20 * std::log(result.rmssd);
    result.hrvEliteScore = 15.399103139013453 * std::log(result.rmssd);
    result.cv = result.sdnn / result.avrr * 100;
    result.respiratoryRate = respiratoryRate(result.rmssd, result.avrr, source);
    return result;
}

} // namespace HMHealthMonitor::Private
