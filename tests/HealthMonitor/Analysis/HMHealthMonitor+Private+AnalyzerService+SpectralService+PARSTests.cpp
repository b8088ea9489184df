/*
 * Checks PARS::calculate and PARS::logSpectrum against spectra known by other means. One helper
 * builds a series from a chosen power law, so the exponent is known beforehand; another gives
 * seeded random series, whose spectrum is compared with a plain discrete Fourier transform. The
 * remaining tests fix how many samples are used and what happens when too few are left. The
 * expected frequencies take four samples per second, so bin k of n lies at 4k / n.
 */
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService+PARS.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>

using PARS = HMHealthMonitor::Private::AnalyzerService::SpectralService::PARS;

namespace {

constexpr double pi = std::numbers::pi;

// Periodic form, divided by n and not n - 1: for n = 4 the weights are 0, 0.5, 1, 0.5.
double hann(std::size_t j, std::size_t n) {
    return 0.5 * (1 - std::cos(2 * pi * static_cast<double>(j) / static_cast<double>(n)));
}

std::vector<double> randomSeries(std::size_t count) {
    std::mt19937 random(11);
    std::normal_distribution<double> gauss(800, 30);
    std::vector<double> values(count);
    for (auto& value : values)
        value = gauss(random);
    return values;
}

// A series whose windowed periodogram is exactly c f^-b on bins 1..n/2 - 1: the spectrum is chosen,
// transformed back, and divided by the window (bin 0 cancels the window's zero at j = 0).
std::vector<double> powerLawSeries(std::size_t n, double b) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> phase(0, 2 * pi);
    std::vector<std::complex<double>> spectrum(n, 0.0);
    double sumReal = 0;
    for (std::size_t k = 1; k < n / 2; ++k) {
        const double f = 4.0 * static_cast<double>(k) / static_cast<double>(n);
        // The factor n cancels the division by n² in the power, which leaves 1000 f^-b.
        const double magnitude = static_cast<double>(n) * std::sqrt(1000 * std::pow(f, -b));
        spectrum[k] = std::polar(magnitude, phase(random));
        // The mirrored conjugate makes the inverse transform real, so z.real() below drops nothing
        // but rounding.
        spectrum[n - k] = std::conj(spectrum[k]);
        sumReal += 2 * spectrum[k].real();
    }
    spectrum[0] = -sumReal; // makes z[0] zero
    std::vector<double> series(n);
    for (std::size_t j = 0; j < n; ++j) {
        std::complex<double> z = 0;
        for (std::size_t k = 0; k < n; ++k)
            z += spectrum[k] *
                 std::polar(1.0, 2 * pi * static_cast<double>(j * k % n) / static_cast<double>(n));
        const double value = z.real() / static_cast<double>(n);
        // The window weighs the first sample with zero, so any finite value would do there, while
        // dividing by that weight would not.
        series[j] = j == 0 ? 800 : value / hann(j, n);
    }
    return series;
}

} // namespace

TEST(PARSTest, ExactPowerLawGivesItsExponent) {
    for (const double b : {0.5, 1.0, 2.0}) {
        SCOPED_TRACE(b);
        EXPECT_NEAR(PARS::calculate(powerLawSeries(256, b)), b, 1e-9);
    }
}

TEST(PARSTest, PeriodogramMatchesADirectDFT) {
    const auto series = randomSeries(128);
    const auto data = PARS::logSpectrum(series);
    // 128 / 2 - 1 = 63: bin 0 and the bin at n / 2 are left out.
    ASSERT_EQ(data.points.size(), 63u);
    const double n = 128;
    for (std::size_t k = 1; k < 64; ++k) {
        std::complex<double> z = 0;
        for (std::size_t j = 0; j < 128; ++j)
            z += series[j] * hann(j, 128) *
                 std::polar(1.0, -2 * pi * static_cast<double>(j * k) / n);
        const double power = std::norm(z) / (n * n);
        EXPECT_NEAR(data.points[k - 1].logPsd, std::log10(power), 1e-9) << "bin " << k;
        EXPECT_DOUBLE_EQ(data.points[k - 1].logFrequency,
                         std::log10(4.0 * static_cast<double>(k) / n));
    }
}

TEST(PARSTest, UsesTheLargestPowerOfTwoPrefix) {
    struct Case {
        std::size_t count;
        std::size_t points;
    };
    // 300 is cut to 256 samples, which give 127 points; 7 is cut to 4, which leaves one.
    const Case cases[] = {{300, 127}, {256, 127}, {255, 63}, {8, 3}, {7, 1}, {2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(PARS::logSpectrum(randomSeries(c.count)).points.size(), c.points);
    }
    EXPECT_DOUBLE_EQ(PARS::logSpectrum(randomSeries(300)).points.front().logFrequency,
                     std::log10(1.0 / 64));
    // Values after the prefix are ignored.
    auto longer = randomSeries(300);
    auto prefix = std::vector<double>(longer.begin(), longer.begin() + 256);
    EXPECT_EQ(PARS::calculate(longer), PARS::calculate(prefix));
}

TEST(PARSTest, TooShortSeriesGiveNaNAndTheMeanIsKept) {
    for (const std::size_t count : {2u, 3u, 4u, 7u}) {
        SCOPED_TRACE(count);
        EXPECT_TRUE(std::isnan(PARS::calculate(randomSeries(count))));
    }
    EXPECT_FALSE(std::isnan(PARS::calculate(randomSeries(8))));

    // Adding 200 changes nothing but the mean, yet the window spreads it into bin 1, so the
    // exponent moves unless the mean is subtracted first.
    auto shifted = randomSeries(256);
    const double before = PARS::calculate(shifted);
    for (auto& value : shifted)
        value += 200;
    EXPECT_NE(PARS::calculate(shifted), before);
}
