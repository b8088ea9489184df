#pragma once
// Groups of three bars (stress, tension, energy, 0 to 100) per measurement, with a legend of the
// three names, a dashed percentage grid and a two-line time-and-date label under each group.
// Read-only: a tap selects nothing. Main queue only.

#include "Charts/BarLineChartViewBase.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/TimelineChartItem.hpp"

#include <vector>

class TrendsBarChartView : public BarChartView {
public:
    TrendsBarChartView();
    [[nodiscard]] std::string className() const override { return "TrendsBarChartView"; }

    void setupChart();
    // Replaces the data: group k is item k (an item with fewer than three values gets empty bars).
    void drawChart(const std::vector<TimelineChartItem>& items);

    // The left axis's texts: "%" at 0, the axis's default numbers elsewhere.
    class PercentAxisFormatter : public AxisValueFormatter {
    public:
        [[nodiscard]] std::string stringForValue(double value, const AxisBase* axis) const override;
    };
};
