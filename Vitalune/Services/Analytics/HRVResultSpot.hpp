#pragma once
// Where a measurement result, or a screen that follows one, is opened from. The result, profile,
// health-data connect and readiness flows carry it, and its raw text is the spot their analytics
// events report.

#include "Vitalune/Models/RemoteConfig/RemoteConfigEnumeration.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

enum class HRVResultSpot {
    afterOnboarding,
    afterMeasure,
    statistics,
    readiness,
    heartRiskTest,
    dashboard
};

inline constexpr std::array hrvResultSpotRawValues{
    std::pair{HRVResultSpot::afterOnboarding, std::string_view("after_onboarding")},
    std::pair{HRVResultSpot::afterMeasure, std::string_view("after_measure")},
    std::pair{HRVResultSpot::statistics, std::string_view("statistics")},
    std::pair{HRVResultSpot::readiness, std::string_view("readiness")},
    std::pair{HRVResultSpot::heartRiskTest, std::string_view("heart_risk_test")},
    std::pair{HRVResultSpot::dashboard, std::string_view("dashboard")},
};

[[nodiscard]] inline std::string_view rawValue(HRVResultSpot value) {
    return rawValueIn<HRVResultSpot>(hrvResultSpotRawValues, value);
}
[[nodiscard]] inline std::optional<HRVResultSpot> hrvResultSpotFromRawValue(std::string_view text) {
    return caseIn<HRVResultSpot>(hrvResultSpotRawValues, text);
}
