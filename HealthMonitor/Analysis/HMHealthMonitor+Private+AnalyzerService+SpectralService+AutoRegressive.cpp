#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService+AutoRegressive.hpp"

#include "HealthMonitor/Analysis/detail/RealFFT.hpp"

#include "Foundation/Console.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace HMHealthMonitor::Private {
namespace {

using AutoRegressive = AnalyzerService::SpectralService::AutoRegressive;
using Frequency = AnalyzerService::SpectralService::Frequency;

// The highest order the search tries, and so the most lags and coefficients it ever holds.
constexpr std::size_t searchLimit = AutoRegressive::Propertirs::orderLimit - 1;

// The biased autocovariances r[0..maxLag] of the mean-removed series. Every order's fit reads the
// same values, so they are computed once per series. Each lag's products are summed in series
// order, all lags in one pass over the series (independent sums the compiler can vectorise).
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
    const std::size_t lags = maxLag < n ? maxLag + 1 : n;
    if (lags > searchLimit + 1) {
        // Beyond the search (a single fit of a high order): one lag at a time.
        for (std::size_t lag = 0; lag < lags; ++lag) {
            double r = 0;
            for (std::size_t h = 0; h + lag < n; ++h)
                r += y[h] * y[h + lag];
            result.r[lag] = r / static_cast<double>(n);
        }
        return result;
    }
    // Four rows at a time, each lag's sum still taking their products in order.
    std::array<double, searchLimit + 1> sums{};
    const std::size_t full = n - lags + 1; // rows h whose every lag lies inside the series
    std::size_t h = 0;
    for (; h + 4 <= full; h += 4) {
        const double y0 = y[h], y1 = y[h + 1], y2 = y[h + 2], y3 = y[h + 3];
        const double* ahead = y.data() + h;
        for (std::size_t lag = 0; lag < lags; ++lag) {
            sums[lag] = sums[lag] + y0 * ahead[lag] + y1 * ahead[lag + 1] + y2 * ahead[lag + 2] +
                        y3 * ahead[lag + 3];
        }
    }
    for (; h < full; ++h) {
        const double yh = y[h];
        const double* ahead = y.data() + h;
        for (std::size_t lag = 0; lag < lags; ++lag)
            sums[lag] += yh * ahead[lag];
    }
    for (h = full; h < n; ++h) {
        for (std::size_t lag = 0; lag < n - h; ++lag)
            sums[lag] += y[h] * y[h + lag];
    }
    for (std::size_t lag = 0; lag < lags; ++lag)
        result.r[lag] = sums[lag] / static_cast<double>(n);
    return result;
}

// The criterion and corrected variance of coefficients a[0..p-1] solving the order-p system.
struct Fit {
    double criterion = 0;
    double variance = 0;
};

Fit fitOf(const Autocovariance& acov, std::span<const double> a) {
    const auto& r = acov.r;
    double s = r[0];
    for (std::size_t k = 0; k < a.size(); ++k)
        s -= r[k + 1] * a[k];
    const double n = static_cast<double>(acov.length);
    const double p = static_cast<double>(a.size());
    return {n * std::log(s) + (p + p) + 2, s / (n - p - 1) * n};
}

// An order whose corrected variance is infinite, NaN, zero or negative would make the whole
// spectrum infinite or meaningless (the highest order of a short series divides by zero).
bool isUsable(const Fit& fit) {
    return std::isfinite(fit.variance) && fit.variance > 0;
}

bool hasUsableVariance(const AutoRegressive::Model& model) {
    return isUsable({model.criterion, model.variance});
}

// The Yule-Walker fit of one order by elimination on the Toeplitz system; nothing when it is
// singular.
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
    const auto fit = fitOf(acov, b);
    return AutoRegressive::Model{std::move(b), fit.criterion, fit.variance};
}

// The fits of orders 1..decided from one Levinson-Durbin recursion over the nested Toeplitz
// systems (O(p²) in all), each order's coefficients in a row of one contiguous table. The orders
// above `decided` need elimination: the recursion cannot go on once a prediction error is not
// finite and positive or a reflection coefficient reaches ±1 (a matrix that is not positive
// definite: singular or nearly so).
class Recursion {
public:
    Recursion(const Autocovariance& acov, std::size_t highestOrder)
        : coefficients_(highestOrder * highestOrder, 0.0), fits_(highestOrder + 1) {
        const auto& r = acov.r;
        double error = r[0];
        for (std::size_t m = 1; m <= highestOrder; ++m) {
            if (!(std::isfinite(error) && error > 0)) break;
            double* a = row(m);
            const double* previous = m > 1 ? row(m - 1) : nullptr;
            double residual = r[m];
            for (std::size_t j = 0; j + 1 < m; ++j)
                residual -= previous[j] * r[m - 1 - j];
            const double reflection = residual / error;
            if (!(std::fabs(reflection) < 1)) break;
            for (std::size_t j = 0; j + 1 < m; ++j)
                a[j] = previous[j] - reflection * previous[m - 2 - j];
            a[m - 1] = reflection;
            error *= (1 - reflection) * (1 + reflection);
            fits_[m] = fitOf(acov, coefficients(m));
            decided_ = m;
        }
    }

    [[nodiscard]] std::size_t decided() const { return decided_; }
    [[nodiscard]] const Fit& fit(std::size_t order) const { return fits_[order]; }
    [[nodiscard]] std::span<const double> coefficients(std::size_t order) const {
        return {coefficients_.data() + (order - 1) * (fits_.size() - 1), order};
    }

private:
    double* row(std::size_t order) { return coefficients_.data() + (order - 1) * (fits_.size() - 1); }

    std::vector<double> coefficients_;
    std::vector<Fit> fits_;
    std::size_t decided_ = 0;
};

// Criteria closer than this (relative) to the lowest one are recomputed by elimination before
// an order is chosen: the recursion and elimination agree to about 1e-11, so only near-ties could
// be ordered differently by the two routes.
constexpr double tieTolerance = 1e-8;

// The density from its trigonometric sums, for a point count too small to transform.
AutoRegressive::Data directSpectrum(std::span<const double> coefficients, int pointCount,
                                    double variance, double fs) {
    AutoRegressive::Data data;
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

} // namespace

std::optional<AutoRegressive::Model> AutoRegressive::fitModel(std::span<const double> series,
                                                              std::size_t order) {
    return yuleWalker(autocovariance(series, order), order);
}

std::optional<AutoRegressive::Data> AutoRegressive::process(std::span<const double> series) {
    const std::size_t n = series.size();
    const std::size_t maxOrder = n > Propertirs::orderLimit - 1 ? Propertirs::orderLimit : n;
    if (maxOrder < 2) return std::nullopt;
    const std::size_t highestOrder = maxOrder - 1;

    const auto acov = autocovariance(series, highestOrder);
    const Recursion recursion(acov, highestOrder);

    // Orders the recursion decided, in order: the unusable ones fail as their fits would.
    double lowest = std::numeric_limits<double>::infinity();
    for (std::size_t order = 1; order <= recursion.decided(); ++order) {
        const auto& fit = recursion.fit(order);
        if (!isUsable(fit)) {
            Foundation::print("calc auto regression failed");
            continue;
        }
        if (fit.criterion < lowest) lowest = fit.criterion;
    }
    const double margin =
        std::isfinite(lowest) ? tieTolerance * (std::fabs(lowest) > 1 ? std::fabs(lowest) : 1) : 0;
    std::size_t contenders = 0;
    for (std::size_t order = 1; order <= recursion.decided(); ++order) {
        const auto& fit = recursion.fit(order);
        if (isUsable(fit) && fit.criterion - lowest <= margin) ++contenders;
    }

    // Strictly lower criteria win, so equal criteria keep the lower order and NaN never wins.
    // Near-ties for the lowest criterion among the decided orders, and every order the recursion
    // could not reach, are fitted by elimination.
    double bestCriterion = std::numeric_limits<double>::max();
    std::size_t bestOrder = 0;
    std::optional<Model> bestEliminated;
    const auto consider = [&](std::size_t order, double criterion, std::optional<Model> fitted) {
        if (criterion < bestCriterion) {
            bestCriterion = criterion;
            bestOrder = order;
            bestEliminated = std::move(fitted);
        }
    };
    const auto eliminate = [&](std::size_t order) {
        auto model = yuleWalker(acov, order);
        if (!model || !hasUsableVariance(*model)) {
            Foundation::print("calc auto regression failed");
            return;
        }
        consider(order, model->criterion, std::move(model));
    };
    for (std::size_t order = 1; order <= recursion.decided(); ++order) {
        const auto& fit = recursion.fit(order);
        if (!isUsable(fit)) continue;
        if (contenders < 2 || fit.criterion - lowest > margin) {
            consider(order, fit.criterion, std::nullopt);
            continue;
        }
        eliminate(order);
    }
    for (std::size_t order = recursion.decided() + 1; order <= highestOrder; ++order) {
        eliminate(order);
    }
    if (bestOrder == 0) return std::nullopt;
    if (bestEliminated) {
        return powerSpectrum(bestEliminated->coefficients, Propertirs::pointCount,
                             bestEliminated->variance);
    }
    return powerSpectrum(recursion.coefficients(bestOrder), Propertirs::pointCount,
                         recursion.fit(bestOrder).variance);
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

// 1 - a[0] z - ... - a[p-1] z^p at z = e^(-2 pi i k / L) is the DFT of the zero-padded polynomial
// (1, -a[0], ..., -a[p-1], 0, ...) of length L; lags beyond L fold onto lag mod L, which has the
// same value at every grid frequency.
AutoRegressive::Data AutoRegressive::powerSpectrum(std::span<const double> coefficients,
                                                   int pointCount, double variance) {
    const double fs = 1000.0 / Propertirs::resamplingStep;
    if (pointCount < 1) return directSpectrum(coefficients, pointCount, variance, fs);
    const auto size = static_cast<std::size_t>(pointCount);
    detail::RealFFT fft(size);
    if (!fft.isReady()) return directSpectrum(coefficients, pointCount, variance, fs);
    double* polynomial = fft.input();
    for (std::size_t j = 0; j < size; ++j)
        polynomial[j] = 0;
    polynomial[0] = 1;
    for (std::size_t h = 0; h < coefficients.size(); ++h)
        polynomial[(h + 1) % size] -= coefficients[h];
    fft.execute();

    Data data;
    data.points.resize(size / 2 + 1);
    const fftw_complex* transform = fft.output();
    for (std::size_t k = 0; k <= size / 2; ++k) {
        const double nu = static_cast<double>(k) / static_cast<double>(pointCount);
        const double re = transform[k][0], im = transform[k][1];
        data.points[k] = {nu * fs, variance / (re * re + im * im) / fs};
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
