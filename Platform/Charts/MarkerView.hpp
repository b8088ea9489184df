#pragma once
// A marker: a view the chart shows at its selected point. Before each showing the chart asks it to
// refresh with the selected entry and the selection record, then places its origin on the
// selected point moved by `offset` and draws it, with its subviews, above the chart. Hidden while
// nothing is selected. It does not take touches.

#include "Charts/ChartDataEntry.hpp"
#include "Charts/Highlight.hpp"
#include "UIKit/UIView.hpp"

class BarLineChartViewBase;

class MarkerView : public UIView {
public:
    MarkerView();
    [[nodiscard]] std::string className() const override { return "MarkerView"; }

    // The chart it is drawn on; not owned (the chart clears it when it goes).
    BarLineChartViewBase* chartView = nullptr;
    CGPoint offset{0, 0};

    virtual void refreshContent(const ChartDataEntry& entry, const Highlight& highlight) {
        (void)entry, (void)highlight;
    }
};
