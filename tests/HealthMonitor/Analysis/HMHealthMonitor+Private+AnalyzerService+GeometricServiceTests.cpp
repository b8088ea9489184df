#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+GeometricService.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using HMHealthMonitor::Private::AnalyzerService;

TEST(GeometricServiceTest, StressIndexTable) {
    struct Case {
        const char* name;
        std::vector<double> rr;
        double si;
    };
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

TEST(GeometricServiceTest, InputsWithoutAnIndexGiveNaN) {
    const AnalyzerService::GeometricService service;
    EXPECT_TRUE(std::isnan(service.stressAnalyze({})));
    // Truncating these to an integer would be undefined; they give no index instead.
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(), 1e19, -1e300}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(std::isnan(service.stressAnalyze(std::vector<double>{800, bad, 900})));
    }
}
