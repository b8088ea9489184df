// The detail screen's list-heavy pages over large histories: the trends page rebuilding its
// periods and eight cards from 2,000 measurements (one run per segment: latest, days, weeks,
// months), the trends content configuring its eight cards from seven periods, the blood-pressure
// history showing 1,000 readings of the last three years by month and laying out its first
// screen, and the measurement history given 2,000 measurements of the last 24 months (a first list
// on a new page, and the list less one measurement after a deletion). All on a 390 x 844 window
// on the simulated clock.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/BloodPressures/Dashboard+DetailView+BloodPressures.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Measurements/Dashboard+DetailView+Overview+Measurements.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+Trends.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace detail_pages_bench {

using namespace DashboardView::DetailView;

// 2,000 measurements, one every nine hours back from now, their values varying with the index.
std::vector<HealthVariability> measurements() {
    // The newest measurement comes first: index 0 is now and index 1999 lies 17,991 hours, about
    // 750 days, back. The remainders have different periods, so bpm runs from 60 to 79 while
    // stress runs from 20 to 69, and no combination of values repeats within the 2,000.
    std::vector<HealthVariability> items;
    for (int i = 0; i < 2000; ++i) {
        HealthVariability item;
        item.id = "m" + std::to_string(i);
        item.date = Foundation::Date::now().addingTimeInterval(-9 * 3600.0 * i);
        item.bpm.mean = 60 + i % 20;
        item.bio.energy = 40 + i % 30;
        item.bio.stress = 20 + i % 50;
        item.bio.tension = 30 + i % 40;
        item.bio.balance.health = 50 + i % 25;
        item.bio.balance.harmony = 45 + i % 35;
        items.push_back(std::move(item));
    }
    return items;
}

// Newest first as well. The 26-hour step shifts the time of day by two hours per reading and spans
// 999 × 26 = 25,974 hours, about 1,082 days, which stays just inside three years. The two
// pressures run from 100 to 169 and from 60 to 99.
std::vector<BloodPressureMeasurement> readings() {
    std::vector<BloodPressureMeasurement> items;
    for (int i = 0; i < 1000; ++i)
        items.push_back({"R" + std::to_string(i),
                         Foundation::Date::now().addingTimeInterval(-26 * 3600.0 * i), 100 + i % 70,
                         60 + i % 40});
    return items;
}

// Holds the launched process and its window for one benchmark run. The benchmarks declare it
// first, so it is destroyed last, after the pages and lists that were made on top of it.
struct Screen {
    Screen() {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
    }
    ~Screen() {
        // Released by hand because members are destroyed only after this body ends; without the
        // reset the window would still be alive when the process terminates.
        window.reset();
        Foundation::Process::terminate();
    }
    std::shared_ptr<UIWindow> window;
};

void BM_TrendsPageFromTwoThousandMeasurements(benchmark::State& state) {
    const Screen screen;
    const auto page = make<TrendsView>();
    page->setFrame({0, 0, 390, 800});
    screen.window->addSubview(page);
    page->healthVariabilities = measurements();
    // The argument is cast straight to the segment, so the range registered below has to match the
    // enum's values; the label shows which segment a run used.
    page->selectedSegment = static_cast<TrendSegmentType>(state.range(0));
    // The measurements are set once, outside the loop, so a pass times the regrouping and the
    // layout but not the making of the data. The first pass also lays out the newly added page.
    for (auto _ : state) {
        page->updateTrends();
        screen.window->layoutIfNeeded();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
    state.SetLabel(std::string(name(page->selectedSegment)));
}
// Both ends of a dense range are included, so this makes four runs, with arguments 0, 1, 2 and 3.
BENCHMARK(BM_TrendsPageFromTwoThousandMeasurements)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond);

void BM_BloodPressureHistoryOfAThousandReadings(benchmark::State& state) {
    const Screen screen;
    const auto list = readings();
    // Drops the newest reading, since the list starts with it.
    std::vector<BloodPressureMeasurement> shorter(list.begin() + 1, list.end());
    const auto page = make<BloodPressuresView>();
    page->setFrame({0, 0, 390, 800});
    screen.window->addSubview(page);
    bool full = false;
    for (auto _ : state) {
        // The flag flips before use: the first pass shows 1,000 readings, the second 999, the
        // third 1,000 again. Each pass therefore hands the page a list that differs from the last
        // one by a single reading.
        full = !full;
        page->items.accept(full ? list : shorter);
        screen.window->layoutIfNeeded();
        // Runs what the change queued on the main loop inside the same pass, so that the work is
        // timed here and does not spill into the next pass.
        Foundation::RunLoop::main().runUntilIdle();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_BloodPressureHistoryOfAThousandReadings)->Unit(benchmark::kMillisecond);

void BM_TrendsContentFromSevenPeriods(benchmark::State& state) {
    const Screen screen;
    const auto content = make<TrendsContentView>();
    content->setFrame({0, 0, 390, 800});
    screen.window->addSubview(content);
    const auto all = measurements();
    std::vector<TrendPeriodGroup> groups;
    // Group n takes the eight measurements from index 8n on, 56 in all, and the date of the first
    // of them, its newest. At nine hours a step the group dates lie 72 hours apart, so "D0" to
    // "D6" are labels and not consecutive days.
    for (int day = 0; day < 7; ++day) {
        TrendPeriodGroup group{
            all[static_cast<std::size_t>(day * 8)].date, "D" + std::to_string(day), {}};
        for (int k = 0; k < 8; ++k)
            group.items.push_back(all[static_cast<std::size_t>(day * 8 + k)]);
        groups.push_back(std::move(group));
    }
    for (auto _ : state) {
        content->configure(groups, nullptr);
        screen.window->layoutIfNeeded();
    }
    state.SetItemsProcessed(state.iterations() * 8);
    state.SetLabel("cards");
}
BENCHMARK(BM_TrendsContentFromSevenPeriods)->Unit(benchmark::kMillisecond);

// 2,000 measurements, one every 8.76 hours: 24 months back from now.
std::vector<HealthVariability> twoYears() {
    // Keeps the values and replaces only the dates. The last one falls 1999 × 8.76 = 17,511 hours,
    // about 730 days, back, whereas the nine-hour step would reach about 750 days and leave the 24
    // months.
    auto items = measurements();
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].date =
            Foundation::Date::now().addingTimeInterval(-8.76 * 3600.0 * static_cast<double>(i));
    return items;
}

void BM_MeasurementHistoryOfTwoThousand(benchmark::State& state) {
    const Screen screen;
    const auto list = twoYears();
    std::vector<HealthVariability> afterDeletion(list);
    // Takes out the fourth newest measurement, about 26 hours old, so the change falls inside the
    // list and not at its end.
    afterDeletion.erase(afterDeletion.begin() + 3);
    const bool deleting = state.range(0) == 1;
    auto page = make<MeasurementsView>();
    page->setFrame({0, 0, 390, 800});
    screen.window->addSubview(page);
    // The deletion case needs the full list in place before timing starts, so that the first timed
    // update is the one that removes a measurement.
    if (deleting) page->update(list, nullptr);
    bool full = true;
    for (auto _ : state) {
        // The first-list case swaps in an empty page on each pass with the timer stopped. Removing
        // the old page keeps pages from piling up in the window, which would make later layouts
        // dearer.
        if (!deleting) {
            state.PauseTiming();
            page->removeFromSuperview();
            page = make<MeasurementsView>();
            page->setFrame({0, 0, 390, 800});
            screen.window->addSubview(page);
            state.ResumeTiming();
        }
        // When deleting, odd passes remove the measurement and even passes put it back, so the
        // reported time is the mean of both directions.
        full = deleting ? !full : true;
        page->update(full ? list : afterDeletion, nullptr);
        screen.window->layoutIfNeeded();
        Foundation::RunLoop::main().runUntilIdle();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
    state.SetLabel(deleting ? "after a deletion" : "first list");
}
BENCHMARK(BM_MeasurementHistoryOfTwoThousand)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace detail_pages_bench
