// Drawing the date picker at the phone's 3×: one frame of the reminder's time wheels (390 × 316
// points, the time one minute on each frame, as while a wheel turns) on a 12-hour clock (en_US,
// argument 12) and a 24-hour one (en_GB, argument 24), and one frame of
// the blood-pressure sheet's inline calendar (342 × 392 points, December of this year up to now,
// date and time) as its arrows move it between two months. Reported as frames per second.

#include "Foundation/Shared.hpp"
#include "UIKit/UIDatePicker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIView+Rendering.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"

#include <benchmark/benchmark.h>

namespace date_picker_bench {

Foundation::Date moment(int year, int month, int day, int hour, int minute) {
    return *Foundation::Calendar::current().date(
        Foundation::DateComponents{year, month, day, hour, minute});
}

void BM_TimeWheelsFrame(benchmark::State& state) {
    Foundation::Process::launch();
    Foundation::Locale::setCurrent(Foundation::Locale(state.range(0) == 12 ? "en_US" : "en_GB"));
    auto picker = Foundation::makeShared<UIDatePicker>(CGRect{0, 0, 390, 316});
    picker->setPreferredDatePickerStyle(UIDatePicker::Style::wheels);
    picker->setDatePickerMode(UIDatePicker::Mode::time);
    auto date = moment(2026, 12, 19, 12, 0);
    for (auto _ : state) {
        date = date.addingTimeInterval(60);
        picker->setDate(date);
        benchmark::DoNotOptimize(UIViewRendering::image(*picker, 3));
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    picker.reset();
    Foundation::Process::terminate();
}
BENCHMARK(BM_TimeWheelsFrame)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

void BM_InlineCalendarFrame(benchmark::State& state) {
    Foundation::Process::launch();
    Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
    Foundation::Process::current().clock().setReferenceTime(
        moment(2026, 12, 19, 10, 0).timeIntervalSinceReferenceDate);
    auto picker = Foundation::makeShared<UIDatePicker>(CGRect{0, 0, 342, 392});
    picker->setPreferredDatePickerStyle(UIDatePicker::Style::inline_);
    picker->setMaximumDate(Foundation::Date::now());
    picker->setMinimumDate(moment(2026, 1, 1, 0, 0));
    picker->setDate(moment(2026, 12, 8, 9, 41));
    bool back = true;
    for (auto _ : state) {
        if (back)
            picker->showPreviousMonth();
        else
            picker->showNextMonth();
        back = !back;
        benchmark::DoNotOptimize(UIViewRendering::image(*picker, 3));
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    picker.reset();
    Foundation::Process::terminate();
}
BENCHMARK(BM_InlineCalendarFrame)->Unit(benchmark::kMillisecond);

} // namespace date_picker_bench
