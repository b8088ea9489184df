// The regular page's graph section: the pulse-rhythm histogram, the result points, the balance
// bars and the harmony bars with the selected bar's harmony.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Regular/HRVResult+DetailView+Regular.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Regular/HRVResult+DetailView+Regular+PulseRhythm.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+IndexTiles.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/CustomBarChartView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/RestPulseChart.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/ClickableResultsChart/ClickableResultsChartView.hpp"

#include <cmath>

namespace HRVResult {

using HealthMonitor::InterpretationType;

namespace {

// Fills what both kinds of chart item share; the caller adds `value` for a point or `values` for a
// harmony bar.
TimelineChartItem chartItem(const HealthVariability& measurement, InterpretationType type) {
    TimelineChartItem point;
    point.item = measurement;
    point.type = type;
    point.date = measurement.date;
    point.index = 0;
    return point;
}

// Used by the balance and harmony charts, which keep a fixed height of 160 inside the taller 183
// graph area.
void placeCentred(const std::shared_ptr<UIView>& chart) {
    chart->makeConstraints([](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.width().equalToSuperview();
        make.height().equalTo(160);
    });
}

} // namespace

// Draws the shown measurement alone; earlier ones play no part in this histogram.
void DetailView::RegularView::configurePulseGraph() {
    const auto chart = make<RestPulseChart>();
    graphView->addSubview(chart);
    chart->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    chart->configure(pulseRhythmModels(item.bpm.rrIntervals, profile));
    chart->setUserInteractionEnabled(false);
}

// For hrv the plotted value is the percentage read out of the interpretation text, not the score
// that `regularValue` returns. Text without a percentage becomes NAN, and a value that is not
// finite gives no point, so that measurement is left out of the chart.
std::optional<TimelineChartItem>
DetailView::RegularView::timelineItem(const HealthVariability& measurement) const {
    const double value = type == InterpretationType::hrv
                             ? HrvTileView::percentage(interpreter(type, measurement).interpretation)
                                   .value_or(NAN)
                             : regularValue(type, measurement);
    if (!std::isfinite(value)) return std::nullopt;
    auto point = chartItem(measurement, type);
    point.value = value;
    return point;
}

// Turns percentages into fractions, 25 becoming 0.25, in the order vlf, hf, lf. One share that is
// not finite drops the whole bar, as the remaining two would not show the full split.
std::optional<TimelineChartItem>
DetailView::RegularView::harmonyItem(const HealthVariability& measurement) const {
    const auto& relative = measurement.spectral.frequency.relative;
    const std::vector<double> shares{relative.vlfPercent * 0.01, relative.hfPercent * 0.01,
                                     relative.lfPercent * 0.01};
    for (const double share : shares)
        if (!std::isfinite(share)) return std::nullopt;
    auto bar = chartItem(measurement, type);
    bar.values = shares;
    return bar;
}

// The items are rebuilt from scratch, earlier measurements first and the shown one last. If none
// has a usable value, the graph area stays without a chart.
void DetailView::RegularView::configureTimelineGraph(RegularLook::Graph graph) {
    graphItems.clear();
    for (const auto& measurement : measurementList())
        if (auto point = timelineItem(measurement)) graphItems.push_back(std::move(*point));
    if (graphItems.empty()) return;
    if (graph == RegularLook::Graph::balanceBars) {
        const auto chart = make<BalanceChartView>();
        graphView->addSubview(chart);
        placeCentred(chart);
        chart->configure(graphItems);
        return;
    }
    const auto chart = make<ClickableResultsChartView>();
    graphView->addSubview(chart);
    chart->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    chart->configure(graphItems);
}

// Keeps two lists in step: a measurement is stored only when its bar is, so the chart's index also
// finds the measurement. With three measurements of which the second is dropped, index 1 means the
// third in both lists.
void DetailView::RegularView::configureHarmonyGraph() {
    graphItems.clear();
    harmonyMeasurements_.clear();
    for (const auto& measurement : measurementList()) {
        if (auto bar = harmonyItem(measurement)) {
            graphItems.push_back(std::move(*bar));
            harmonyMeasurements_.push_back(measurement);
        }
    }
    if (graphItems.empty()) return;
    const auto chart = make<SystemsInteractionChartView>();
    graphView->addSubview(chart);
    placeCentred(chart);
    chart->configure(graphItems);
    // The view's dispose bag holds the subscription, and the chart's own subject calls the
    // closure. Strong captures would make the view and the chart keep themselves alive.
    const std::weak_ptr<RegularView> weak = std::static_pointer_cast<RegularView>(shared_from_this());
    const std::weak_ptr<SystemsInteractionChartView> weakChart = chart;
    chart->selectedIndexSubject.asObservable()
        .subscribe([weak, weakChart](int index) {
            const auto self = weak.lock();
            const auto chart = weakChart.lock();
            // An index outside the list leaves the label with the text it had.
            if (!self || !chart || index < 0) return;
            const auto at = static_cast<std::size_t>(index);
            if (at >= self->harmonyMeasurements_.size()) return;
            // The bar carries just the three shares, so the harmony is looked up in the stored
            // measurement.
            chart->percentageLabel->setText(
                roundedText(self->harmonyMeasurements_[at].bio.balance.harmony) + "%");
        })
        .disposed(disposeBag);
}

} // namespace HRVResult
