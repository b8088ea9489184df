/*
 * Checks the stress index computed from a histogram of RR intervals with 50 ms classes. The index
 * is the mode's share in percent divided by twice the mode times the range, both in seconds and
 * taken from class centres, not from raw intervals. A table covers ties, clamping and the cap, a
 * sweep covers the class borders, and the last test covers inputs that have no index.
 */
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+GeometricService.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

using HMHealthMonitor::Private::AnalyzerService;

TEST(GeometricServiceTest, StressIndexTable) {
    struct Case {
        const char* name;
        std::vector<double> rr;
        double si;
    };
    // First case: 800 holds 2 of 4 intervals, so 50 / (2 * 0.8 * 0.1) = 312.5. A single class has
    // range 0, and the cap of 2000 replaces the division by zero.
    const Case cases[] = {
        {"mode 800, range 0.1 s", {800, 800, 850, 900}, 312.5},
        {"830 goes to 850, range 0.2 s", {790, 810, 830, 1000}, 156.25},
        {"truncated before classing: 825.9 is 825, halfway, so 800", {800, 825.9, 850, 900}, 312.5},
        {"halfway to the lower centre: 750 and 800", {775, 825}, 50 / (1.5 * 0.05)},
        {"tie for the mode takes the lowest centre", {1000, 1100, 1000, 1100}, 250},
        {"clamped to the end classes 50 and 2000", {30, 2500}, 50 / (0.1 * 1.95)},
        {"one class is capped", {790, 810}, 2000},
        {"one interval is capped", {812.9}, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(AnalyzerService::GeometricService().stressAnalyze(c.rr), c.si, 1e-9);
    }
}

// Every whole interval from below the first centre to past the last goes to its nearest centre
// (50, 100, ..., 2000; halfway to the lower one): two of it and one of 2000 give mode and range.
TEST(GeometricServiceTest, EveryIntervalFallsInItsNearestClass) {
    const AnalyzerService::GeometricService service;
    for (int interval = -60; interval <= 2100; ++interval) {
        int centre = 50;
        for (int candidate = 100; candidate <= 2000; candidate += 50) {
            // The strict comparison keeps the lower centre on a tie: 75 stays at 50.
            if (std::abs(interval - candidate) < std::abs(interval - centre)) centre = candidate;
        }
        // The doubled interval holds 200/3 percent. Centre 2000 merges with the third value and
        // leaves no range, so it is handled before the division.
        const double range = (2000.0 - centre) / 1000;
        const double expected =
            centre == 2000 ? 2000 : std::min(2000.0, (200.0 / 3) / (2 * centre / 1000.0 * range));
        // ASSERT stops at the first wrong interval instead of reporting up to 2161 of them.
        ASSERT_NEAR(service.stressAnalyze(std::vector<double>{double(interval), double(interval),
                                                              2000.0}),
                    expected, 1e-9 * expected)
            << interval;
    }
}

TEST(GeometricServiceTest, InputsWithoutAnIndexGiveNaN) {
    const AnalyzerService::GeometricService service;
    EXPECT_TRUE(std::isnan(service.stressAnalyze({})));
    // Truncating these to an integer would be undefined; they give no index instead.
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(), 1e19, -1e300}) {
        SCOPED_TRACE(bad);
        // One unusable value voids the whole series; it is not skipped.
        EXPECT_TRUE(std::isnan(service.stressAnalyze(std::vector<double>{800, bad, 900})));
    }
}
