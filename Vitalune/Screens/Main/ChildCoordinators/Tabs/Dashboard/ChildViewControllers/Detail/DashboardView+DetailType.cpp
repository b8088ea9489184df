/*
 * Picks the screen's title by kind, looking up localised text for everything but the overview.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/DashboardView+DetailType.hpp"

#include "Vitalune/Extensions/Localized.hpp"

namespace DashboardView {

std::string DetailType::title() const {
    switch (kind) {
    case Kind::viewAllMeasurements:
        return "Overview";
    case Kind::viewAllTrends:
        return localized("dashboard_trends");
    case Kind::viewAllBloodPressures:
        return localized("dashboard_bp_title");
    case Kind::viewAllHeartScore:
        // Leaves the switch for the return below, so every path returns a title without a default
        // case.
        break;
    }
    return localized("heart_score_heart_score");
}

} // namespace DashboardView
