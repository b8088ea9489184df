#pragma once
// What the dashboard's detail page shows: the history of measurements and activities (with the
// tab to open at: 0 measurements, 1 activities, none keeps the current tab), the trends, the
// blood-pressure entries or the heart-score history.

#include "Vitalune/Models/Storage/BloodPressureMeasurement.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/HealthKit/HKActivityItem.hpp"

#include <optional>
#include <string>
#include <vector>

namespace DashboardView {

struct DetailType {
    enum class Kind { viewAllMeasurements, viewAllTrends, viewAllBloodPressures, viewAllHeartScore };

    Kind kind = Kind::viewAllHeartScore;
    std::optional<int> index;
    std::vector<HealthVariability> measurements;
    std::vector<HKActivityItem> activities;
    std::vector<BloodPressureMeasurement> bloodPressures;

    [[nodiscard]] static DetailType viewAllMeasurements(std::optional<int> index,
                                                        std::vector<HealthVariability> measurements,
                                                        std::vector<HKActivityItem> activities) {
        return {Kind::viewAllMeasurements, index, std::move(measurements), std::move(activities),
                {}};
    }
    [[nodiscard]] static DetailType viewAllTrends(std::vector<HealthVariability> measurements) {
        return {Kind::viewAllTrends, std::nullopt, std::move(measurements), {}, {}};
    }
    [[nodiscard]] static DetailType
    viewAllBloodPressures(std::vector<BloodPressureMeasurement> entries) {
        return {Kind::viewAllBloodPressures, std::nullopt, {}, {}, std::move(entries)};
    }
    [[nodiscard]] static DetailType viewAllHeartScore() { return {}; }

    // The page's title: "Measurements", "Trends", "Blood pressure" or "Heart score".
    [[nodiscard]] std::string title() const;
};

} // namespace DashboardView
