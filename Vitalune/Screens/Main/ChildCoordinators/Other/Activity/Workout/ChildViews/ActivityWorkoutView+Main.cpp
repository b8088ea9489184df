/*
 * Fills the workout page's summary block. setup hands the chart to the base block, then configure
 * writes the date range, fills the chart, appends the two large figures and sets the zone
 * sentence. Because the figures are appended, a second configure would repeat them.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+Main.hpp"

#include "UIKit/UIImage.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+Main+HeartRateChart.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+Main+StatisticItem.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

namespace ActivityWorkoutView::MainView {

std::string zoneTwoSentence(const std::string& zoneTime) {
    if (zoneTime == "0:00") return "";
    // rfind from position 0 matches only at the very start, so "10:30" keeps its hours. "0:45"
    // becomes "45"; "0:05" becomes "05" and then "5"; "0:01" ends as "1" and takes the singular;
    // "1:05" stays as it is.
    auto m = zoneTime.rfind("0:", 0) == 0 ? zoneTime.substr(2) : zoneTime;
    if (m.size() == 2 && m.front() == '0') m.erase(0, 1);
    return "You dedicated " + m + " " + (m == "1" ? "minute" : "minutes") +
           " to exercising within the 60-70% of your maximum heart rate range. Working out in "
           "this heart rate zone enhances basic endurance and promotes fat burning.";
}

View::View(const std::shared_ptr<UIScrollView>& scrollView)
    : ActivitySummaryView(scrollView, *UIColor::make("#222222"), *UIColor::make("#111111")),
      heartRateChart(make<HeartRateChart>()) {}

void View::setup() {
    ActivitySummaryView::setup();
    addChart(heartRateChart);
}

void View::configure(const HKWorkoutItem& item) {
    dateRangeLabel->setText(dateRangeText(item.startDate, item.endDate));
    // This is the fill with the zone columns and legend; the chart's plain configure would hide
    // the legend.
    heartRateChart->configureDetailed(item);
    stackView->addArrangedSubview(make<StatisticItem>(UIImage::named("ActivityWorkout/ico_workout"),
                                                      item.durationText(), "Workout Time"));
    stackView->addArrangedSubview(
        make<StatisticItem>(UIImage::named("ActivityWorkout/ico_kilocalories"),
                            std::to_string(roundedInt(item.totalEnergyBurned)), "Kilocalories"));
    // Index 1 is zone 2. With fewer than two zones the sentence is set to empty text instead of
    // reading past the end.
    const auto zones = item.heartRateZones();
    stateLabel->setText(zones.size() > 1 ? zoneTwoSentence(zones[1].timeText) : "");
}

} // namespace ActivityWorkoutView::MainView
