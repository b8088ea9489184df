/*
 * Checks the autoregressive spectrum from the linear solver up to the choice of a model order.
 * Synthetic series with a known answer, such as a resonance, white noise and a constant, go
 * through process, while the solver, single fits, the spectrum formula and the band sums are also
 * called directly with small numbers. Diagnostics go to the shared console, which the fixture
 * renews for each test, so the failure tests can check what was logged as well as the empty
 * result.
 */
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService+AutoRegressive.hpp"

#include "AnalysisTestSupport.hpp"

#include "Foundation/Console.hpp"

#include <cmath>
#include <numbers>
#include <random>

using AutoRegressive = HMHealthMonitor::Private::AnalyzerService::SpectralService::AutoRegressive;

namespace {

std::vector<double> noise(std::size_t count, unsigned seed, double sigma = 20) {
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss(0, sigma);
    std::vector<double> values(count);
    for (auto& value : values)
        value = 800 + gauss(random);
    return values;
}

// y[t] = 2 r cos(2 pi f / 4) y[t-1] - r² y[t-2] + e[t]: a resonance at f Hz on the 4 Hz grid.
std::vector<double> resonance(double frequencyHz, std::size_t count) {
    // r below 1 makes the oscillation decay, so the series stays bounded; close to 1 it keeps the
    // peak narrow. w is the phase step per sample: 0.25 Hz gives 0.393 rad.
    const double r = 0.95, w = 2 * std::numbers::pi * frequencyHz / 4;
    std::mt19937 random(7);
    std::normal_distribution<double> gauss(0, 10);
    std::vector<double> y(count, 0.0);
    for (std::size_t t = 2; t < count; ++t)
        y[t] = 2 * r * std::cos(w) * y[t - 1] - r * r * y[t - 2] + gauss(random);
    // Added after the recursion. Inside it, the offset would be fed back and change the mean.
    for (auto& value : y)
        value += 800;
    return y;
}

// Needs at least one point. On a tie the lowest frequency wins.
double peakFrequency(const AutoRegressive::Data& data) {
    std::size_t best = 0;
    for (std::size_t k = 1; k < data.points.size(); ++k) {
        if (data.points[k].psd > data.points[best].psd) best = k;
    }
    return data.points[best].frequency;
}

} // namespace

class AutoRegressiveTest : public AnalysisTest {};

TEST_F(AutoRegressiveTest, SpectrumGridIsAlways2049PointsFrom0To2Hz) {
    // 3, 30 and 50 values reach the short-series handling, 1000 the ordinary path; the grid must
    // not depend on the length.
    for (const std::size_t count : {3u, 30u, 50u, 1000u}) {
        SCOPED_TRACE(count);
        const auto data = AutoRegressive::process(noise(count, 3));
        ASSERT_TRUE(data.has_value());
        ASSERT_EQ(data->points.size(), 2049u);
        EXPECT_EQ(data->points.front().frequency, 0.0);
        EXPECT_EQ(data->points.back().frequency, 2.0);
        for (std::size_t k = 0; k < data->points.size(); ++k) {
            // The step is 4/4096 = 2^-10, so each multiple is exact in a double and can be
            // compared with ==.
            ASSERT_EQ(data->points[k].frequency, static_cast<double>(k) * 0.0009765625);
            ASSERT_TRUE(std::isfinite(data->points[k].psd) && data->points[k].psd > 0);
        }
        EXPECT_NEAR(data->total(), data->vlf() + data->lf() + data->hf(), 1e-9 * data->total());
    }
}

TEST_F(AutoRegressiveTest, NoOrderToFitGivesNothing) {
    EXPECT_FALSE(AutoRegressive::process({}).has_value());
    EXPECT_FALSE(AutoRegressive::process(std::vector<double>{800}).has_value());
    // Has to be checked before the constant series below, which does log: having no order to try
    // is silent, a failed fit is not.
    EXPECT_TRUE(Foundation::Console::shared().lines().empty());

    // A constant series: order 1 has a NaN criterion, every higher order a singular matrix.
    EXPECT_FALSE(AutoRegressive::process(std::vector<double>(20, 800)).has_value());
    EXPECT_TRUE(Foundation::Console::shared().contains(
        "gausian elimination couldn't solve: singular matrix\n"));
    EXPECT_TRUE(Foundation::Console::shared().contains("linear solver failed"));
    EXPECT_TRUE(Foundation::Console::shared().contains("calc auto regression failed"));
}

TEST_F(AutoRegressiveTest, RecoversTheResonanceOfAnAR2Series) {
    for (const double f : {0.1, 0.25}) {
        SCOPED_TRACE(f);
        const auto data = AutoRegressive::process(resonance(f, 1200));
        ASSERT_TRUE(data);
        // 0.01 Hz is about ten grid steps, room for the randomness of the estimate.
        EXPECT_NEAR(peakFrequency(*data), f, 0.01);
    }
}

TEST_F(AutoRegressiveTest, PivotOnlyAnExactZeroFails) {
    // The first column is all zero, so no row swap can supply a pivot.
    std::vector<std::vector<double>> singular{{0, 1}, {0, 1}};
    std::vector<double> b{1, 1};
    EXPECT_FALSE(AutoRegressive::gaussianElimination(singular, b));

    std::vector<std::vector<double>> tiny{{1e-300, 0}, {0, 1}};
    std::vector<double> c{1e-300, 2};
    // The solver overwrites its arguments and leaves the solution in the right-hand side. Here
    // 1e-300 / 1e-300 is exactly 1, which a threshold on small pivots would reject.
    ASSERT_TRUE(AutoRegressive::gaussianElimination(tiny, c));
    EXPECT_DOUBLE_EQ(c[0], 1);
    EXPECT_DOUBLE_EQ(c[1], 2);

    // Partial pivoting swaps rows; a zero in the last diagonal is not tested.
    std::vector<std::vector<double>> swapped{{1, 2}, {3, 4}};
    std::vector<double> d{5, 6};
    ASSERT_TRUE(AutoRegressive::gaussianElimination(swapped, d));
    EXPECT_NEAR(d[0], -4, 1e-12);
    EXPECT_NEAR(d[1], 4.5, 1e-12);
}

TEST_F(AutoRegressiveTest, WhiteNoiseFitOfOrderOneIsFlat) {
    // A zero coefficient leaves variance over sampling rate, 8 / 4 = 2, at each point. With 0.5,
    // the value at 0 Hz is divided by (1 - 0.5)² as well, which gives 8.
    const auto data = AutoRegressive::powerSpectrum(std::vector<double>{0.0}, 4096, 8);
    for (const auto& point : data.points)
        ASSERT_EQ(point.psd, 2);
    const auto ar1 = AutoRegressive::powerSpectrum(std::vector<double>{0.5}, 4096, 8);
    EXPECT_DOUBLE_EQ(ar1.points[0].psd, 8 / (4 * 0.25));
}

TEST_F(AutoRegressiveTest, BandPowerRectangleRuleAndEdges) {
    AutoRegressive::Data data;
    for (const double f : {0.0, 0.003, 0.04, 0.15, 0.4, 0.5})
        data.points.push_back({f, 1.0});
    // The step is taken from the first two points (0.003) for every point.
    EXPECT_DOUBLE_EQ(data.vlf(), 0.003); // 0.003 only; 0.04 belongs to LF
    EXPECT_DOUBLE_EQ(data.lf(), 0.003);  // 0.04 only
    EXPECT_DOUBLE_EQ(data.hf(), 0.003);  // 0.15 only; 0.4 belongs to no band
    EXPECT_DOUBLE_EQ(data.total(), 0.009);
    // A single point has no neighbour to take a step from, so its power is 0 and not 5.
    AutoRegressive::Data onePoint{{{0.1, 5.0}}};
    EXPECT_EQ(onePoint.total(), 0);
    EXPECT_EQ(onePoint.lf(), 0);
}

// The highest order of a series of N <= 50 values divides its variance by N - p - 1 = 0. For two
// values it is the only order, and its spectrum would be infinite everywhere; it is skipped.
TEST_F(AutoRegressiveTest, ShortSeriesNeverGiveAnInfiniteSpectrum) {
    const std::vector<double> two{300, 308.3333333333333};
    const auto onlyOrder = AutoRegressive::fitModel(two, 1);
    ASSERT_TRUE(onlyOrder.has_value());
    EXPECT_TRUE(std::isinf(onlyOrder->variance));
    EXPECT_FALSE(AutoRegressive::process(two).has_value());
    EXPECT_TRUE(Foundation::Console::shared().contains("calc auto regression failed"));

    for (unsigned seed = 0; seed < 100; ++seed) {
        // Lengths run from 3 to 49, each with at least two seeds, so all of them are in the range
        // where the highest order has to be skipped.
        const auto series = noise(3 + seed % 47, seed);
        const auto data = AutoRegressive::process(series);
        ASSERT_TRUE(data.has_value()) << "seed " << seed;
        EXPECT_TRUE(std::isfinite(data->total())) << "seed " << seed;
    }
}
