/*
 * Checks how readings become a motion state: the norms of ten readings give a variance, and the
 * variance picks rest, slow or fast. The table tests those two static steps alone. The later tests
 * drive handleReading in sequence, where the number of readings since the last decision or reset
 * settles when the state may change.
 */
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Motion.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using HMHealthMonitor::Private::MotionState;
using HMHealthMonitor::Private::RRInterval::MotionService;

namespace {

// Five of each value, so the mean is (a + b) / 2 and the variance ((a - b) / 2) squared: 0.8 and
// 1.3 give 0.25 * 0.25 = 0.0625, which the table expects as 0.063, rounded to three decimals.
std::vector<double> alternating(double a, double b) {
    std::vector<double> norms;
    for (int i = 0; i < 10; ++i) norms.push_back(i % 2 == 0 ? a : b);
    return norms;
}

TEST(MotionTest, NormTables) {
    struct Case { const char* name; std::vector<double> norms; double variance; MotionState state; };
    const Case cases[] = {
        {"still", std::vector<double>(10, 1.0), 0.0, MotionState::rest},
        {"1.0/1.2", alternating(1.0, 1.2), 0.01, MotionState::rest},
        {"1.0/1.4", alternating(1.0, 1.4), 0.04, MotionState::slow},
        {"0.8/1.3", alternating(0.8, 1.3), 0.063, MotionState::fast},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double v = MotionService::varianceOf(c.norms);
        EXPECT_DOUBLE_EQ(v, c.variance);
        EXPECT_EQ(MotionService::classify(v), c.state);
    }
    // Slow includes both 0.013 and 0.05, and NaN belongs to no state.
    EXPECT_EQ(MotionService::classify(0.013), MotionState::slow);
    EXPECT_EQ(MotionService::classify(0.05), MotionState::slow);
    EXPECT_EQ(MotionService::classify(0.0129), MotionState::rest);
    EXPECT_EQ(MotionService::classify(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
}

TEST(MotionTest, DecisionComesOnTheEleventhReadingWhichIsDropped) {
    MotionService motion;
    for (int i = 0; i < 10; ++i) motion.handleReading(0, 0, i % 2 == 0 ? -0.8 : -1.3);
    EXPECT_EQ(motion.state(), MotionState::rest);
    EXPECT_EQ(motion.collectedNorms(), 10u);
    motion.handleReading(0, 0, -5.0); // triggers the decision, not collected
    EXPECT_EQ(motion.state(), MotionState::fast);
    EXPECT_DOUBLE_EQ(motion.variance(), 0.063);
    EXPECT_EQ(motion.collectedNorms(), 0u);
    // Still readings decide rest on the next eleventh reading.
    for (int i = 0; i < 11; ++i) motion.handleReading(0, 0, -1);
    EXPECT_EQ(motion.state(), MotionState::rest);
}

TEST(MotionTest, ReadingsAreRoundedAndResetGivesRest) {
    MotionService motion;
    motion.handleReading(0.12345, -0.0005, 1.0004);
    const auto a = motion.acceleration();
    EXPECT_DOUBLE_EQ(a.xRaw, 0.123);
    EXPECT_DOUBLE_EQ(a.xFiltered, 0.123);
    EXPECT_DOUBLE_EQ(a.yRaw, -0.001); // halves away from zero
    EXPECT_DOUBLE_EQ(a.zRaw, 1.0);
    motion.reset();
    // Eleven readings decide again only because reset dropped the norm of the reading above; a
    // kept one would shift the decision to the tenth.
    for (int i = 0; i < 11; ++i) motion.handleReading(0, 0, i % 2 == 0 ? -0.8 : -1.3);
    EXPECT_EQ(motion.state(), MotionState::fast);
    motion.reset();
    EXPECT_EQ(motion.state(), MotionState::rest);
    EXPECT_EQ(motion.collectedNorms(), 0u);
    // The last variance outlives a reset, unlike the state and the norms.
    EXPECT_DOUBLE_EQ(motion.variance(), 0.063);
}

} // namespace
