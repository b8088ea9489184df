/*
 * Builds the insights collection for the given spot and returns it as a plain UIView, so callers
 * never need the collection's own header.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+PersonalizedInsightsRow.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Shared/Dashboard+InsightsCollection.hpp"

namespace DashboardView {

std::shared_ptr<UIView> makePersonalizedInsightsRow(AnalyticsInsightsEvent::OpenSpot spot) {
    return make<PersonalizedInsights::InsightsCollectionView>(spot);
}

} // namespace DashboardView
