#pragma once
// The harmony trend card: one stacked bar a period of the mean shares of its measurements' very
// low, high and low frequency bands ("VLF", "HF", "LF"), from two periods on. A selected bar
// writes its period's mean harmony, rounded, with a percent sign into the chart's label; a
// selection outside the periods writes nothing. Made with make<TrendsHarmonyView>(); main queue
// only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+Trends+Cards.hpp"

#include "Rx/DisposeBag.hpp"

namespace DashboardView::DetailView {

class TrendsHarmonyView : public TrendsCategoryView {
public:
    TrendsHarmonyView() : TrendsCategoryView(TrendHelpType::harmony) {}

    [[nodiscard]] std::string className() const override { return "TrendsHarmonyView"; }
    [[nodiscard]] std::string icon() const override { return "HRVResult/HalfPie/ico_harmony_new"; }
    [[nodiscard]] std::string title() const override;
    [[nodiscard]] CGFloat graphHeight() const override { return 172; }
    void configure(const std::vector<TrendPeriodGroup>& groups, const TrendInterpreter&) override;

    [[nodiscard]] static std::vector<TimelineChartItem>
    makeChartItems(const std::vector<TrendPeriodGroup>& groups);
    // "<rounded mean harmony>%" of the period; NaN reads 0.
    [[nodiscard]] static std::string harmonyText(const TrendPeriodGroup& group);

private:
    std::vector<TrendPeriodGroup> groups_;
    // The selection of the chart shown; replaced with the chart.
    Rx::DisposeBag chartBag_;
};

} // namespace DashboardView::DetailView
