#pragma once
// The app's resources as the chart views use them: texts of the string table, named and
// hexadecimal colours (black when missing) and resource fonts (the system font of the same size
// when missing).

#include "UIKit/UIColor.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "UIKit/UIFont.hpp"

#include <string>
#include <string_view>

class BarChartView;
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
} // namespace ChartStyle
