#pragma once
// The chart of a night with watch stages, in its compact form: the night's four stages as a strip
// across the width, the in-bed start and end times under it and a four-entry legend 20 pt below
// the times. Filled once with configure(_:); the dashboard makes a new chart for every night. Main
// queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+SleepChart.hpp"

namespace ActivitySleepView::MainView {

class HeartRateChart : public SleepChart {
public:
    HeartRateChart();
    [[nodiscard]] std::string className() const override { return "HeartRateChart"; }

    // The in-bed times and one strip line per stage segment (awake, REM, light, deep, later ones
    // on top).
    void configure(const HKSleepHeartRate& sleep);

protected:
    void setupViews() override;
    void layoutLegend() override;
};

} // namespace ActivitySleepView::MainView
