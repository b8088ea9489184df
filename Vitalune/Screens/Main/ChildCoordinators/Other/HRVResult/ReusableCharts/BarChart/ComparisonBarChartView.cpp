/*
 * Draws a distribution as evenly spaced bars: a pair's place in the vector becomes its x position
 * and its first number the text below, so keys far apart still sit side by side. The constructor
 * applies the look before any data exists. After that the two configure overloads work
 * independently, one replacing the bars and the optional mark, the other the legend, which stays
 * hidden until then.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/ComparisonBarChartView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/ChartStyle.hpp"

ComparisonBarChartView::ComparisonBarChartView() {
    setupChart();
}

void ComparisonBarChartView::setupChart() {
    setBackgroundColor(UIColor::whiteColor());
    ChartStyle::makeReadOnly(*this);
    minOffset = 0;
    xAxis.labelPosition = XAxis::LabelPosition::bottom;
    // Bars sit on whole x positions, so a finer label step would fall between them.
    xAxis.setGranularity(1);
    xAxis.setLabelCount(15);
    xAxis.labelFont = ChartStyle::font("SFProDisplay-Regular", 11);
    xAxis.labelTextColor = ChartStyle::named("primary_medium_gray");
    xAxis.drawAxisLineEnabled = false;
    xAxis.drawGridLinesEnabled = false;
    xAxis.xOffset = 0;
    rightAxis.enabled = false;
    leftAxis.setAxisMinimum(0);
    leftAxis.enabled = false;
    legend.enabled = false;
    legend.orientation = Legend::Orientation::horizontal;
    legend.xEntrySpace = 16;
    legend.font = ChartStyle::font("SFProDisplay-Regular", 12);
    legend.textColor = ChartStyle::named("primary_gray");
    legend.horizontalAlignment = Legend::HorizontalAlignment::center;
    legend.form = Legend::Form::circle;
    legend.formSize = 7;
    legend.formToTextSpace = 6.5;
    legend.yOffset = 0;
    auto line = Foundation::makeShared<BarSolidLineMarkerView>();
    line->chartView = this;
    setMarker(line);
}

// With {40, 3} and {50, 7} the bars stand at x 0 and 1, 3 and 7 high, over the labels 40 and 50.
// highlightedIndex counts these positions, not the keys: 1 marks the bar labelled 50.
void ComparisonBarChartView::configure(const std::vector<std::pair<int, int>>& distribution,
                                       std::optional<int> highlightedIndex) {
    ChartDataSet::Entries entries;
    std::vector<std::string> keys;
    for (std::size_t j = 0; j < distribution.size(); ++j) {
        entries.push_back(Foundation::makeShared<BarChartDataEntry>(static_cast<double>(j),
                                                                    distribution[j].second));
        keys.push_back(std::to_string(distribution[j].first));
    }
    auto set = Foundation::makeShared<BarChartDataSet>(std::move(entries), "");
    set->setColor(ChartStyle::named("secondary_light_gray"));
    set->highlightColor = ChartStyle::named("primary_medium_black");
    // Full opacity lets the dark highlight cover the grey bar instead of tinting it.
    set->highlightAlpha = 1;
    set->highlightLineWidth = 2;
    auto data = Foundation::makeShared<BarChartData>(std::vector{set});
    data->setHighlightEnabled(true);
    data->setDrawValues(false);
    xAxis.valueFormatter = Foundation::makeShared<IndexAxisValueFormatter>(std::move(keys));
    setData(data);
    // Follows setData because the index refers to the bars just set.
    if (highlightedIndex) highlightValue(*highlightedIndex, 0, 0, false);
}

void ComparisonBarChartView::configure(const std::vector<std::pair<std::string, UIColor>>& legendEntries) {
    std::vector<LegendEntry> entries;
    for (const auto& [label, colour] : legendEntries) entries.push_back({label, colour});
    legend.setCustom(std::move(entries));
    legend.enabled = true;
    // The legend changed without new data, so the chart must be told to lay itself out again.
    notifyDataSetChanged();
}
