/*
 * Turns timeline items into stacked bars on a 0 to 1 axis and answers taps on them. Construction
 * adds the subviews and runs the virtual setupChart, where a subclass puts its legend and stack
 * labels on top of the shared look. configure then indexes the items, builds one data set with the
 * subclass's colours and switches the single-measurement prompt. A tap comes back through the
 * chart delegate methods, and draw places the prompt again on each pass.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/CustomBarChartView.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/AxisValueFormatters.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/ChartItemLabels.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/ChartStyle.hpp"

CustomBarChartView::CustomBarChartView() = default;

// setupChart is virtual and runs here rather than in the constructor, where a call would stop at
// this class and miss the subclass's override. The subviews are added first because the
// constraints below tie the label to this view.
void CustomBarChartView::didConstruct() {
    BarChartView::didConstruct();
    addSubview(percentageLabel);
    addSubview(doNewMeasurementLaterView);
    setupChart();
    setupPercentageLabel();
    doNewMeasurementLaterView->setHidden(true);
    percentageLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalTo(leadingAnchor());
        make.bottom().equalTo(topAnchor()).offset(extraTopOffset + gridLineTopOffset);
    });
}

void CustomBarChartView::setupChart() {
    setBackgroundColor(UIColor::whiteColor());
    setDelegate(this);
    dragEnabled = false;
    setScaleEnabled(true);
    pinchZoomEnabled = false;
    doubleTapToZoomEnabled = false;
    ChartStyle::plainBottomAxis(xAxis);
    xAxis.labelFont = UIFont::make("SFCompactDisplay-Medium", 9).value_or(UIFont::systemFont(9));
    // The limits are read when setupChart runs; changing the two fields later has no effect until
    // it runs again.
    leftAxis.setAxisMinimum(yAxisMinimum);
    leftAxis.setAxisMaximum(yAxisMaximum);
    leftAxis.enabled = false;
    leftAxis.drawGridLinesEnabled = false;
    rightAxis.enabled = false;
    legend.enabled = false;
}

void CustomBarChartView::setupLegendLook() {
    extraBottomOffset = 16;
    legend.enabled = true;
    legend.orientation = Legend::Orientation::horizontal;
    legend.font = UIFont::make("SFProDisplay-Regular", 16).value_or(UIFont::systemFont(16));
    legend.textColor = ChartStyle::hex("#7C848A");
    legend.horizontalAlignment = Legend::HorizontalAlignment::center;
    legend.formSize = 14;
    legend.xEntrySpace = 16;
    legend.formToTextSpace = 8;
    legend.yOffset = 0;
}

void CustomBarChartView::setupPercentageLabel() {
    percentageLabel->setTextColor(UIColor::named("primary_medium_black").value_or(UIColor::blackColor()));
    percentageLabel->setFont(UIFont::make("SFProDisplay-Semibold", 20).value_or(UIFont::systemFont(20)));
    percentageLabel->setHidden(true);
}

void CustomBarChartView::configure(const std::vector<TimelineChartItem>& items) {
    const std::size_t n = items.size();
    indexedItems = ChartItemLabels::indexed(items);

    if (n == 1) {
        // The axis reaches five places past the single bar, so the bar stays at the left and the
        // prompt has the space beside it.
        xAxis.setAxisMaximum(indexedItems[0].index + 5);
        xAxis.drawGridLinesEnabled = true;
        xAxis.gridLineDashLengths = {2};
        xAxis.gridLineDashPhase = 2;
        doNewMeasurementLaterView->setHidden(false);
    } else {
        xAxis.resetCustomAxisMax();
        xAxis.drawGridLinesEnabled = false;
        doNewMeasurementLaterView->setHidden(true);
    }
    xAxis.valueFormatter = ChartItemLabels::formatter(items);

    auto data =
        Foundation::makeShared<BarChartData>(std::vector{buildDataSet(indexedItems, std::nullopt)});
    data->setDrawValues(false);
    // Bar width is a fraction of one x step, and steps get narrower as items are added; scaling by
    // the count keeps the drawn width about the same. Seven items give 0.33 * 7 / 7 = 0.33, two
    // give 0.33 * 2 / 7, about 0.09. A single item counts as six, matching its extended axis, and
    // so does an empty list.
    const int m = n >= 2 ? static_cast<int>(n) : defaultVisibleItemsCount;
    data->barWidth = barWidth * m / maxVisibleItemsCount;
    fitBars = true;
    setData(data);
}

std::shared_ptr<BarChartDataSet>
CustomBarChartView::buildDataSet(const std::vector<TimelineChartItem>& items,
                                 const std::optional<std::string>& label) const {
    ChartDataSet::Entries entries;
    for (const auto& item : items) {
        std::vector<double> segments;
        // Ready-made shares are taken as they are and should add up to 1 to fill the axis.
        if (item.values) {
            segments = *item.values;
        } else {
            // A lone value is a percentage and is split in two: 70 becomes {0.7, 0.3}. A missing
            // value counts as 0, which gives a bar made up entirely of the second segment.
            const double v = item.value.value_or(0);
            segments = {v / 100, 1 - v / 100};
        }
        entries.push_back(
            Foundation::makeShared<BarChartDataEntry>(item.index, std::move(segments)));
    }
    auto set = Foundation::makeShared<BarChartDataSet>(std::move(entries), label.value_or(""));
    set->stackLabels = stackLabels;
    set->colors = barColors();
    set->drawIconsEnabled = false;
    // A selected bar keeps its look; the tap shows through the label or the subject instead.
    set->highlightColor = UIColor::clearColor();
    return set;
}

void CustomBarChartView::chartValueSelected(BarLineChartViewBase&, const std::shared_ptr<ChartDataEntry>& entry,
                                            const Highlight& highlight) {
    const auto bar = std::dynamic_pointer_cast<BarChartDataEntry>(entry);
    // Entries without stacked values are ignored and leave the label as it was.
    if (!bar || !bar->yValues || bar->yValues->empty()) return;
    // Remaking replaces the constraints of the previous tap, which would otherwise conflict with
    // the new horizontal position.
    percentageLabel->remakeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalTo(leadingAnchor()).offset(highlight.xPx);
        make.bottom().equalTo(topAnchor()).offset(extraTopOffset + gridLineTopOffset);
    });
    if (bar->yValues->size() < 3) {
        // The front segment is the share shown: 0.7 reads "70%".
        percentageLabel->setText(std::to_string(roundedInt(bar->yValues->front() * 100)) + "%");
    } else {
        selectedIndexSubject.onNext(static_cast<int>(bar->x));
    }
    percentageLabel->setTextAlignment(highlight.xPx > bounds().size.width / 2 ? NSTextAlignment::right
                                                                              : NSTextAlignment::left);
    percentageLabel->setHidden(false);
}

void CustomBarChartView::chartValueNothingSelected(BarLineChartViewBase&) {
    percentageLabel->setHidden(true);
}

// The prompt is placed after the base class has drawn, from the offsets and legend height in force
// at that moment. With the subclasses' legend its lower edge ends 16 points plus the legend's
// height above the view's bottom.
void CustomBarChartView::draw(const CGRect& rect) {
    BarChartView::draw(rect);
    const double top = offsetTop() + extraTopOffset;
    const double bottom = (legend.enabled ? legend.neededHeight() : 0) + extraBottomOffset;
    doNewMeasurementLaterView->remakeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(topAnchor()).offset(top);
        make.left().equalTo(leftAnchor()).offset(83);
        make.right().equalTo(rightAnchor());
        make.bottom().equalTo(bottomAnchor()).offset(-bottom);
    });
}

// The order pairs with the stack labels: the first segment is rest, the second stress. An item
// with only a value of 70 therefore shows 70% rest.
std::vector<UIColor> BalanceChartView::barColors() const {
    return {ChartStyle::hex("#37B155"), ChartStyle::hex("#F25568")};
}

void BalanceChartView::setupChart() {
    // The base look has to come first, since it turns the legend off and setupLegendLook turns it
    // on again.
    CustomBarChartView::setupChart();
    setupLegendLook();
    stackLabels = {ChartStyle::localized("result_rest"), ChartStyle::localized("stress_title")};
}

std::vector<UIColor> SystemsInteractionChartView::barColors() const {
    return {ChartStyle::hex("#59339A"), ChartStyle::hex("#6DC6E4"), ChartStyle::hex("#F68189")};
}

void SystemsInteractionChartView::setupChart() {
    CustomBarChartView::setupChart();
    setupLegendLook();
    // Labels, colours and the items' values must share one order, VLF, HF, LF; changing one alone
    // would mislabel segments. Three segments also mean that a tap reports the index instead of
    // setting a percentage.
    stackLabels = {"VLF", "HF", "LF"};
}
