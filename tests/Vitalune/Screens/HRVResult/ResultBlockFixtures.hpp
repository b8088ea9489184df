#pragma once
// Measurements and stand-in interpreter and trend functions for the result screen's block tests.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace ResultBlockFixtures {

// 14 December 2026, 12:00 UTC, plus `days`.
inline Foundation::Date december(int days = 0) {
    return Foundation::Date::fromTimeIntervalSince1970(1797249600 + 86400.0 * days);
}

// A measurement with every index set to `base` (bpm.mean 70 + base / 10).
inline HealthVariability measurement(double base, int day = 0) {
    HealthVariability item;
    item.id = "m" + std::to_string(day);
    item.date = december(day);
    item.bpm.min = 58.4;
    item.bpm.max = 91.5;
    item.bpm.mean = 72.5;
    item.bpm.rrIntervals = {700, 800, 1300};
    item.bpm.rrBpmIntervals = {800, 820, 790, 760, 810};
    item.bio.stress = base;
    item.bio.energy = base;
    item.bio.tension = base;
    item.bio.balance.health = base;
    item.bio.balance.harmony = base;
    item.bio.balance.brainBody = base;
    item.statistical.hrvScore.elite = base;
    item.spectral.frequency.relative.vlfPercent = 60;
    item.spectral.frequency.relative.hfPercent = 20;
    item.spectral.frequency.relative.lfPercent = 20;
    return item;
}

// Every parameter: unit "%" ("ms" for hrv, "bpm" for the heart rate), standard "40-60", band
// "Normal" in green, interpretation "About <type>" ("63%" for hrv, "" when `hrvText` is set to
// it); records every call.
struct FakeInterpreter {
    std::string hrvText = "63%";
    UIColor bandColor = *UIColor::make("#37B155");
    std::vector<HealthMonitor::InterpretationType> calls;

    HRVResult::Interpreter function() {
        return [this](HealthMonitor::InterpretationType type, const HealthVariability&) {
            calls.push_back(type);
            using T = HealthMonitor::InterpretationType;
            return HRVResult::Interpretation{
                HealthMonitor::name(type), "", type == T::hrv ? "ms" : type == T::bpm ? "bpm" : "%",
                "40-60", {"Normal", bandColor},
                type == T::hrv ? hrvText : std::string("About ") + HealthMonitor::name(type)};
        };
    }
};

// Answers `result` and keeps the lists it was asked about.
struct FakeTrend {
    HRVResult::TrendResult result{2, HealthMonitor::TrendDirection::increased};
    std::vector<std::vector<std::int64_t>> inputs;

    HRVResult::Trend function() {
        return [this](const std::vector<std::int64_t>& values) {
            inputs.push_back(values);
            return result;
        };
    }
};

} // namespace ResultBlockFixtures
