// The readiness screen on a 390 × 844 phone with a day of readings (one every half hour from
// midnight to 14:00, 29 in all): building the root view with every part, configuring it, laying
// it out and rendering it at 2× as the PNG writer does, in milliseconds per screen. Then the day
// timeline alone redrawn after a refresh (its grid, labels and 59 layers), in milliseconds per
// draw.

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/TimeZone.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessView.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace readiness_screen_bench {

// 2026-12-15 00:00 UTC.
const Foundation::Date midnight = Foundation::Date::fromTimeIntervalSince1970(1796083200.0 + 14 * 86400.0);

void startAt14() {
    Foundation::Process::launch();
    Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
    Foundation::Process::current().clock().setReferenceTime(
        midnight.timeIntervalSinceReferenceDate + 14 * 3600.0 + 5 * 60);
}

std::vector<ReadinessEntry> dayOfReadings() {
    std::vector<ReadinessEntry> entries;
    for (int slot = 28; slot >= 0; --slot)
        entries.push_back({midnight.addingTimeInterval(slot * 1800.0 + 300), 20.0 + (slot * 37 % 70)});
    return entries;
}

HealthVariability measurement() {
    HealthVariability item;
    item.id = "bench";
    item.date = midnight.addingTimeInterval(14 * 3600.0);
    item.bpm.mean = 71.5;
    item.statistical.hrvScore.elite = 48;
    item.bio.stress = 64;
    item.spectral.frequency.absolute = {3000, 900, 1200, 400};
    return item;
}

void BM_BuildLayOutAndRenderTheReadinessScreen(benchmark::State& state) {
    startAt14();
    const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
    window->makeKeyAndVisible();
    const auto readings = dayOfReadings();
    const auto item = measurement();
    for (auto _ : state) {
        const auto view = make<ReadinessView>(CGRect{0, 0, 390, 844});
        window->addSubview(view);
        view->configure(item, readings, std::nullopt);
        window->layoutIfNeeded();
        benchmark::DoNotOptimize(UIViewRendering::image(*window, 2));
        view->removeFromSuperview();
    }
    state.counters["ms per screen"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Foundation::Process::terminate();
}
BENCHMARK(BM_BuildLayOutAndRenderTheReadinessScreen)->Unit(benchmark::kMillisecond);

void BM_RedrawTheDayTimeline(benchmark::State& state) {
    startAt14();
    const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
    window->makeKeyAndVisible();
    const auto chart = make<ReadinessTimelineProgressView>(CGRect{32, 100, 326, 239});
    window->addSubview(chart);
    chart->timelineData = dayOfReadings();
    window->layoutIfNeeded();
    for (auto _ : state) {
        chart->setNeedsDisplay();
        benchmark::DoNotOptimize(UIViewRendering::image(*chart, 2));
    }
    state.counters["ms per draw"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Foundation::Process::terminate();
}
BENCHMARK(BM_RedrawTheDayTimeline)->Unit(benchmark::kMillisecond);

} // namespace readiness_screen_bench
