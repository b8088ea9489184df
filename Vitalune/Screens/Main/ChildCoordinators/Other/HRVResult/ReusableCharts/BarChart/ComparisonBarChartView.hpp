#pragma once
// A distribution: one grey bar per group, keyed below; one bar can be marked dark with a thin line
// from the chart's top down to it. Read-only: a tap selects nothing. Main queue only.

#include "Charts/BarLineChartViewBase.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/BarSolidLineMarkerView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ComparisonBarChartView : public BarChartView {
public:
    ComparisonBarChartView();
    [[nodiscard]] std::string className() const override { return "ComparisonBarChartView"; }

    void setupChart();
    void configure(const std::vector<std::pair<int, int>>& distribution, std::optional<int> highlightedIndex);
    // Shows the legend with exactly these (label, colour) entries.
    void configure(const std::vector<std::pair<std::string, UIColor>>& legendEntries);
};
