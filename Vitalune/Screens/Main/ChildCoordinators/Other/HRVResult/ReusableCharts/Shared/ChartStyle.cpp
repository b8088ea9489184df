#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/ChartStyle.hpp"

#include "Charts/BarLineChartViewBase.hpp"
#include "Foundation/Bundle.hpp"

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

} // namespace ChartStyle
