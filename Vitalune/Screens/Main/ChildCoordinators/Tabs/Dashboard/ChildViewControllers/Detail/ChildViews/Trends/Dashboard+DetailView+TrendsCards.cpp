/*
 * Fills the heart-rate, stress and harmony cards, each of which needs two periods for its chart.
 * All three start from periodItem and add period means: one value for heart rate and stress, three
 * shares for harmony. Heart-rate points also carry a measurement made from the mean, together with
 * the interpreter. The harmony card alone keeps state between calls: the shown periods and a
 * subscription that writes the selected period's percentage into the chart's label.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+TrendsHarmonyView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+TrendsHeartRateView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+TrendsStressView.hpp"

#include "Foundation/UUID.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/CustomBarChartView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/ClickableResultsChart/ClickableResultsChartView.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView::DetailView {

using HealthMonitor::InterpretationType;
using PanelText::localized;
using PanelText::uppercased;

namespace {

// Sets the parts common to the three cards; value or values are left for the caller.
TimelineChartItem periodItem(const TrendPeriodGroup& group, InterpretationType type) {
    TimelineChartItem item;
    item.type = type;
    item.date = group.date;
    item.chartLabel = group.label;
    item.index = 0;
    return item;
}

} // namespace

std::string TrendsHeartRateView::title() const {
    return uppercased(localized("result_heart_rate"));
}

// Wraps a mean in a measurement of its own, so that code which expects a measurement can take an
// average. It belongs to no stored record: id and date are new on each call, and everything not
// set here keeps its default.
HealthVariability TrendsHeartRateView::summaryMeasurement(double bpm) {
    HealthVariability measurement;
    measurement.id = Foundation::UUID().uuidString();
    measurement.date = Foundation::Date::now();
    measurement.isSyncedWithBack = false;
    // The same number goes in as the rate and as its Uniformity, so the two agree.
    measurement.bpm =
        HMHealthVariability::Bpm(bpm, HMHealthVariability::Bpm::Uniformity(bpm), {}, {});
    measurement.source.monitor = HMHealthVariability::Source::Monitor::ppg;
    measurement.source.version = 0;
    return measurement;
}

std::vector<TimelineChartItem>
TrendsHeartRateView::makeChartItems(const std::vector<TrendPeriodGroup>& groups,
                                    const TrendInterpreter& interpreter) {
    std::vector<TimelineChartItem> items;
    for (const auto& group : groups) {
        auto item = periodItem(group, InterpretationType::bpm);
        // Averages the last rate of each measurement: 60, 66 and 72 give 66.
        const double mean =
            periodMean(group, [](const HealthVariability& m) { return m.bpm.last; });
        item.value = mean;
        // The date inside this measurement is the time of the call; the period's own date is the
        // one in item.date.
        item.item = summaryMeasurement(mean);
        item.interpreter = interpreter;
        items.push_back(std::move(item));
    }
    return items;
}

void TrendsHeartRateView::configure(const std::vector<TrendPeriodGroup>& groups,
                                    const TrendInterpreter& interpreter) {
    const auto chart = make<ClickableResultsChartView>();
    if (showChart(groups.size(), 2, chart)) chart->configure(makeChartItems(groups, interpreter));
}

std::string TrendsStressView::title() const {
    return uppercased(localized("stress_title"));
}

std::vector<TimelineChartItem>
TrendsStressView::makeChartItems(const std::vector<TrendPeriodGroup>& groups) {
    std::vector<TimelineChartItem> items;
    for (const auto& group : groups) {
        auto item = periodItem(group, InterpretationType::stress);
        // The mean is used as it is, without the floor of 1 that the summary card puts under its
        // bars, so a period of zeros gives a point at 0.
        item.value = periodMean(group, [](const HealthVariability& m) { return m.bio.stress; });
        items.push_back(std::move(item));
    }
    return items;
}

void TrendsStressView::configure(const std::vector<TrendPeriodGroup>& groups,
                                 const TrendInterpreter&) {
    const auto chart = make<ClickableResultsChartView>();
    if (showChart(groups.size(), 2, chart)) chart->configure(makeChartItems(groups));
}

std::string TrendsHarmonyView::title() const {
    return uppercased(localized("harmony_title"));
}

std::vector<TimelineChartItem>
TrendsHarmonyView::makeChartItems(const std::vector<TrendPeriodGroup>& groups) {
    std::vector<TimelineChartItem> items;
    for (const auto& group : groups) {
        auto item = periodItem(group, InterpretationType::harmony);
        // Turns a mean percentage into a fraction: 20 and 30 average to 25 and give 0.25.
        const auto share = [&](double (*band)(const HealthVariability&)) {
            return periodMean(group, band) * 0.01;
        };
        // The order is VLF, HF, LF, not the order of the frequencies. The chart receives bare
        // numbers, so swapping two entries would swap the bands without any error.
        item.values = std::vector<double>{share([](const HealthVariability& m) {
                                              return m.spectral.frequency.relative.vlfPercent;
                                          }),
                                          share([](const HealthVariability& m) {
                                              return m.spectral.frequency.relative.hfPercent;
                                          }),
                                          share([](const HealthVariability& m) {
                                              return m.spectral.frequency.relative.lfPercent;
                                          })};
        items.push_back(std::move(item));
    }
    return items;
}

// Averages first and rounds once at the end, so a mean of 71.6 reads "72%".
std::string TrendsHarmonyView::harmonyText(const TrendPeriodGroup& group) {
    const double mean =
        periodMean(group, [](const HealthVariability& m) { return m.bio.balance.harmony; });
    return std::to_string(roundedInt(mean)) + "%";
}

void TrendsHarmonyView::configure(const std::vector<TrendPeriodGroup>& groups,
                                  const TrendInterpreter&) {
    const auto chart = make<SystemsInteractionChartView>();
    if (!showChart(groups.size(), 2, chart)) return;
    chart->configure(makeChartItems(groups));
    // Kept because the handler below runs long after this call, when the caller's list may be
    // gone. It has to match the chart just configured, as the handler looks periods up by the
    // chart's index.
    groups_ = groups;
    // Dropping the old bag ends the subscription to the previous chart; otherwise one more would
    // pile up with each configure.
    chartBag_ = Rx::DisposeBag();
    const auto weak =
        std::weak_ptr(std::static_pointer_cast<TrendsHarmonyView>(shared_from_this()));
    // Both captures are weak: the card owns the bag that holds this handler, and the chart owns
    // the subject that calls it, so strong ones would form cycles.
    chart->selectedIndexSubject.asObservable()
        .subscribe([weak, weakChart = std::weak_ptr(chart)](int index) {
            const auto self = weak.lock();
            const auto shown = weakChart.lock();
            // Negative indices are rejected before the cast to an unsigned type. With 3 periods, 0
            // to 2 set the label, while -1 or 3 leave its text as it is.
            if (!self || !shown || index < 0 ||
                static_cast<std::size_t>(index) >= self->groups_.size())
                return;
            shown->percentageLabel->setText(
                harmonyText(self->groups_[static_cast<std::size_t>(index)]));
        })
        .disposed(chartBag_);
}

} // namespace DashboardView::DetailView
