// The charts of the result and trends screens: configuring and drawing a 90-point result timeline
// and a seven-group trends chart (at 2×, as the PNG renderer does), and finding the point under a
// tap among 1,000.

#include "Charts/BarLineChartViewBase.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/TrendsBarChartView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/ClickableResultsChart/ClickableResultsChartView.hpp"

#include <benchmark/benchmark.h>

namespace charts_bench {

// Each benchmark holds a Launched for its whole run, so the process is up before a chart is made
// and ends only after the chart is gone, since locals are destroyed in reverse order. Inputs come
// from formulas over the index and are built before the timed loop, so each run measures the same
// data. The two drawing cases hand their items to the chart anew in every iteration and render it,
// while the look-up case sets its data once and times only the search.
struct Launched {
    Launched() { Foundation::Process::launch(); }
    ~Launched() { Foundation::Process::terminate(); }
};

TimelineChartItem item(HealthMonitor::InterpretationType type, int i) {
    TimelineChartItem item;
    item.type = type;
    // 37 and 70 share no factor, so 70 successive items get 70 different values between 20 and 89
    // in a jumping order: 20, 57, 24 for i = 0, 1, 2.
    item.value = 20 + (i * 37) % 70;
    item.values = std::vector<double>{20.0 + i % 50, 30.0 + i % 40, 40.0 + i % 30};
    item.date = Foundation::Date::fromTimeIntervalSince1970(1740992700 + 86400.0 * i);
    return item;
}

void BM_ResultChartConfigureAndDraw90Points(benchmark::State& state) {
    Launched launched;
    auto chart = make<ClickableResultsChartView>();
    chart->setFrame({0, 0, 390, 220});
    std::vector<TimelineChartItem> items;
    for (int i = 0; i < 90; ++i) items.push_back(item(HealthMonitor::InterpretationType::stress, i));
    for (auto _ : state) {
        chart->configure(items);
        benchmark::DoNotOptimize(UIViewRendering::image(*chart, 2));
    }
}
BENCHMARK(BM_ResultChartConfigureAndDraw90Points)->Unit(benchmark::kMillisecond);

void BM_TrendsChartConfigureAndDraw7Groups(benchmark::State& state) {
    Launched launched;
    auto chart = Foundation::makeShared<TrendsBarChartView>();
    chart->setFrame({0, 0, 390, 260});
    std::vector<TimelineChartItem> items;
    for (int i = 0; i < 7; ++i) items.push_back(item(HealthMonitor::InterpretationType::summary, i));
    for (auto _ : state) {
        chart->drawChart(items);
        benchmark::DoNotOptimize(UIViewRendering::image(*chart, 2));
    }
}
BENCHMARK(BM_TrendsChartConfigureAndDraw7Groups)->Unit(benchmark::kMillisecond);

void BM_TapLookUpOver1000Points(benchmark::State& state) {
    Launched launched;
    auto chart = Foundation::makeShared<LineChartView>(CGRect{0, 0, 390, 220});
    ChartDataSet::Entries entries;
    // The index is the x value, so the entries are made in ascending x; the y values jump about
    // between 0 and 99.
    for (int i = 0; i < 1000; ++i)
        entries.push_back(Foundation::makeShared<ChartDataEntry>(i, (i * 37) % 100));
    chart->setData(Foundation::makeShared<LineChartData>(
        Foundation::makeShared<LineChartDataSet>(entries, "")));
    double x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(chart->highlightByTouchPoint({x, 100}));
        // The tap moves on by 7.3 points and restarts at 0 once past 380, so its last position, 53
        // × 7.3 = 386.9, is still inside the 390-point width.
        x = x > 380 ? 0 : x + 7.3;
    }
}
BENCHMARK(BM_TapLookUpOver1000Points)->Unit(benchmark::kMicrosecond);

} // namespace charts_bench
