#pragma once
// The stress trend card: one point a period at the mean stress of its measurements, from two
// periods on. Made with make<TrendsStressView>(); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+Trends+Cards.hpp"

namespace DashboardView::DetailView {

class TrendsStressView : public TrendsCategoryView {
public:
    TrendsStressView() : TrendsCategoryView(TrendHelpType::stress) {}

    [[nodiscard]] std::string className() const override { return "TrendsStressView"; }
    [[nodiscard]] std::string icon() const override { return "HRVResult/Tile/ico_stress_new"; }
    [[nodiscard]] std::string title() const override;
    void configure(const std::vector<TrendPeriodGroup>& groups, const TrendInterpreter&) override;

    [[nodiscard]] static std::vector<TimelineChartItem>
    makeChartItems(const std::vector<TrendPeriodGroup>& groups);
};

} // namespace DashboardView::DetailView
