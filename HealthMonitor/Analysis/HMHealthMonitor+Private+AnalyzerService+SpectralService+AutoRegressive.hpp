#pragma once
// The autoregressive spectrum of a 4 Hz series: Yule-Walker fits of orders 1..min(N, 50) - 1, the
// order of lowest Akaike criterion, and that model's density at 2049 frequencies from 0 to 2 Hz.
// The search solves every order in one Levinson-Durbin recursion and turns to Gaussian elimination
// with partial pivoting where the recursion cannot decide (a matrix that is not positive definite,
// or criteria too close to order by it); the density is one real FFT of the model's polynomial.
// Stateless; used through process(). Safe to call from several threads at once.

#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService.hpp"

#include <optional>
#include <span>
#include <vector>

namespace HMHealthMonitor::Private {

class AnalyzerService::SpectralService::AutoRegressive {
public:
    struct Propertirs {
        static constexpr double resamplingStep = 250; // ms, so the sampling rate is 4 Hz
        static constexpr int pointCount = 4096;       // spectrum of pointCount / 2 + 1 points
        static constexpr std::size_t orderLimit = 50; // orders 1..orderLimit - 1 at most
    };

    struct Point {
        double frequency = 0; // Hz
        double psd = 0;       // ms²/Hz
    };

    struct Data {
        std::vector<Point> points;

        // Rectangle-rule power over lowerLimit <= f < upperLimit, with the step of the first two
        // points; 0 for fewer than two points.
        [[nodiscard]] double bandPower(double lowerLimit, double upperLimit) const;
        [[nodiscard]] double total() const; // floored at 0
        [[nodiscard]] double vlf() const;
        [[nodiscard]] double lf() const;
        [[nodiscard]] double hf() const;
    };

    // One fitted order: coefficients a[k] of lag k + 1, the criterion and the corrected variance.
    struct Model {
        std::vector<double> coefficients;
        double criterion = 0;
        double variance = 0;
    };

    // The spectrum of the best order, or nothing when no order could be fitted. Orders whose
    // corrected noise variance is not finite and positive count as failed fits.
    [[nodiscard]] static std::optional<Data> process(std::span<const double> series);

    // The fit of one order, or nothing when its Toeplitz system is singular.
    [[nodiscard]] static std::optional<Model> fitModel(std::span<const double> series,
                                                       std::size_t order);

    // Solves A x = b in place (b becomes x). Fails only on an exactly zero pivot in a column other
    // than the last.
    [[nodiscard]] static bool gaussianElimination(std::vector<std::vector<double>>& a,
                                                  std::vector<double>& b);

    [[nodiscard]] static Data powerSpectrum(std::span<const double> coefficients, int pointCount,
                                            double variance);
};

} // namespace HMHealthMonitor::Private
