#pragma once
// Chart entries: a point (x, y) of a line chart, a bar of a bar chart, or a stacked bar whose
// segments are `yValues` (its y is their sum). Entries are shared by reference between a data set
// and the selection reports.

#include <memory>
#include <numeric>
#include <optional>
#include <vector>

class ChartDataEntry {
public:
    ChartDataEntry(double x, double y) : x(x), y(y) {}
    virtual ~ChartDataEntry() = default;

    double x = 0;
    double y = 0;
};

class BarChartDataEntry : public ChartDataEntry {
public:
    BarChartDataEntry(double x, double y) : ChartDataEntry(x, y) {}
    BarChartDataEntry(double x, std::vector<double> yValues)
        : ChartDataEntry(x, std::accumulate(yValues.begin(), yValues.end(), 0.0)),
          yValues(std::move(yValues)) {}

    [[nodiscard]] bool isStacked() const { return yValues.has_value(); }

    std::optional<std::vector<double>> yValues;
};
