#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService+AutoRegressive.hpp"

#include "Foundation/Console.hpp"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace HMHealthMonitor::Private {
namespace {

using AutoRegressive = AnalyzerService::SpectralService::AutoRegressive;
using Frequency = AnalyzerService::SpectralService::Frequency;

// The mean-removed series and its biased autocovariances r[0..maxLag]. Every order's fit reads the
// same values, so they are computed once per series.
struct Autocovariance {
    std::vector<double> r;
    std::size_t length = 0;
};

Autocovariance autocovariance(std::span<const double> series, std::size_t maxLag) {
    const std::size_t n = series.size();
    double sum = 0;
    for (const double x : series)
        sum += x;
    const double mean = sum / static_cast<double>(n);
    std::vector<double> y(n);
    for (std::size_t i = 0; i < n; ++i)
        y[i] = series[i] - mean;

    Autocovariance result{std::vector<double>(maxLag + 1, 0.0), n};
    for (std::size_t lag = 0; lag <= maxLag && lag < n; ++lag) {
        double r = 0;
        for (std::size_t h = 0; h + lag < n; ++h)
            r += y[h] * y[h + lag];
        result.r[lag] = r / static_cast<double>(n);
    }
    return result;
}

// The Yule-Walker fit of one order from the autocovariances; nothing when the system is singular.
std::optional<AutoRegressive::Model> yuleWalker(const Autocovariance& acov, std::size_t order) {
    const auto& r = acov.r;
    std::vector<double> b(order);
    std::vector<std::vector<double>> matrix(order, std::vector<double>(order));
    for (std::size_t l = 0; l < order; ++l)
        b[l] = r[l + 1];
    for (std::size_t i = 0; i < order; ++i) {
        for (std::size_t j = 0; j < order; ++j)
            matrix[i][j] = r[i > j ? i - j : j - i];
    }
    if (!AutoRegressive::gaussianElimination(matrix, b)) {
        Foundation::print("linear solver failed");
        return std::nullopt;
    }
    double s = r[0];
    for (std::size_t k = 0; k < order; ++k)
        s -= r[k + 1] * b[k];
    const double n = static_cast<double>(acov.length);
    const double p = static_cast<double>(order);
    AutoRegressive::Model model;
    model.criterion = n * std::log(s) + (p + p) + 2;
    model.variance = s / (n - p - 1) * n;
    model.coefficients = std::move(b);
    return model;
}

// An order whose corrected variance is infinite, NaN, zero or negative would make the whole
// spectrum infinite or meaningless (the highest order of a short series divides by zero).
bool hasUsableVariance(const AutoRegressive::Model& model) {
    return std::isfinite(model.variance) && model.variance > 0;
}

} // namespace

std::optional<AutoRegressive::Model> AutoRegressive::fitModel(std::span<const double> series,
                                                              std::size_t order) {
    return yuleWalker(autocovariance(series, order), order);
}

std::optional<AutoRegressive::Data> AutoRegressive::process(std::span<const double> series) {
    const std::size_t n = series.size();
    const std::size_t maxOrder = n > Propertirs::orderLimit - 1 ? Propertirs::orderLimit : n;
    if (maxOrder < 2) return std::nullopt;

    const auto acov = autocovariance(series, maxOrder - 1);
    double bestCriterion = std::numeric_limits<double>::max();
    std::optional<Model> best;
    for (std::size_t order = 1; order < maxOrder; ++order) {
        auto model = yuleWalker(acov, order);
        if (!model || !hasUsableVariance(*model)) {
            Foundation::print("calc auto regression failed");
            continue;
        }
        // Strictly below: equal criteria keep the lower order, and NaN never wins.
        if (model->criterion < bestCriterion) {
            bestCriterion = model->criterion;
            best = std::move(model);
        }
    }
    if (!best) return std::nullopt;
    return powerSpectrum(best->coefficients, Propertirs::pointCount, best->variance);
}

bool AutoRegressive::gaussianElimination(std::vector<std::vector<double>>& a,
                                         std::vector<double>& b) {
    const std::size_t n = b.size();
    for (std::size_t c = 0; c + 1 < n; ++c) {
        std::size_t pivot = c;
        double largest = std::fabs(a[c][c]);
        for (std::size_t i = c + 1; i < n; ++i) {
            if (std::fabs(a[i][c]) > largest) {
                largest = std::fabs(a[i][c]);
                pivot = i;
            }
        }
        if (pivot != c) {
            std::swap(a[pivot], a[c]);
            std::swap(b[pivot], b[c]);
        }
        if (std::fabs(a[c][c]) == 0) {
            Foundation::print("gausian elimination couldn't solve: singular matrix\n");
            return false;
        }
        for (std::size_t i = c + 1; i < n; ++i) {
            const double f = a[i][c] / a[c][c];
            a[i][c] = 0;
            for (std::size_t j = c + 1; j < n; ++j)
                a[i][j] -= f * a[c][j];
            b[i] -= f * b[c];
        }
    }
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = n - 1; j > i; --j)
            b[i] -= a[i][j] * b[j];
        b[i] /= a[i][i];
    }
    return true;
}

AutoRegressive::Data AutoRegressive::powerSpectrum(std::span<const double> coefficients,
                                                   int pointCount, double variance) {
    const double fs = 1000.0 / Propertirs::resamplingStep;
    Data data;
    data.points.reserve(static_cast<std::size_t>(pointCount / 2 + 1));
    for (int k = 0; k <= pointCount / 2; ++k) {
        const double nu = static_cast<double>(k) / static_cast<double>(pointCount);
        const double w = 2 * std::numbers::pi * nu;
        double re = 1, im = 0;
        for (std::size_t h = 0; h < coefficients.size(); ++h) {
            const double theta = -static_cast<double>(h + 1) * w;
            re -= coefficients[h] * std::cos(theta);
            im -= coefficients[h] * std::sin(theta);
        }
        data.points.push_back({nu * fs, variance / (re * re + im * im) / fs});
    }
    return data;
}

double AutoRegressive::Data::bandPower(double lowerLimit, double upperLimit) const {
    if (points.size() < 2) return 0;
    const double df = points[1].frequency - points[0].frequency;
    double power = 0;
    for (const auto& point : points) {
        if (point.frequency >= lowerLimit && point.frequency < upperLimit) power += point.psd * df;
        if (point.frequency >= upperLimit) break;
    }
    return power;
}

double AutoRegressive::Data::total() const {
    const double power = bandPower(Frequency::Total::lowerLimit, Frequency::Total::upperLimit);
    return power > 0.0 ? power : 0.0;
}

double AutoRegressive::Data::vlf() const {
    return bandPower(Frequency::VLF::lowerLimit, Frequency::VLF::upperLimit);
}

double AutoRegressive::Data::lf() const {
    return bandPower(Frequency::LF::lowerLimit, Frequency::LF::upperLimit);
}

double AutoRegressive::Data::hf() const {
    return bandPower(Frequency::HF::lowerLimit, Frequency::HF::upperLimit);
}

} // namespace HMHealthMonitor::Private
