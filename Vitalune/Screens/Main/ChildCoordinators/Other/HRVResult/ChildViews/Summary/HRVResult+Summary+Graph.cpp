/*
 * Turns a measurement's beat intervals into a rate curve and fits the value axis and the side
 * labels to it. Everything passes through configure, which converts the intervals, hands them to
 * the chart, then derives one scale from the measurement's min, max and mean for both axes and
 * labels.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+Graph.hpp"

#include "Charts/ChartData.hpp"
#include "Charts/ChartDataEntry.hpp"
#include "Charts/ChartDataSet.hpp"
#include "CoreGraphics/CGGradient.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/ChartStyle.hpp"

#include <cmath>

namespace HRVResult {

using Graph = SummaryView::GraphView;

// The integer division drops the last digit after rounding: 72.6 becomes 73 and then 70, while
// 69.6 becomes 70 and stays there.
std::int64_t Graph::tens(double value) {
    return roundedInt(value) / 10 * 10;
}

// Pads the range by 20 bpm on each side and cuts the outer labels from the padded bounds: min 58,
// max 95 and mean 72.6 give an axis of 38 to 115 and labels 110, 70 and 30. The middle label comes
// from the mean, not from the middle of the axis.
Graph::Scale Graph::scale(const HMHealthVariability::Bpm& bpm) {
    Scale s;
    s.upper = bpm.max + 20;
    const double lower = bpm.min - 20;
    // A rate cannot go below zero, so min 15 gives -5 and then 0. A NaN fails the comparison and
    // becomes 0 too.
    s.lower = lower >= 0 ? lower : 0;
    s.maxLabel = tens(s.upper);
    s.avgLabel = tens(bpm.mean);
    s.minLabel = tens(s.lower);
    return s;
}

Graph::GraphView() : chartView(make<ChartView>()) {
    for (const auto& label : {maxHRLabel, avgHRLabel, minHRLabel}) {
        label->setTextColor(hexColor("6C6C6C"));
        label->setFont(font("SFProDisplay-Regular", 14));
    }
    chartGridImageView->setImage(UIImage::named("HRVResult/Summary/img_chart_grid"));
}

void Graph::setupViews() {
    addSubview(maxHRLabel);
    addSubview(avgHRLabel);
    addSubview(minHRLabel);
    addSubview(chartGridImageView);
    addSubview(chartView);
}

void Graph::setup() {
    AppSubView::setup();
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(128); });
    maxHRLabel->makeConstraints([](ConstraintMaker& make) { make.top().left().equalToSuperview(); });
    avgHRLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerY().left().equalToSuperview();
    });
    minHRLabel->makeConstraints([](ConstraintMaker& make) {
        make.bottom().left().equalToSuperview();
    });
    chartView->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(30);
        make.top().bottom().right().equalToSuperview();
    });
    chartGridImageView->makeConstraints([&](ConstraintMaker& make) {
        make.center().equalTo(chartView);
        make.size().equalTo(chartView);
    });
}

void Graph::configure(const HealthVariability& healthVariability) {
    const auto& bpm = healthVariability.bpm;
    std::vector<double> rates;
    rates.reserve(bpm.rrBpmIntervals.size());
    // Intervals are in milliseconds, so 800 gives 75 bpm.
    for (const double interval : bpm.rrBpmIntervals) rates.push_back(60000 / interval);
    chartView->configure(rates);
    const auto s = scale(bpm);
    for (auto* axis : {&chartView->leftAxis, &chartView->rightAxis}) {
        if (std::isfinite(s.upper)) axis->setAxisMaximum(s.upper);
        if (std::isfinite(s.lower)) axis->setAxisMinimum(s.lower);
    }
    // The axis bounds change after the data was set, so the chart has to recompute its layout from
    // them here.
    chartView->notifyDataSetChanged();
    maxHRLabel->setText(std::to_string(s.maxLabel));
    avgHRLabel->setText(std::to_string(s.avgLabel));
    minHRLabel->setText(std::to_string(s.minLabel));
}

Graph::ChartView::ChartView() : lineColor(hexColor("#EA1D42")) {
    setupChart();
}

void Graph::ChartView::setupChart() { ChartStyle::plainLineChart(*this); }

// Reads lineColor now, so a new colour shows only after the next call. The fill stays system red
// whatever the line colour is.
void Graph::ChartView::configure(const std::vector<double>& values) {
    const UIColor red = UIColor::systemRedColor();
    setData(ChartStyle::smoothLineData(values, lineColor, 2, red.withAlphaComponent(0.05), red));
}

} // namespace HRVResult
