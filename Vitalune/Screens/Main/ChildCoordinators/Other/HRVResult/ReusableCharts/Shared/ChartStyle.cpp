/*
 * Holds the look that the charts share. The resource lookups replace a missing colour or font with
 * a fallback, so callers get a usable value without checking. The axis and chart functions change
 * the object they are given, while the line builder returns new data that the caller still has to
 * hand to a chart.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/ChartStyle.hpp"

#include "Charts/BarLineChartViewBase.hpp"
#include "CoreGraphics/CGGradient.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Shared.hpp"

#include <cmath>

namespace ChartStyle {

UIColor named(std::string_view name) {
    return UIColor::named(name).value_or(UIColor::blackColor());
}

UIColor hex(std::string_view text) {
    return UIColor::make(text, 1).value_or(UIColor::blackColor());
}

UIFont font(std::string_view name, CGFloat size) {
    return UIFont::make(name, size).value_or(UIFont::systemFont(size));
}

UIColor axisLabelGrey() {
    return {0.592, 0.592, 0.592, 1};
}

void plainBottomAxis(XAxis& axis) {
    axis.labelPosition = XAxis::LabelPosition::bottom;
    axis.drawAxisLineEnabled = false;
    axis.drawGridLinesEnabled = false;
    axis.labelTextColor = axisLabelGrey();
    // The axis formatters drop fractions, so a step below 1 could repeat a label: 2 and 2.5 both
    // read position 2.
    axis.setGranularity(1);
}

void makeReadOnly(BarChartView& chart) {
    chart.highlightPerTapEnabled = false;
    chart.dragEnabled = false;
    chart.scaleXEnabled = false;
    chart.scaleYEnabled = false;
    chart.pinchZoomEnabled = false;
    chart.doubleTapToZoomEnabled = false;
    chart.highlightFullBarEnabled = false;
}

void plainLineChart(LineChartView& chart) {
    chart.leftAxis.enabled = false;
    chart.rightAxis.enabled = false;
    chart.legend.enabled = false;
    chart.noDataText = "";
    chart.dragEnabled = false;
    chart.setScaleEnabled(false);
    chart.pinchZoomEnabled = false;
    chart.doubleTapToZoomEnabled = false;
    chart.highlightPerTapEnabled = false;
    chart.xAxis.enabled = true;
    chart.xAxis.labelPosition = XAxis::LabelPosition::bottom;
    chart.xAxis.setGranularity(1.0);
    chart.xAxis.drawAxisLineEnabled = false;
    chart.xAxis.drawGridLinesEnabled = false;
    chart.xAxis.drawLabelsEnabled = false;
    chart.xAxis.xOffset = 0;
    chart.minOffset = 0;
    // Disabling the left axis hides it, but its range still scales the curve. With the minimum
    // fixed at 0, values from 60 to 80 keep their height above zero instead of being stretched
    // over the whole plot.
    chart.leftAxis.setAxisMinimum(0);
}

std::shared_ptr<LineChartData> smoothLineData(const std::vector<double>& values,
                                              const UIColor& color, double width,
                                              const UIColor& fillBottom, const UIColor& fillTop) {
    ChartDataSet::Entries entries;
    entries.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A skipped value leaves its x unused: {50, NaN, 70} gives points at x 0 and 2, and the
        // curve joins them directly. A list without finite values still returns data, holding a
        // set with no entries.
        if (!std::isfinite(values[i])) continue;
        entries.push_back(
            Foundation::makeShared<ChartDataEntry>(static_cast<double>(i), values[i]));
    }
    auto set = Foundation::makeShared<LineChartDataSet>(std::move(entries), "");
    set->drawValuesEnabled = false;
    set->drawCirclesEnabled = false;
    set->drawCircleHoleEnabled = false;
    set->mode = LineChartDataSet::Mode::cubicBezier;
    set->lineWidth = width;
    set->setColor(color);
    set->highlightColor = UIColor::clearColor();
    // The colours pair with the stops by order, 0.0 with `fillBottom` and 1.0 with `fillTop`;
    // swapping either list alone turns the gradient over.
    set->fill =
        LinearGradientFill{Foundation::makeShared<CGGradient>(
                               std::vector<CGColor>{fillBottom.cgColor(), fillTop.cgColor()},
                               std::vector<CGFloat>{0.0, 1.0}),
                           90};
    set->drawFilledEnabled = true;
    auto data = Foundation::makeShared<LineChartData>(set);
    data->setHighlightEnabled(false);
    data->setDrawValues(false);
    return data;
}

} // namespace ChartStyle
