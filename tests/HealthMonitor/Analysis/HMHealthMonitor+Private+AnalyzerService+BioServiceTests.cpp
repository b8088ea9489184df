/*
 * Checks the piecewise tables that turn spectral power, stress index and heart rate into scores,
 * then the combined result built from them. The table tests pick values on, inside and just past
 * row borders, since a wrong border shows up as a jump. The last test fills a spectral record by
 * hand and reuses the single-table methods for its expectations, so a table error is reported by
 * the table tests.
 */
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+BioService.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using HMHealthMonitor::Private::AnalyzerService;

namespace {
const AnalyzerService::BioService bio;
}

TEST(BioServiceTest, EnergyTables) {
    struct Case {
        double m;
        double total;
        double energy;
    };
    // The scale depends on M as well as on the total. A border belongs to the lower row: 3500
    // still gives 99, while 3501 starts the next row at 60 + 30 * 1/11500 = 60.0026.
    const Case cases[] = {
        {15000, 150, 15},     {15000, 650, 25},       {15000, 2250, 64.5},
        {15000, 3500, 99},    {15000, 3501, 60.0026}, {15000, 15000, 90},
        {15000, 16500, 12.5}, {15000, 18000, 20},     {15000, 23000, 2.5},
        {2000, 3000, 85.2},   {2000, 4000, 15},       {2000, 6000, 5.0 * 1000 / 6000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "M " << c.m << " total " << c.total);
        EXPECT_NEAR(bio.calculateEnergy(c.total, HMMediaSourceSettings{c.m}), c.energy, 1e-4);
    }
    // NaN falls to the last row, whose scale end is then NaN too.
    EXPECT_TRUE(std::isnan(bio.calculateEnergy(std::numeric_limits<double>::quiet_NaN(), {15000})));
}

TEST(BioServiceTest, StressAndBpmScoreTables) {
    struct Case {
        double in;
        double out;
    };
    // The ends are not clamped: stress reaches 103 at 3500, and the BPM score falls to -48 at 20.
    const Case stress[] = {{0, 95},   {45, 47.5},   {90, 0},     {135, 45},  {190, 92.5},
                           {350, 96}, {1250, 98.5}, {2000, 100}, {3500, 103}};
    for (const auto& c : stress) {
        SCOPED_TRACE(c.in);
        EXPECT_NEAR(bio.calculateStress(c.in), c.out, 1e-9);
    }
    const Case scores[] = {
        {35, 5},  {40, 10}, {40.5, 12.475}, {50, 40.5}, {60, 70}, {60.5, 90 + 10.0 / 60},
        {75, 95}, {95, 80}, {137.5, 40.5},  {175, 11},  {180, 0}, {20, -48}};
    for (const auto& c : scores) {
        SCOPED_TRACE(c.in);
        EXPECT_NEAR(bio.calculateBpmScore(c.in), c.out, 1e-9);
    }
    EXPECT_EQ(bio.calculateBpmScore(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(BioServiceTest, BalanceIndexesFromTheSpectralRecord) {
    struct Case {
        const char* name;
        double lf, hf, vlf, lfPct, hfPct, vlfPct;
        double autonomic, correlation, brainBody;
    };
    const double third = 100.0 / 3;
    const Case cases[] = {
        {"even bands", 600, 600, 600, third, third, third, 100, 100, 100 - 2 * (50 - third)},
        {"no hf", 600, 0, 600, 50, 0, 50, 0, std::fabs(100 - (50 - third + third + 50 - third)),
         100},
        {"all vlf", 0, 300, 900, 0, 0, 100, 0, std::fabs(100 - (third + third + 100 - third)), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HMHealthVariability::Spectral spectral;
        spectral.pars = 1.5;
        // The aggregates list total, hf, lf, vlf and then hf, lf, vlf, so hf comes before lf,
        // unlike in Case.
        spectral.frequency.absolute = {c.lf + c.hf + c.vlf, c.hf, c.lf, c.vlf};
        spectral.frequency.relative = {c.hfPct, c.lfPct, c.vlfPct};
        const auto result = bio.calculate(spectral, 312.5, {}, 72, HMMediaSourceSettings{15000});
        EXPECT_NEAR(result.balance.autonomic, c.autonomic, 1e-9);
        // Expected is 100 minus the summed distances of the three percentages from a third,
        // without its sign. For "all vlf" that is |100 - 133.3| = 33.3, which would be negative
        // without fabs.
        EXPECT_NEAR(result.balance.correlation, c.correlation, 1e-9);
        EXPECT_NEAR(result.balance.brainBody, c.brainBody, 1e-9);
        EXPECT_DOUBLE_EQ(result.tension, 15);
        EXPECT_DOUBLE_EQ(result.stress, bio.calculateStress(312.5));
        EXPECT_DOUBLE_EQ(result.energy, bio.calculateEnergy(c.lf + c.hf + c.vlf, {15000}));
        const double b = bio.calculateBpmScore(72);
        // Half of the score is the mean of BPM score and energy, the other half is energy's share
        // of stress plus energy.
        const double score = ((b + result.energy) / 2 +
                              100 * (1 - result.stress / (result.stress + result.energy))) /
                             2;
        EXPECT_DOUBLE_EQ(result.balance.health, score);
        EXPECT_EQ(result.balance.lf, c.lf);
        EXPECT_EQ(result.balance.hf, c.hf);
    }
}
