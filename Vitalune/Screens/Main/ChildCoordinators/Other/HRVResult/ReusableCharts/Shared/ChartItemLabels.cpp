/*
 * Prepares timeline items for a chart: one function numbers copies of them, the other picks the
 * formatter for their x labels. Both go by list position, so they must be given the items in the
 * same order for labels and points to match.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/ChartItemLabels.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/AxisValueFormatters.hpp"

#include <algorithm>

namespace ChartItemLabels {

std::vector<TimelineChartItem> indexed(const std::vector<TimelineChartItem>& items) {
    std::vector<TimelineChartItem> copies = items;
    for (std::size_t i = 0; i < copies.size(); ++i) copies[i].index = static_cast<int>(i);
    return copies;
}

std::shared_ptr<AxisValueFormatter> formatter(const std::vector<TimelineChartItem>& items) {
    const bool anyLabel = std::any_of(items.begin(), items.end(),
                                      [](const auto& item) { return item.chartLabel.has_value(); });
    if (anyLabel) {
        std::vector<std::string> labels;
        // An item without a label still adds an entry; leaving it out would shift every later
        // label by one position.
        for (const auto& item : items) labels.push_back(item.chartLabel.value_or(""));
        return Foundation::makeShared<LabelAxisValueFormatter>(std::move(labels));
    }
    auto dates = Foundation::makeShared<TimelineChartXAxisFormatter>();
    dates->dates = std::vector<Foundation::Date>{};
    for (const auto& item : items) dates->dates->push_back(item.date);
    // An empty list also ends here, with no dates and the flag off.
    dates->isOneValueChart = items.size() == 1;
    return dates;
}

} // namespace ChartItemLabels
