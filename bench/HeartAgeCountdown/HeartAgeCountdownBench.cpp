// The heart-age countdown screen on a 390 × 844 phone counting down a 90-minute period: one
// second of the simulated clock, which fires the screen's 1-s timer (the time left worked out
// from the end date and written into the card), then the window's layout and the card drawn at
// 3×, in milliseconds per tick.

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/HeartAgeCalculatingTimerView.hpp"

#include <benchmark/benchmark.h>

namespace heart_age_countdown_bench {

void BM_CountdownTick(benchmark::State& state) {
    Foundation::Process::launch();
    const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
    window->makeKeyAndVisible();
    const auto view = make<HeartAgeCalculatingTimerView>(CGRect{0, 0, 390, 844});
    window->addSubview(view);
    view->timerSectionView->configure(Foundation::Date::now().addingTimeInterval(90 * 60));
    window->layoutIfNeeded();
    const auto& card = view->timerSectionView->timerView;
    for (auto _ : state) {
        Foundation::RunLoop::main().advance(1.0);
        window->layoutIfNeeded();
        benchmark::DoNotOptimize(UIViewRendering::image(*card, 3));
    }
    state.counters["ms per tick"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Foundation::Process::terminate();
}
// 5,000 ticks stay inside the 90-minute period.
BENCHMARK(BM_CountdownTick)->Unit(benchmark::kMillisecond)->Iterations(5000);

} // namespace heart_age_countdown_bench
