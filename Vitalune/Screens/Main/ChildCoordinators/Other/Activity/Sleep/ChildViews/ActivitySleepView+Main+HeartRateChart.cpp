/*
 * Fills the chart of a night with watch stages. The class supplies its own graph, strip, icons and
 * labels to the base chart through parts, and the two fill methods share the in-bed times and
 * stage lines. They differ in the mean, the graph and the form they lay out.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+HeartRateChart.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

namespace ActivitySleepView::MainView {

void HeartRateChart::GraphView::configure(const HKSleepHeartRate& item) {
    if (!item.heartRateRange) return;
    show(item.heartRateRange->hr, item.heartRateRange->axisMarks());
}

HeartRateChart::HeartRateChart() : graphView(make<GraphView>()), sleepChart(make<SleepChart>()) {}

ActivityHeartRateChart::Parts HeartRateChart::parts() const {
    return {graphView,       sleepChart,   sleepStartIconImageView, sleepEndIconImageView,
            sleepStartLabel, sleepEndLabel};
}

void HeartRateChart::setupViews() {
    ActivityHeartRateChart::setupViews();
    sleepStartIconImageView->setImage(UIImage::named("ActivitySleep/ico_sleep-start"));
    sleepEndIconImageView->setImage(UIImage::named("ActivitySleep/ico_sleep-end"));
    for (const auto& [hex, title] : {std::pair{"#FF8F5E", "Awake"}, std::pair{"#00C2FF", "REM"},
                                     std::pair{"#0085FF", "Light"}, std::pair{"#AF4AFF", "Deep"}}) {
        tipsStackView->addArrangedSubview(
            make<TipView>(UIColor::make(hex).value_or(UIColor::clearColor()), title));
    }
}

// Every line view covers the whole strip, so a stage's position comes from its points alone. Lines
// are added and never removed here; a second fill would draw over the first.
void HeartRateChart::addStageLines(const HKSleepHeartRate& sleep) {
    for (const auto& segment : sleep.stageChartSegments()) {
        const auto line = make<SleepChart::LineView>(segment.points, segment.color);
        sleepChart->addSubview(line);
        line->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    }
}

void HeartRateChart::configureDetailed(const HKSleepHeartRate& sleep) {
    // Qualified because the nested SleepChart hides the outer class of that name, which has this
    // function.
    MainView::SleepChart::showInBedTimes(sleep, *sleepStartLabel, *sleepEndLabel);
    pulseValuelabel->setText(sleep.heartRateRange ? meanText(sleep.heartRateRange->hr) : "");
    graphView->configure(sleep);
    addStageLines(sleep);
    if (sleep.heartRateRange) {
        layoutFullForm();
    } else {
        layoutCompactForm();
    }
}

// Picks the compact form even when the night has a heart-rate record.
void HeartRateChart::configure(const HKSleepHeartRate& sleep) {
    MainView::SleepChart::showInBedTimes(sleep, *sleepStartLabel, *sleepEndLabel);
    pulseValuelabel->setText("");
    addStageLines(sleep);
    layoutCompactForm();
}

} // namespace ActivitySleepView::MainView
