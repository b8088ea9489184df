#pragma once
// The story row of the dashboard's personalised-insights panel, made for the panel's spot. Kept
// apart from the row's own header, whose namespace shares its name with the panel class.

#include "Vitalune/Services/Analytics/AnalyticsContentEvents.hpp"

#include <memory>

class UIView;

namespace DashboardView {

[[nodiscard]] std::shared_ptr<UIView>
makePersonalizedInsightsRow(AnalyticsInsightsEvent::OpenSpot spot);

} // namespace DashboardView
