#pragma once
// What the dashboard's detail screen shows: the overview of measurements and activities (with the
// segment to open at: 0 measurements, 1 activities, none keeps the current one), the trends of
// measurements, the blood-pressure readings or the heart score. Only the lists of the case are
// filled. Two values are equal when their cases are, whatever their lists.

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

    // The screen's title: "Overview" (as it stands, in every language), or the text of
    // "dashboard_trends", "dashboard_bp_title" or "heart_score_heart_score".
    [[nodiscard]] std::string title() const;

    // By case only.
    bool operator==(const DetailType& other) const { return kind == other.kind; }
};

} // namespace DashboardView
