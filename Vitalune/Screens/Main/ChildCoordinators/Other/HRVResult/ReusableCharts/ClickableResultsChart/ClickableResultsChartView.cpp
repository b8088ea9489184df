/*
 * Plots measurements as coloured points on a curve and shows the tapped one's number in a marker.
 * configure indexes the items, chooses the normal or grey look, and hands the points to
 * buildDataSet, which stores values as hundredths. The delegate method turns a stored height back
 * into text for the marker set up at construction. With a single measurement the chart adds a
 * placeholder point, dashes the line and shows a prompt, which draw positions.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/ClickableResultsChart/ClickableResultsChartView.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/ChartItemLabels.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/ChartStyle.hpp"

using ChartStyle::axisLabelGrey;

ClickableResultsChartView::ClickableResultsChartView() = default;

void ClickableResultsChartView::didConstruct() {
    LineChartView::didConstruct();
    addSubview(doNewMeasurementLaterView);
    setupChart();
    doNewMeasurementLaterView->setHidden(true);
}

void ClickableResultsChartView::setupChart() {
    setBackgroundColor(UIColor::clearColor());
    setDelegate(this);
    dragEnabled = false;
    setScaleEnabled(true);
    pinchZoomEnabled = false;
    doubleTapToZoomEnabled = false;
    extraTopOffset = 28;
    extraLeftOffset = extraOffset;
    extraRightOffset = extraOffset;
    rightAxis.enabled = false;
    // Only the lower end is fixed, because a bpm value of 150 is plotted at 1.5 and would not fit
    // an axis ending at 1.
    leftAxis.setAxisMinimum(0);
    leftAxis.enabled = false;
    leftAxis.drawGridLinesEnabled = false;
    xAxis.labelPosition = XAxis::LabelPosition::bottom;
    xAxis.drawGridLinesEnabled = true;
    xAxis.gridLineDashLengths = {2};
    xAxis.gridLineDashPhase = 2;
    xAxis.drawAxisLineEnabled = false;
    xAxis.labelTextColor = axisLabelGrey();
    xAxis.labelFont = UIFont::make("SFCompactDisplay-Medium", 9).value_or(UIFont::systemFont(9));
    legend.enabled = false;
    labelMarker->chartView = this;
    setMarker(labelMarker);
}

void ClickableResultsChartView::configure(const std::vector<TimelineChartItem>& items) {
    const std::size_t n = items.size();
    std::vector<UIColor> colors;
    // Colours are collected in item order, one per point, because the data set matches them to its
    // entries by position.
    for (const auto& item : items) colors.push_back(item.resolvedPointColor());
    indexedItems = ChartItemLabels::indexed(items);

    // The first item alone decides the look: if it has a font, the whole chart turns grey.
    const bool grey = n > 0 && items[0].font.has_value();
    xAxis.labelTextColor = grey ? UIColor::named("secondary_light_gray").value_or(axisLabelGrey()) : axisLabelGrey();
    // A fresh XAxis supplies the default grid colour, so a chart that was grey returns to normal
    // when configured again.
    xAxis.gridColor = grey ? UIColor::make("DFE9EE", 1).value_or(XAxis().gridColor) : XAxis().gridColor;
    if (n == 1) {
        xAxis.setAxisMaximum(indexedItems[0].index + 5);
        doNewMeasurementLaterView->setHidden(false);
    } else {
        xAxis.resetCustomAxisMax();
        doNewMeasurementLaterView->setHidden(true);
    }
    xAxis.valueFormatter = ChartItemLabels::formatter(items);

    auto data = Foundation::makeShared<LineChartData>(
        buildDataSet(indexedItems, std::move(colors), std::nullopt));
    data->setDrawValues(false);
    // Forced labels are spread evenly from one axis end to the other, so with two or more items
    // their number must equal the number of points for each label to sit under its own.
    xAxis.setLabelCount(n >= 2 ? static_cast<int>(n) : defaultVisibleItemsCount, true);
    setData(data);
}

std::shared_ptr<LineChartDataSet>
ClickableResultsChartView::buildDataSet(const std::vector<TimelineChartItem>& items, std::vector<UIColor> colors,
                                        const std::optional<std::string>& label) {
    ChartDataSet::Entries entries;
    for (const auto& item : items) {
        // 72 is plotted at 0.72; a missing value lies on the baseline.
        entries.push_back(
            Foundation::makeShared<ChartDataEntry>(item.index, item.value.value_or(0) * 0.01));
    }
    if (items.size() == 1) {
        // The placeholder gives the single point something to be joined to, one step to the right.
        // Its colour is appended with it to keep colours and entries equal in number.
        entries.push_back(Foundation::makeShared<ChartDataEntry>(items[0].index + 1, 0.67));
        colors.push_back(placeholderColor());
    }
    auto set = Foundation::makeShared<LineChartDataSet>(std::move(entries), label.value_or(""));
    const bool grey = !items.empty() && items[0].font.has_value();
    set->setColor(grey ? UIColor::make("EDF1F3", 1).value_or(UIColor::blackColor())
                       : UIColor::blackColor().withAlphaComponent(0.2));
    set->drawValuesEnabled = false;
    set->drawCirclesEnabled = true;
    set->circleRadius = 7;
    set->drawCircleHoleEnabled = false;
    set->circleColors = std::move(colors);
    set->drawIconsEnabled = false;
    set->drawVerticalHighlightIndicatorEnabled = false;
    set->drawHorizontalHighlightIndicatorEnabled = false;
    set->highlightColor = UIColor::named("primary_medium_black").value_or(UIColor::blackColor());
    set->mode = LineChartDataSet::Mode::horizontalBezier;
    set->lineWidth = 2;
    set->drawFilledEnabled = true;
    // Read from the chart at drawing time; 0 once the chart is gone.
    set->fillLine = [chart = weak_from_this()] {
        const auto c = std::static_pointer_cast<ClickableResultsChartView>(chart.lock());
        return c ? c->leftAxis.axisMaximum() : 0.0;
    };
    set->fillColor = UIColor::clearColor();
    set->fillAlpha = 1;
    if (items.size() == 1) {
        set->lineDashLengths = {3};
        set->lineDashPhase = 3;
    }
    return set;
}

// Undoes the scaling by hundredths: 0.72 becomes "72%", or "72" when the first item's type is bpm,
// which decides for the whole chart. Rounding absorbs the floating-point error of the two
// multiplications.
void ClickableResultsChartView::chartValueSelected(BarLineChartViewBase&, const std::shared_ptr<ChartDataEntry>& entry,
                                                   const Highlight&) {
    const bool isBpm = !indexedItems.empty() && indexedItems[0].type == HealthMonitor::InterpretationType::bpm;
    labelMarker->labelText = std::to_string(roundedInt(entry->y * 100)) + (isBpm ? "" : "%");
}

void ClickableResultsChartView::draw(const CGRect& rect) {
    LineChartView::draw(rect);
    const double bottom = (legend.enabled ? legend.neededHeight() : 0) + extraBottomOffset;
    // Remade on each pass, since the legend's height and the offsets can change between drawings
    // and added constraints would pile up.
    doNewMeasurementLaterView->remakeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(topAnchor()).offset(extraTopOffset);
        make.left().equalTo(leftAnchor()).offset(117);
        make.right().equalTo(rightAnchor());
        make.bottom().equalTo(bottomAnchor()).offset(-bottom);
    });
}
