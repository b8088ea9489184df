#pragma once
// Shared helpers of the analysis tests: a fresh process per test with the console kept quiet, the
// real RR series of the fixtures, and synthetic modulated series.

#include <gtest/gtest.h>

#include <string>
#include <vector>

class AnalysisTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The intervals (ms) of tests/fixtures/rr/<name>.
std::vector<double> loadSeries(const std::string& name);

// Beat-to-beat intervals whose value follows mean + amplitude * sin(2 pi f t) at each beat's time t
// (seconds), for `seconds` of signal.
std::vector<double> modulatedSeries(double meanMs, double amplitudeMs, double frequencyHz,
                                    double seconds);
