#pragma once
// The workout screen's first block, on a dark grey gradient: the workout's start and end, its
// duration and kilocalories, a sentence on its time in heart-rate zone 2 and its heart-rate chart.
// Configured once; main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/ActivitySummaryView.hpp"

#include <memory>
#include <string>

class HKWorkoutItem;

namespace ActivityWorkoutView::MainView {

class HeartRateChart;

// The zone-2 sentence of a zone time "h:mm": empty for "0:00", else the minutes without a
// leading "0:" or "0" ("You dedicated 1 minute…", "You dedicated 1:30 minutes…").
[[nodiscard]] std::string zoneTwoSentence(const std::string& zoneTime);

class View : public ActivitySummaryView {
public:
    explicit View(const std::shared_ptr<UIScrollView>& scrollView);
    [[nodiscard]] std::string className() const override { return "MainView"; }

    const std::shared_ptr<HeartRateChart> heartRateChart;

    void configure(const HKWorkoutItem& item);

protected:
    void setup() override;
};

} // namespace ActivityWorkoutView::MainView
