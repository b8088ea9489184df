#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService+PARS.hpp"

#include <fftw3.h>

#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <numbers>

namespace HMHealthMonitor::Private {
namespace {

using PARS = AnalyzerService::SpectralService::PARS;

// FFTW's planner is not thread-safe (executing a plan is); every plan is made and destroyed under
// this lock.
std::mutex plannerMutex;

struct FftwFree {
    void operator()(void* memory) const { fftw_free(memory); }
};

// A real-to-complex FFT of size n, with its own buffers, destroyed with the object.
class RealFFT {
public:
    explicit RealFFT(std::size_t n)
        : input_(static_cast<double*>(fftw_malloc(sizeof(double) * n))),
          output_(static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * (n / 2 + 1)))) {
        if (!input_ || !output_) return;
        const std::lock_guard lock(plannerMutex);
        plan_ = fftw_plan_dft_r2c_1d(static_cast<int>(n), input_.get(),
                                     reinterpret_cast<fftw_complex*>(output_.get()), FFTW_ESTIMATE);
    }
    RealFFT(const RealFFT&) = delete;
    RealFFT& operator=(const RealFFT&) = delete;
    ~RealFFT() {
        if (!plan_) return;
        const std::lock_guard lock(plannerMutex);
        fftw_destroy_plan(plan_);
    }

    [[nodiscard]] bool isReady() const { return plan_ != nullptr; }
    [[nodiscard]] double* input() { return input_.get(); }
    [[nodiscard]] const fftw_complex* output() const {
        return reinterpret_cast<const fftw_complex*>(output_.get());
    }
    void execute() { fftw_execute(plan_); }

private:
    std::unique_ptr<double, FftwFree> input_;
    std::unique_ptr<fftw_complex, FftwFree> output_;
    fftw_plan plan_ = nullptr;
};

std::size_t largestPowerOfTwoNotAbove(std::size_t count) {
    std::size_t n = 1;
    while (2 * n <= count)
        n *= 2;
    return n;
}

} // namespace

PARS::LogData PARS::logSpectrum(std::span<const double> series) {
    LogData data;
    if (series.size() < 2) return data;
    const std::size_t n = largestPowerOfTwoNotAbove(series.size());
    RealFFT fft(n);
    if (!fft.isReady()) return data;

    const double size = static_cast<double>(n);
    for (std::size_t j = 0; j < n; ++j) {
        const double window =
            0.5 * (1 - std::cos(2 * std::numbers::pi * static_cast<double>(j) / size));
        fft.input()[j] = series[j] * window;
    }
    fft.execute();

    const double fs = 1000.0 / Propertirs::resamplingStep;
    data.points.reserve(n / 2);
    for (std::size_t k = 1; k < n / 2; ++k) {
        const double re = fft.output()[k][0] / size;
        const double im = fft.output()[k][1] / size;
        const double frequency = static_cast<double>(k) / size * fs;
        data.points.push_back({std::log10(frequency), std::log10(re * re + im * im)});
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
