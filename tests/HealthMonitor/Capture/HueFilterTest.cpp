#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector+HueFilter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using HMHealthMonitor::Private::RRInterval::HueFilter;

namespace {

// Steady-state amplitude of a unit sine at `cyclesPerSample` after the filter's transient.
double steadyAmplitude(const HueFilter::Design& design, double cyclesPerSample) {
    HueFilter filter(design);
    double peak = 0;
    for (int n = 0; n < 6000; ++n) {
        const double y = filter.process(std::sin(2 * std::numbers::pi * cyclesPerSample * n));
        if (n >= 3000) peak = std::max(peak, std::abs(y));
    }
    return peak;
}

TEST(HueFilterTest, DesignReproducesTheWideBandCoefficients) {
    const auto computed = HueFilter::butterworthBandPass(0.05, 0.30);
    const auto& listed = HueFilter::wideBandDesign();
    EXPECT_NEAR(computed.gain, listed.gain, 1e-5);
    for (std::size_t i = 0; i < listed.feedback.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(computed.feedback[i], listed.feedback[i], 1e-9);
    }
}

TEST(HueFilterTest, WideBandResponseAsListed) {
    const auto& design = HueFilter::wideBandDesign();
    struct Case { double f; double gain; double tolerance; };
    const Case cases[] = {{0.15, 1.0, 0.01}, {0.05, 0.707, 0.01}, {0.30, 0.707, 0.01},
                          {0.04, 0.248, 0.01}, {1.0 / 30, 0.090, 0.01}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        EXPECT_NEAR(steadyAmplitude(design, c.f), c.gain, c.tolerance);
    }
}

TEST(HueFilterTest, HeartRateBandCoversHeartRatesAtThirtyFramesASecond) {
    const auto& design = HueFilter::heartRateDesign();
    struct Case { double hz; double low; double high; };
    const Case cases[] = {{0.5, 0.69, 0.72}, {0.75, 0.98, 1.01}, {1.2, 0.99, 1.01},
                          {2.5, 0.99, 1.01}, {4.0, 0.69, 0.72}, {6.0, 0.0, 0.08},
                          {0.2, 0.0, 0.05}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hz);
        const double gain = steadyAmplitude(design, c.hz / 30.0);
        EXPECT_GE(gain, c.low);
        EXPECT_LE(gain, c.high);
    }
}

TEST(HueFilterTest, ConstantInputStartsAtScaledInputAndDecays) {
    for (const auto* design : {&HueFilter::wideBandDesign(), &HueFilter::heartRateDesign()}) {
        HueFilter filter(*design);
        EXPECT_DOUBLE_EQ(filter.process(0.5), 0.5 / design->gain);
        double last = 0;
        for (int n = 0; n < 2000; ++n) last = filter.process(0.5);
        EXPECT_NEAR(last, 0.0, 1e-9);
    }
}

TEST(HueFilterTest, NonFiniteSampleDoesNotPoisonLaterOutputs) {
    HueFilter filter;
    for (int n = 0; n < 100; ++n) filter.process(std::sin(n * 0.25));
    EXPECT_EQ(filter.process(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(filter.process(std::numeric_limits<double>::infinity()), 0.0);
    for (int n = 100; n < 200; ++n) EXPECT_TRUE(std::isfinite(filter.process(std::sin(n * 0.25))));
}

TEST(HueFilterTest, ResetGivesZeroHistoriesEvenWhenNeverUsed) {
    HueFilter fresh;
    fresh.reset();
    EXPECT_EQ(fresh.inputHistory(), std::vector<double>(11, 0.0));
    EXPECT_EQ(fresh.outputHistory(), std::vector<double>(11, 0.0));
    HueFilter used;
    for (int n = 0; n < 20; ++n) used.process(n);
    used.reset();
    EXPECT_EQ(used.outputHistory(), std::vector<double>(11, 0.0));
    EXPECT_DOUBLE_EQ(used.process(1.0), 1.0 / used.design().gain);
}

} // namespace
