// The sleep and workout screens on a 390 × 844 phone, each built, configured, laid out and
// rendered at 2× as the PNG writer does, in milliseconds per screen: a two-hour run with a heart
// rate every second (7,200 samples, so 7,200 graph points and zone columns), and a watch night of
// eight hours with 2,000 heart-rate samples under its four stages.

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/TimeZone.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ActivityWorkoutView.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace activity_screens_bench {

// 13 December 2026, 22:00 UTC.
const Foundation::Date start = Foundation::Date::fromTimeIntervalSince1970(1797199200.0);

// A heart rate that wanders through every zone: a slow rise and fall with a quicker ripple.
std::vector<double> heartRates(std::size_t count, double low, double high) {
    std::vector<double> samples;
    samples.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(count);
        const double wave =
            0.5 - 0.5 * std::cos(2 * M_PI * t) + 0.08 * std::sin(0.37 * static_cast<double>(i));
        samples.push_back(low + (high - low) * std::min(1.0, std::max(0.0, wave)));
    }
    return samples;
}

HKWorkoutItem twoHourRun() {
    HKWorkoutItem item;
    item.id = "bench";
    item.name = "Running";
    item.totalEnergyBurned = 1500;
    item.totalDistance = 21097.5;
    item.deviceType = "Watch6,1";
    item.startDate = start;
    item.endDate = start.addingTimeInterval(7200);
    item.duration = 7200;
    item._hr = heartRates(7200, 95, 185);
    for (std::size_t i = 0; i < item._hr.size(); ++i)
        item._hrDates.push_back(start.addingTimeInterval(static_cast<double>(i)));
    return item;
}

std::shared_ptr<HKSleepHeartRate> watchNight() {
    using Stage = HKSleepGroupType::Stage;
    HKSleepGroup watch{SampleDeviceType::AppleWatch, {}};
    // Eight 1-hour cycles of awake, REM, deep and core.
    const std::pair<Stage, double> cycle[] = {{Stage::awake, 300},
                                              {Stage::asleepREM, 900},
                                              {Stage::asleepDeep, 900},
                                              {Stage::asleepCore, 1500}};
    double at = 0;
    for (int hour = 0; hour < 8; ++hour) {
        for (const auto& [stage, seconds] : cycle) {
            watch.types.push_back(
                {stage, {start.addingTimeInterval(at), start.addingTimeInterval(at + seconds)}});
            at += seconds;
        }
    }
    HKSleepRange range;
    range.range = {start.addingTimeInterval(-36000), start.addingTimeInterval(50400)};
    range.groups = {watch};
    return Foundation::makeShared<HKSleepHeartRate>(HKHeartRateRange{heartRates(2000, 45, 80), ""},
                                                    std::move(range));
}

template <class Root, class Item>
void buildLayOutAndRender(benchmark::State& state, const Item& item) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
    const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
    window->makeKeyAndVisible();
    for (auto _ : state) {
        const auto view = make<Root>(CGRect{0, 0, 390, 844});
        window->addSubview(view);
        view->configure(item);
        window->layoutIfNeeded();
        benchmark::DoNotOptimize(UIViewRendering::image(*window, 2));
        view->removeFromSuperview();
    }
    state.counters["ms per screen"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Foundation::Process::terminate();
}

void BM_WorkoutScreenOfATwoHourRun(benchmark::State& state) {
    buildLayOutAndRender<ActivityWorkoutView::RootView>(state, twoHourRun());
}
BENCHMARK(BM_WorkoutScreenOfATwoHourRun)->Unit(benchmark::kMillisecond);

void BM_SleepScreenOfANightWithTwoThousandSamples(benchmark::State& state) {
    const auto night = watchNight();
    buildLayOutAndRender<ActivitySleepView::RootView>(state, *night);
}
BENCHMARK(BM_SleepScreenOfANightWithTwoThousandSamples)->Unit(benchmark::kMillisecond);

} // namespace activity_screens_bench
