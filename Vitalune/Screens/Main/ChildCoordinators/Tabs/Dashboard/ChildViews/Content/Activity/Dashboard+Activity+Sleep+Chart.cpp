/*
 * Fills an empty holder with one chart per night. Each configure call clears out what is there,
 * picks the chart class by whether the night has watch stage groups, fills it, and pins it to all
 * four edges so that the holder takes the chart's height.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+Chart.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+HeartRateChart.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+SleepChart.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

namespace DashboardView {

void ActivityBlackView::SleepView::ChartView::configure(const HKSleepHeartRate& sleep) {
    // Walks a copy of the list, because removeFromSuperview changes the parent's own list while
    // the loop runs.
    for (const auto& old : std::vector<std::shared_ptr<UIView>>(subviews())) old->removeFromSuperview();
    std::shared_ptr<UIView> chart;
    if (sleep.sleepRange.hasNoWatchGroups()) {
        const auto sleepChart = make<ActivitySleepView::MainView::SleepChart>();
        sleepChart->updateSleepRange(sleep);
        chart = sleepChart;
    } else {
        const auto heartRateChart = make<ActivitySleepView::MainView::HeartRateChart>();
        heartRateChart->configure(sleep);
        chart = heartRateChart;
    }
    // The chart has to be in the holder before its constraints are made, as they refer to its
    // superview.
    addSubview(chart);
    // The holder's bottom is the chart's: the relation leaves with the chart it was made for.
    chart->makeConstraints(
        [](ConstraintMaker& make) { make.left().top().right().bottom().equalToSuperview(); });
}

} // namespace DashboardView
