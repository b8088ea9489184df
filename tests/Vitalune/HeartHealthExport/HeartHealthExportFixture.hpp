#pragma once
// A process on the simulated clock at Dec 14, 2026, 12:00 UTC (en_US, UTC), with the app's
// resources, and makers of measurements, blood-pressure entries and profiles for the report.

#include "Vitalune/Models/Storage/BloodPressureMeasurement.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"

#include "Support/ClockProcess.hpp"

#include "Foundation/Date.hpp"

#include <gtest/gtest.h>

#include <string>

class HeartHealthExportTest : public ::testing::Test {
protected:
    // Dec 14, 2026, 12:00 UTC, in seconds since the reference date.
    static constexpr double dec14Noon = 818942400.0;
    static constexpr double day = 86400.0;

    void SetUp() override { launchProcessAt(dec14Noon); }
    void TearDown() override { Foundation::Process::terminate(); }

    // `daysAfterDec1` days and `hour` hours after Dec 1, 2026, 00:00 UTC.
    static Foundation::Date at(double daysAfterDec1, double hour = 9) {
        return Foundation::Date{dec14Noon - 13.5 * day + daysAfterDec1 * day + hour * 3600};
    }
    static HealthVariability measurement(Foundation::Date date, double bpm, double hrv) {
        HealthVariability item;
        item.id = std::to_string(date.timeIntervalSinceReferenceDate);
        item.date = date;
        item.bpm.mean = bpm;
        item.statistical.hrvScore.elite = hrv;
        return item;
    }
    static BloodPressureMeasurement entry(Foundation::Date date, std::int64_t systolic,
                                          std::int64_t diastolic) {
        return {std::to_string(date.timeIntervalSinceReferenceDate), date, systolic, diastolic};
    }
    static VitaluneUser man(std::int64_t age) {
        VitaluneUser user;
        user.gender = Gender::male;
        user.age = age;
        return user;
    }
};
