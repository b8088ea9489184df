/*
 * Fills a workout's heart-rate chart in one of two ways. Both set the times and the mean and feed
 * the graph; configureDetailed then adds one coloured line view per zone and picks the full or
 * compact form, while configure hides the legend and lays out the pieces itself. Both add
 * constraints, so a chart takes one call to one of them.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+Main+HeartRateChart.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

#include <algorithm>

namespace ActivityWorkoutView::MainView {

namespace {

// A missing mean counts as 0, so both fills treat the two cases alike.
bool hasMeanAboveZero(const HKWorkoutItem& item) {
    const auto mean = item.averageHeartRate();
    return mean && *mean > 0;
}

} // namespace

void HeartRateChart::GraphView::configure(const HKWorkoutItem& item) {
    // Read once, so the curve and its axis marks come from the same list.
    const auto samples = item.graphHeartRates();
    show(samples, heartRateAxisMarks(samples));
}

// The point's x is the sample's index and its y the number of samples. On a strip 300 pt wide, (2,
// 6) gives a column 300 / 6 = 50 wide that starts at 2 * 50 = 100. The test on y also keeps the
// division from meeting 0.
std::optional<std::pair<CGFloat, CGFloat>>
HeartRateChart::ZoneChart::LineView::stretch(CGPoint point, CGFloat width) const {
    if (point.y <= 0) return std::nullopt;
    const CGFloat column = width / point.y;
    return std::pair{point.x * column, column};
}

HeartRateChart::HeartRateChart() : graphView(make<GraphView>()), zoneChart(make<ZoneChart>()) {}

// The two icons share a type, as do the two labels, so the compiler would not notice a swapped
// start and end.
ActivityHeartRateChart::Parts HeartRateChart::parts() const {
    return {graphView,         zoneChart,      workoutStartIconImageView, workoutEndIconImageView,
            workoutStartLabel, workoutEndLabel};
}

void HeartRateChart::setupViews() {
    ActivityHeartRateChart::setupViews();
    workoutStartIconImageView->setImage(UIImage::named("ActivityWorkout/ico_workout-start"));
    workoutEndIconImageView->setImage(UIImage::named("ActivityWorkout/ico_workout-end"));
    // The clear colour makes this first tip a plain caption for the numbered ones after it.
    tipsStackView->addArrangedSubview(
        make<TipView>(UIColor::clearColor(), "Zone:", UIFont::make("SFProDisplay-Medium", 13)));
    for (const auto& [hex, title] :
         {std::pair{"#0085FF", "1"}, std::pair{"#00C2FF", "2"}, std::pair{"#70DD2C", "3"},
          std::pair{"#FF8A00", "4"}, std::pair{"#FF244C", "5"}}) {
        tipsStackView->addArrangedSubview(
            make<TipView>(UIColor::make(hex).value_or(UIColor::clearColor()), title));
    }
}

// Sets the two times and the mean only; the callers fill the graph themselves through graphView.
void HeartRateChart::showTimesMeanAndGraph(const HKWorkoutItem& item) {
    using DashboardView::PanelText::shortTimeText;
    using DashboardView::PanelText::uppercased;
    workoutStartLabel->setText(uppercased(shortTimeText(item.startDate)));
    workoutEndLabel->setText(uppercased(shortTimeText(item.endDate)));
    pulseValuelabel->setText(meanText(item.graphHeartRates()));
}

void HeartRateChart::configureDetailed(const HKWorkoutItem& item) {
    showTimesMeanAndGraph(item);
    const auto zones = item.heartRateZones();
    // The graph's visibility depends on the zones' points, while the choice of form below depends
    // on the mean.
    const bool anyPoint = std::any_of(zones.begin(), zones.end(),
                                      [](const auto& zone) { return !zone.points.empty(); });
    graphView->setHidden(!anyPoint);
    graphView->configure(item);
    for (const auto& zone : zones) {
        const auto line = make<ZoneChart::LineView>(zone.points, zone.color);
        zoneChart->addSubview(line);
        // The line views lie over one another, each across the whole strip. Columns are measured
        // from the full width, so a narrower view would shift its samples out of line with the
        // other zones.
        line->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    }
    if (hasMeanAboveZero(item)) {
        layoutFullForm();
    } else {
        layoutCompactForm();
    }
}

void HeartRateChart::configure(const HKWorkoutItem& item) {
    showTimesMeanAndGraph(item);
    graphView->configure(item);
    tipsStackView->setHidden(true);
    // The return at the end of this branch keeps the two layouts apart: otherwise zoneChart would
    // be pinned to all edges and also held at height 0 under the graph.
    if (!hasMeanAboveZero(item)) {
        chartContent->setHidden(true);
        layoutPanel(24);
        zoneChart->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
        layoutTimes();
        layoutLegend(true);
        return;
    }
    layoutPanel(230);
    layoutHeader();
    graphView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(headerContent->bottomAnchor());
        make.left().bottom().right().equalToSuperview();
    });
    // The graph already reaches the bottom, so the strip gets a height of 0 and takes no room;
    // this fill gives it no columns.
    zoneChart->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(graphView->bottomAnchor());
        make.left().right().equalToSuperview();
        make.height().equalTo(0);
    });
    layoutTimes();
    layoutLegend(true);
}

} // namespace ActivityWorkoutView::MainView
