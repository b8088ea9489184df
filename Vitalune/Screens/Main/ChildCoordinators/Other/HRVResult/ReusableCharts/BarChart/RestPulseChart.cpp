/*
 * Lays the bars of several pulse categories in one row and paints translucent bands beside them.
 * configure numbers the bars continuously across the models, builds a data set per model and keeps
 * a copy of the models. draw walks that copy in the same order to find the slot and colour of each
 * band, so both loops must go on counting alike.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/RestPulseChart.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIGraphics.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/AxisValueFormatters.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/ChartStyle.hpp"

UIColor RestPulseChartModel::color(RestPulseChartModelType type) {
    switch (type) {
    case RestPulseChartModelType::tachycardia: return {1.0, 0.427, 0.49, 1};
    case RestPulseChartModelType::normal: return {0.431, 0.706, 0.498, 1};
    case RestPulseChartModelType::bradycardia: return {0.957, 0.639, 0.208, 1};
    }
    // Reached only by a value outside the enumerators.
    return UIColor::blackColor();
}

RestPulseChart::RestPulseChart() {
    setupChart();
}

void RestPulseChart::setupChart() {
    setBackgroundColor(UIColor::whiteColor());
    dragEnabled = false;
    setScaleEnabled(false);
    pinchZoomEnabled = false;
    doubleTapToZoomEnabled = false;
    ChartStyle::plainBottomAxis(xAxis);
    leftAxis.enabled = false;
    rightAxis.enabled = false;
    leftAxis.drawGridLinesEnabled = false;
    legend.enabled = false;
    extraLeftOffset = 0;
    extraRightOffset = 0;
    minOffset = 0;
}

void RestPulseChart::configure(const std::vector<RestPulseChartModel>& models) {
    didOnce = false;
    model = models;
    std::vector<std::shared_ptr<BarChartDataSet>> sets;
    std::vector<int> labels;
    for (const auto& m : models) {
        // labels.size() is read before this model's keys are added, so it is the number of bars
        // already placed. A first model with keys 90 and 95 takes x 0 and 1, and the next one
        // starts at 2. Within a model the map gives ascending keys.
        sets.push_back(buildDataSet(m.xValuesToYValues, m.type, static_cast<int>(labels.size())));
        for (const auto& [key, share] : m.xValuesToYValues) labels.push_back(key);
    }
    auto formatter = Foundation::makeShared<RestPulseChartXAxisFormatter>();
    formatter->valuesToShow = labels;
    xAxis.valueFormatter = formatter;
    auto data = Foundation::makeShared<BarChartData>(sets);
    data->setDrawValues(false);
    data->barWidth = barWidth;
    fitBars = false;
    setData(data);
}

std::shared_ptr<BarChartDataSet> RestPulseChart::buildDataSet(const std::map<int, double>& values,
                                                              RestPulseChartModelType type,
                                                              int startIndex) const {
    ChartDataSet::Entries entries;
    int i = 0;
    for (const auto& [key, share] : values) {
        // A share of 0.3 becomes a solid 0.3 under a pale 0.7. Shares must lie between 0 and 1, or
        // the remainder turns negative.
        entries.push_back(Foundation::makeShared<BarChartDataEntry>(startIndex + i++,
                                                                    std::vector{share, 1 - share}));
    }
    auto set = Foundation::makeShared<BarChartDataSet>(std::move(entries), "");
    const auto colour = RestPulseChartModel::color(type);
    set->colors = {colour, colour.withAlphaComponent(0.25)};
    set->drawIconsEnabled = false;
    set->highlightColor = UIColor::clearColor();
    return set;
}

void RestPulseChart::draw(const CGRect& rect) {
    BarChartView::draw(rect);
    didOnce = true;
    const auto context = UIGraphicsGetCurrentContext();
    // There is no context outside a drawing pass, and no model before the first configure.
    if (!context || !model || model->empty()) return;
    std::size_t count = 0;
    for (const auto& m : *model) count += m.xValuesToYValues.size();
    // Models whose maps are all empty would otherwise lead to a division by zero below.
    if (count == 0) return;
    const auto size = bounds().size;
    const double w = size.width / static_cast<double>(count);
    const double y = extraTopOffset + topOffset;
    // What is left between the top offsets and the x labels: in a view 200 high with no extra top
    // offset and labels 12 high, the bands start at 13 and are 200 - 13 - 29 = 158 high.
    const double height = size.height - (extraTopOffset + topOffset) - (xAxis.labelHeight + bottomOffset);
    context->setLineWidth(0);
    std::size_t j = 0;
    for (const auto& m : *model) {
        context->setFillColor(RestPulseChartModel::color(m.type).withAlphaComponent(0.25).cgColor());
        for (std::size_t k = 0; k < m.xValuesToYValues.size(); ++k, ++j) {
            const double slot = w * static_cast<double>(j);
            // The bands cover 0.02 to 0.25 and 0.75 to 0.98 of the slot, leaving the middle half
            // to the bar, whose width is 0.5. With three bars in 300 points the first slot has
            // bands at 2 to 25 and 75 to 98, and the second starts at 100.
            context->fill({slot + w * 0.02, y, w * 0.23, height});
            context->fill({slot + w * 0.75, y, w * 0.23, height});
        }
    }
}
