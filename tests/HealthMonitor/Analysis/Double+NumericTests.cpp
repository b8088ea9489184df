/*
 * Pins the edges of a linear scale mapping and of double-to-integer conversions, where a
 * zero-width scale or a non-finite value still needs a defined result.
 */
#include "HealthMonitor/Analysis/Double+Numeric.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using HMHealthMonitor::proportionalInScale;
using HMHealthMonitor::toFlooredInt;
using HMHealthMonitor::toRoundedInt;

TEST(NumericTest, ProportionalInScaleExtrapolatesAndRunsDownwards) {
    // 75 is halfway through 60..90, so it maps halfway through 90..100. Inputs are not clamped:
    // 120 on 0..60 is twice the scale and gives 32 on 0..16.
    EXPECT_DOUBLE_EQ(proportionalInScale(75, 60, 90, 90, 100), 95);
    EXPECT_DOUBLE_EQ(proportionalInScale(120, 0, 60, 0, 16), 32);
    EXPECT_DOUBLE_EQ(proportionalInScale(45, 0, 90, 95, 0), 47.5);
    // A source scale of zero width divides by zero: 2/0 is infinite, 0/0 is NaN.
    EXPECT_TRUE(std::isinf(proportionalInScale(5, 3, 3, 0, 1)));
    EXPECT_TRUE(std::isnan(proportionalInScale(3, 3, 3, 0, 1)));
}

TEST(NumericTest, IntegerConversions) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        std::int64_t rounded;
        std::int64_t floored;
    };
    // Halves round away from zero, so -2.5 gives -3. Infinities give 0, unlike huge finite values.
    const Case cases[] = {{2.5, 3, 2},    {-2.5, -3, -3}, {2.49, 2, 2}, {2.99, 3, 2},
                          {-0.5, -1, -1}, {nan, 0, 0},    {inf, 0, 0},  {-inf, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(toRoundedInt(c.value), c.rounded);
        EXPECT_EQ(toFlooredInt(c.value), c.floored);
    }
    // Beyond the 64-bit range the conversions saturate instead of overflowing.
    EXPECT_EQ(toRoundedInt(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(toFlooredInt(-1e300), std::numeric_limits<std::int64_t>::min());
}
