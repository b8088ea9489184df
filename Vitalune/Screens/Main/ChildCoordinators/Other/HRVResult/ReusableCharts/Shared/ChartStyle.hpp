#pragma once
// The app's resources as the chart views use them: texts of the string table, named and
// hexadecimal colours (black when missing) and resource fonts (the system font of the same size
// when missing).

#include "UIKit/UIColor.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "UIKit/UIFont.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BarChartView;
class LineChartData;
class LineChartView;
class XAxis;

namespace ChartStyle {
using ::localized;
[[nodiscard]] UIColor named(std::string_view name);
[[nodiscard]] UIColor hex(std::string_view text);
[[nodiscard]] UIFont font(std::string_view name, CGFloat size);
// The grey of the timelines' x labels.
[[nodiscard]] UIColor axisLabelGrey();
// Labels below the plot in that grey, one per unit at most, without axis line or grid.
void plainBottomAxis(XAxis& axis);
// Selection by tap, dragging, scaling, zooming and whole-bar selection off.
void makeReadOnly(BarChartView& chart);
// A line chart that only draws: no value axes, legend, touches or zoom, no room around the plot,
// a hidden x axis at the bottom with granularity 1, and the left axis from 0.
void plainLineChart(LineChartView& chart);
// One cubic line of `width` in `color` through (index, value) for every finite value (the others
// are left out and keep no place), without values, circles or selection, over a fill whose
// gradient runs from `fillBottom` at the plot's bottom to `fillTop` at its top.
[[nodiscard]] std::shared_ptr<LineChartData> smoothLineData(const std::vector<double>& values,
                                                            const UIColor& color, double width,
                                                            const UIColor& fillBottom,
                                                            const UIColor& fillTop);
} // namespace ChartStyle
