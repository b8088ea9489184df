#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService+PARS.hpp"

#include "HealthMonitor/Analysis/detail/RealFFT.hpp"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <vector>

namespace HMHealthMonitor::Private {
namespace {

using PARS = AnalyzerService::SpectralService::PARS;

std::size_t largestPowerOfTwoNotAbove(std::size_t count) {
    std::size_t n = 1;
    while (2 * n <= count)
        n *= 2;
    return n;
}

// What every periodogram of n points shares: the periodic Hann window w[j] = 0.5 (1 - cos(2 pi j /
// n)) and the log10 frequencies of bins 1..n/2 - 1. Made once per size and kept for the process
// (the sizes are powers of two, so there are few).
struct SizeTables {
    std::vector<double> window;
    std::vector<double> logFrequency; // index k - 1 for bin k
};

const SizeTables& tablesFor(std::size_t n) {
    static std::mutex mutex;
    static std::map<std::size_t, std::unique_ptr<const SizeTables>> tables;
    const std::lock_guard lock(mutex);
    auto& entry = tables[n];
    if (!entry) {
        SizeTables made;
        const double size = static_cast<double>(n);
        made.window.resize(n);
        for (std::size_t j = 0; j < n; ++j)
            made.window[j] =
                0.5 * (1 - std::cos(2 * std::numbers::pi * static_cast<double>(j) / size));
        const double fs = 1000.0 / PARS::Propertirs::resamplingStep;
        for (std::size_t k = 1; k < n / 2; ++k)
            made.logFrequency.push_back(std::log10(static_cast<double>(k) / size * fs));
        entry = std::make_unique<const SizeTables>(std::move(made));
    }
    return *entry;
}

} // namespace

PARS::LogData PARS::logSpectrum(std::span<const double> series) {
    LogData data;
    if (series.size() < 2) return data;
    const std::size_t n = largestPowerOfTwoNotAbove(series.size());
    detail::RealFFT fft(n);
    if (!fft.isReady()) return data;

    const double size = static_cast<double>(n);
    const auto& tables = tablesFor(n);
    for (std::size_t j = 0; j < n; ++j)
        fft.input()[j] = series[j] * tables.window[j];
    fft.execute();

    data.points.reserve(n / 2);
    for (std::size_t k = 1; k < n / 2; ++k) {
        const double re = fft.output()[k][0] / size;
        const double im = fft.output()[k][1] / size;
        data.points.push_back({tables.logFrequency[k - 1], std::log10(re * re + im * im)});
    }
    return data;
}

double PARS::linearFit(const LogData& data) {
    const double m = static_cast<double>(data.points.size());
    double su = 0, sv = 0, suv = 0;
    for (const auto& point : data.points) {
        su += point.logFrequency;
        sv += point.logPsd;
        suv += point.logFrequency * point.logPsd;
    }
    const double mu = su / m, mv = sv / m, muv = suv / m;
    const double cov = muv - mu * mv;
    double squares = 0;
    for (const auto& point : data.points)
        squares += (point.logFrequency - mu) * (point.logFrequency - mu);
    return cov / (squares / m);
}

double PARS::calculate(std::span<const double> resampledIntervals) {
    const auto data = logSpectrum(resampledIntervals);
    if (data.points.empty()) return std::numeric_limits<double>::quiet_NaN();
    return -linearFit(data);
}

} // namespace HMHealthMonitor::Private
