#pragma once
// The heart-rate trend card: one point a period at the mean last heart rate of its measurements,
// each point carrying a summary measurement of that mean and the interpreter it was given, from
// two periods on. Made with make<TrendsHeartRateView>(); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+Trends+Cards.hpp"

namespace DashboardView::DetailView {

class TrendsHeartRateView : public TrendsCategoryView {
public:
    TrendsHeartRateView() : TrendsCategoryView(TrendHelpType::heartRate) {}

    [[nodiscard]] std::string className() const override { return "TrendsHeartRateView"; }
    [[nodiscard]] std::string icon() const override { return "Dashboard/Trends/ico_pulse_new"; }
    [[nodiscard]] std::string title() const override;
    void configure(const std::vector<TrendPeriodGroup>& groups,
                   const TrendInterpreter& interpreter) override;

    [[nodiscard]] static std::vector<TimelineChartItem>
    makeChartItems(const std::vector<TrendPeriodGroup>& groups,
                   const TrendInterpreter& interpreter);
    // A measurement made only for a chart point: a new id, now, the heart rate `bpm` as its last
    // rate and uniformity, everything else 0.
    [[nodiscard]] static HealthVariability summaryMeasurement(double bpm);
};

} // namespace DashboardView::DetailView
