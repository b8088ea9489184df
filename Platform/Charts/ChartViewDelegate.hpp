#pragma once
// What a chart tells its delegate about selection: a value selected by a tap (or by a highlight
// asked with a delegate call), and nothing selected any more.

#include "Charts/ChartDataEntry.hpp"
#include "Charts/Highlight.hpp"

#include <memory>

class BarLineChartViewBase;

class ChartViewDelegate {
public:
    virtual ~ChartViewDelegate() = default;
    virtual void chartValueSelected(BarLineChartViewBase& chartView,
                                    const std::shared_ptr<ChartDataEntry>& entry,
                                    const Highlight& highlight) {
        (void)chartView, (void)entry, (void)highlight;
    }
    virtual void chartValueNothingSelected(BarLineChartViewBase& chartView) { (void)chartView; }
};
