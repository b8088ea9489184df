#pragma once
// The bar chart's marker: a 1-point line centred on the selected bar, from the chart's top edge
// down to the bar's top.

#include "Charts/MarkerView.hpp"

class BarSolidLineMarkerView : public MarkerView {
public:
    BarSolidLineMarkerView();
    [[nodiscard]] std::string className() const override { return "BarSolidLineMarkerView"; }

    void refreshContent(const ChartDataEntry& entry, const Highlight& highlight) override;
};
