/*
 * Gives the analysis tests a process launched and ended around each test, and interval series
 * either read from fixture files or computed.
 */
#include "AnalysisTestSupport.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

void AnalysisTest::SetUp() {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
}

void AnalysisTest::TearDown() {
    Foundation::Process::terminate();
}

std::vector<double> loadSeries(const std::string& name) {
    std::ifstream file(std::string(VITALUNE_RR_FIXTURES) + "/" + name);
    if (!file) throw std::runtime_error("missing fixture " + name);
    std::vector<double> values;
    double value = 0;
    while (file >> value)
        values.push_back(value);
    return values;
}

std::vector<double> modulatedSeries(double meanMs, double amplitudeMs, double frequencyHz,
                                    double seconds) {
    std::vector<double> intervals;
    double t = 0;
    while (t < seconds) {
        const double rr = meanMs + amplitudeMs * std::sin(2 * std::numbers::pi * frequencyHz * t);
        intervals.push_back(rr);
        t += rr / 1000;
    }
    return intervals;
}
