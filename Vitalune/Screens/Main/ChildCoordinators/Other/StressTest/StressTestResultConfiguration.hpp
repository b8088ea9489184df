#pragma once
// Every figure and text the stress-test result screen shows, made from the graded summary. The
// texts are the system's own fixed English texts; numbers are plain decimal integers. A plain
// value, any thread.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestMeasureData.hpp"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

struct StressTestResultConfiguration {
    StressTestResultConfiguration() = default;
    explicit StressTestResultConfiguration(const HeartRateZoneSummary& result);

    StressTestClosedRange gaugeRange;
    std::int64_t activeHeartRate = 0;
    std::optional<std::int64_t> coolDownHearRate;
    std::string gradeShortText;
    std::string gradeRangeString;
    std::string gradeText;
    std::string idealDropString;
    std::string actualDropString;
    std::string activeHearRateString;
    bool isSuccess = false;

    bool operator==(const StressTestResultConfiguration&) const = default;
};

std::ostream& operator<<(std::ostream& out, const StressTestResultConfiguration& configuration);
