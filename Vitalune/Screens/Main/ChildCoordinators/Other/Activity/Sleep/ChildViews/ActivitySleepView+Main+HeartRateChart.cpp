#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+HeartRateChart.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

namespace ActivitySleepView::MainView {

HeartRateChart::HeartRateChart()
    : SleepChart({{"#FF8F5E", "Awake"}, {"#00C2FF", "REM"}, {"#0085FF", "Light"},
                  {"#AF4AFF", "Deep"}}) {}

void HeartRateChart::setupViews() {
    SleepChart::setupViews();
    chartContent->setBackgroundColor(std::nullopt); // the stages paint the whole strip
}

void HeartRateChart::layoutLegend() {
    tipsStackView->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(sleepStartLabel->bottomAnchor()).offset(20);
    });
    makeConstraints(
        [&](ConstraintMaker& make) { make.bottom().equalTo(tipsStackView->bottomAnchor()); });
}

void HeartRateChart::configure(const HKSleepHeartRate& sleep) {
    showInBedTimes(sleep);
    for (const auto& segment : sleep.stageChartSegments()) addLine(segment.points, segment.color);
}

} // namespace ActivitySleepView::MainView
