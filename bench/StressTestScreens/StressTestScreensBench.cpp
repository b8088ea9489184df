// The stress test's two drawn screens on a 390 × 844 phone at the phone's 3×. The measuring
// screen during a measurement at 90 bpm: one beat is 40 frames at 60 fps; at each beat the
// screen gets the engine's progress state and a pulse-line peak, and every frame advances the
// simulated clock by 1/60 s, lays the window out and draws what changed. Reported in
// milliseconds per frame. Then the graded result of a 40-year-old (125 then 112 bpm): building
// the root view, configuring, laying out and rendering it at 2× as the PNG writer does, in
// milliseconds per screen.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/StressTest+MeasureView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/StressTest+ResultView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestResultConfiguration.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace stress_test_screens_bench {

constexpr int framesPerSecond = 60;
constexpr int framesPerBeat = framesPerSecond * 60 / 90;

HealthMonitor::MeasureState progressAt90() {
    HealthMonitor::MeasureState::Progress progress;
    for (int i = 0; i < 10; ++i) {
        progress.rrIntervals.push_back(667);
        progress.rrBpmIntervals.push_back(90);
    }
    progress.bpm = 90;
    return HealthMonitor::MeasureState::progress(progress);
}

void BM_MeasureScreenFrameDuringABeatAt90Bpm(benchmark::State& state) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
    window->makeKeyAndVisible();
    const auto view = make<StressTestMeasureView>(CGRect{0, 0, 390, 844});
    window->addSubview(view);
    view->setMeasureScreenState(MeasureScreenState::progress);
    view->configure(HealthMonitor::MeasureState::calibrating());
    window->layoutIfNeeded();
    auto& loop = Foundation::RunLoop::main();
    loop.runUntilIdle();
    CAFrameRenderer frames(3);
    UIViewRendering::renderFrame(*window, frames);
    const auto progress = progressAt90();
    std::int64_t frame = 0;
    double drawn = 0;
    for (auto _ : state) {
        if (frame % framesPerBeat == 0) {
            view->configure(progress);
            view->configure(MeasuringEkgState::peak(90), 15);
        }
        ++frame;
        loop.advance(1.0 / framesPerSecond);
        window->layoutIfNeeded();
        const CGRect damage = UIViewRendering::renderFrame(*window, frames);
        drawn += damage.width() * damage.height();
    }
    state.counters["ms per frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["pixels drawn per frame"] = drawn / static_cast<double>(state.iterations());
    Foundation::Process::terminate();
}
BENCHMARK(BM_MeasureScreenFrameDuringABeatAt90Bpm)->Unit(benchmark::kMillisecond);

StressTestResultConfiguration gradedResult() {
    StressTestMeasureData data;
    data.age = 40;
    data.activeHeartRate = 125;
    data.coolDownHeartRate = 112;
    return StressTestResultConfiguration(data.makeHeartRateZoneSummary());
}

void BM_BuildLayOutAndRenderTheStressTestResult(benchmark::State& state) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
    window->makeKeyAndVisible();
    const auto configuration = gradedResult();
    for (auto _ : state) {
        const auto view = make<StressTestResultView>(CGRect{0, 0, 390, 844});
        window->addSubview(view);
        view->configure(configuration);
        window->layoutIfNeeded();
        benchmark::DoNotOptimize(UIViewRendering::image(*window, 2));
        view->removeFromSuperview();
    }
    state.counters["ms per screen"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Foundation::Process::terminate();
}
BENCHMARK(BM_BuildLayOutAndRenderTheStressTestResult)->Unit(benchmark::kMillisecond);

} // namespace stress_test_screens_bench
