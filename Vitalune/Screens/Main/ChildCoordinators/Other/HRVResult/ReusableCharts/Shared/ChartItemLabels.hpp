#pragma once
// What the timeline charts share when they take items: copies numbered by position, and the x
// labels, one per item (the item's ready label, the empty text where it has none) when any item
// carries one, else the items' dates.

#include "Charts/AxisValueFormatter.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/TimelineChartItem.hpp"

#include <memory>
#include <vector>

namespace ChartItemLabels {
[[nodiscard]] std::vector<TimelineChartItem> indexed(const std::vector<TimelineChartItem>& items);
[[nodiscard]] std::shared_ptr<AxisValueFormatter> formatter(const std::vector<TimelineChartItem>& items);
} // namespace ChartItemLabels
