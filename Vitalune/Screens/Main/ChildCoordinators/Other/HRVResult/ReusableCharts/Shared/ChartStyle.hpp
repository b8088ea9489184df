#pragma once
// The app's resources as the chart views use them: texts of the string table, named and
// hexadecimal colours (black when missing) and resource fonts (the system font of the same size
// when missing).

#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

#include <string>
#include <string_view>

class BarChartView;

namespace ChartStyle {
[[nodiscard]] std::string localized(std::string_view key);
[[nodiscard]] UIColor named(std::string_view name);
[[nodiscard]] UIColor hex(std::string_view text);
[[nodiscard]] UIFont font(std::string_view name, CGFloat size);
// Selection by tap, dragging, scaling, zooming and whole-bar selection off.
void makeReadOnly(BarChartView& chart);
} // namespace ChartStyle
