#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent+Graph.hpp"

#include "Charts/ChartData.hpp"
#include "Charts/ChartDataSet.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+PanelText.hpp"

#include <cmath>

namespace DashboardView {

using Graph = MeasurementBlackContentView::GraphView;

namespace {

// Rounded, then cut towards zero to a multiple of ten.
std::string tens(double value) { return std::to_string(roundedInt(value) / 10 * 10); }

} // namespace

Graph::ChartView::ChartView() : LineChartView(CGRect::zero()) {}

void Graph::ChartView::didConstruct() {
    LineChartView::didConstruct();
    setupChart();
}

void Graph::ChartView::setupChart() {
    rightAxis.enabled = false;
    leftAxis.enabled = false;
    legend.enabled = false;
    noDataText.clear();
    dragEnabled = false;
    setScaleEnabled(false);
    pinchZoomEnabled = false;
    doubleTapToZoomEnabled = false;
    highlightPerTapEnabled = false;
    xAxis.enabled = true;
    xAxis.labelPosition = XAxis::LabelPosition::bottom;
    xAxis.setGranularity(1);
    xAxis.drawAxisLineEnabled = false;
    xAxis.drawGridLinesEnabled = false;
    xAxis.drawLabelsEnabled = false;
    xAxis.xOffset = 0;
    minOffset = 0;
    rightAxis.enabled = false;
    leftAxis.setAxisMinimum(0);
    leftAxis.enabled = false;
}

void Graph::ChartView::configure(const std::vector<double>& values) {
    ChartDataSet::Entries entries;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A value that is not finite (the rate of an interval of 0) is left out; the others keep
        // their index.
        if (!std::isfinite(values[i])) continue;
        entries.push_back(std::make_shared<ChartDataEntry>(static_cast<double>(i), values[i]));
    }
    auto set = std::make_shared<LineChartDataSet>(std::move(entries), "");
    set->drawValuesEnabled = false;
    set->drawCirclesEnabled = false;
    set->drawCircleHoleEnabled = false;
    set->mode = LineChartDataSet::Mode::cubicBezier;
    set->lineWidth = 2;
    set->setColor(PanelText::namedColor("secondary_red"));
    set->highlightColor = UIColor::clearColor();
    const auto red = UIColor::systemRedColor();
    set->fill = LinearGradientFill{
        std::make_shared<CGGradient>(
            std::vector<CGColor>{red.withAlphaComponent(0.05).cgColor(), red.cgColor()},
            std::vector<CGFloat>{0, 1}),
        90};
    set->drawFilledEnabled = true;
    auto data = std::make_shared<LineChartData>(set);
    data->setDrawValues(false);
    data->setHighlightEnabled(false);
    setData(std::move(data));
}

Graph::GraphView() : AppSubView(CGRect::zero()), chartView(make<ChartView>()) {}

void Graph::setup() {
    AppSubView::setup();
    for (const auto& label : {maxHRLabel, avgHRLabel, minHRLabel}) {
        label->setTextColor(*UIColor::make("6C6C6C"));
        if (const auto font = UIFont::make("SFProDisplay-Regular", 14)) label->setFont(*font);
        addSubview(label);
    }
    chartGridImageView->setImage(UIImage::named("Dashboard/LastMeasurement/img_chart_grid"));
    addSubview(chartGridImageView);
    addSubview(chartView);
    setUserInteractionEnabled(false);
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(128); });
    maxHRLabel->makeConstraints([](ConstraintMaker& make) { make.top().left().equalToSuperview(); });
    avgHRLabel->makeConstraints([](ConstraintMaker& make) { make.left().centerY().equalToSuperview(); });
    minHRLabel->makeConstraints([](ConstraintMaker& make) { make.left().bottom().equalToSuperview(); });
    chartView->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(30);
        make.right().top().bottom().equalToSuperview();
    });
    chartGridImageView->makeConstraints([&](ConstraintMaker& make) {
        make.center().equalTo(chartView);
        make.size().equalTo(chartView);
    });
}

void Graph::configure(const HealthVariability& healthVariability) {
    const auto& bpm = healthVariability.bpm;
    std::vector<double> values;
    for (const double interval : bpm.rrBpmIntervals) values.push_back(60000 / interval);
    chartView->configure(values);
    const double upper = bpm.max + 20;
    const double lower = bpm.min - 20 >= 0 ? bpm.min - 20 : 0;
    for (auto* axis : {&chartView->leftAxis, &chartView->rightAxis}) {
        if (std::isfinite(upper)) axis->setAxisMaximum(upper);
        if (std::isfinite(lower)) axis->setAxisMinimum(lower);
    }
    chartView->notifyDataSetChanged();
    maxHRLabel->setText(tens(upper));
    avgHRLabel->setText(tens(bpm.mean));
    minHRLabel->setText(tens(lower));
}

} // namespace DashboardView
