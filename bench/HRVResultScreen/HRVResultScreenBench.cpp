// The whole result screen of one measurement on a 390 × 844 phone: building the root view with
// every part, configuring it, laying it out and rendering it at 2× as the PNG writer does, with
// six earlier measurements for the trends. Reported in milliseconds per screen. Then the same
// screen at the phone's 3× as a window shows it: built, laid out and drawn as its first frame,
// and a second frame with nothing changed.

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"
#include "UIKit/detail/LayoutEngine.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultView.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace hrv_result_screen_bench {

// The offset moves only the three bpm figures, the elite score and the health balance: sample(-3)
// has a mean of 69.5, a score of 60 and a health of 67. The intervals and the other values are the
// same in all samples, and so is the id.
HealthVariability sample(double offset) {
    HealthVariability item;
    item.id = "bench";
    item.bpm.min = 58.4 + offset;
    item.bpm.max = 91.5 + offset;
    item.bpm.mean = 72.5 + offset;
    for (int i = 0; i < 90; ++i) {
        item.bpm.rrIntervals.push_back(800 + (i % 7) * 15);
        item.bpm.rrBpmIntervals.push_back(800 + (i % 5) * 20);
    }
    item.statistical.hrvScore.elite = 63 + offset;
    item.spectral.frequency.absolute = {3000, 900, 1200, 400};
    item.spectral.frequency.relative = {30, 40, 30};
    item.bio.energy = 60;
    item.bio.stress = 40;
    item.bio.tension = 30;
    item.bio.balance.health = 70 + offset;
    item.bio.balance.harmony = 50;
    item.bio.balance.brainBody = 50;
    return item;
}

// Gives the same text for every type and measurement, so the time goes to the screen and not to
// working out an interpretation. The blank line makes the description two paragraphs long.
HMHealthMonitor::Interpretation interpretation(HealthMonitor::InterpretationType,
                                               const HealthVariability&) {
    return {"Title", "A description of the value.\n\nWhat it means for you.", "%", "50-80",
            {"Normal", UIColor::greenColor()}, "63%"};
}

// Ignores the values it is given; the trends that ask it all get 2.0, increased.
std::pair<double, HealthMonitor::TrendDirection> trend(const std::vector<std::int64_t>&) {
    return {2.0, HealthMonitor::TrendDirection::increased};
}

void BM_BuildLayOutAndRenderTheResultScreen(benchmark::State& state) {
    Foundation::Process::launch();
    const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
    window->makeKeyAndVisible();
    const auto item = sample(0);
    std::vector<HealthVariability> earlier;
    // Offsets -1 to -6 give mean rates from 71.5 down to 66.5, all below the current 72.5.
    for (int i = 1; i <= 6; ++i) earlier.push_back(sample(-i));
    for (auto _ : state) {
        const auto view = make<HRVResultView>(CGRect{0, 0, 390, 844});
        window->addSubview(view);
        view->configure(item, interpretation, trend, 40, true, earlier, false, false,
                        std::nullopt);
        view->showContent();
        window->layoutIfNeeded();
        benchmark::DoNotOptimize(UIViewRendering::image(*window, 2));
        // Leaves the window empty for the next pass; otherwise screens would stack up, and each
        // pass would lay out and render more than one.
        view->removeFromSuperview();
    }
    // The rate divides the count by the seconds, and the inversion turns it over, which with the
    // division by 1,000 leaves milliseconds per screen. For 50 screens in 2 seconds, 0.05 / 2 is
    // 0.025, and inverted that is 40.
    state.counters["ms per screen"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Foundation::Process::terminate();
}
BENCHMARK(BM_BuildLayOutAndRenderTheResultScreen)->Unit(benchmark::kMillisecond);

// Takes the same steps as the loop above but stops after layout, so the caller decides when a
// frame is drawn. The view stays in the window until the caller removes it.
std::shared_ptr<HRVResultView> showResult(UIWindow& window, const HealthVariability& item,
                                          const std::vector<HealthVariability>& earlier) {
    const auto view = make<HRVResultView>(CGRect{0, 0, 390, 844});
    window.addSubview(view);
    view->configure(item, interpretation, trend, 40, true, earlier, false, false, std::nullopt);
    view->showContent();
    window.layoutIfNeeded();
    return view;
}

std::vector<HealthVariability> earlierSamples() {
    std::vector<HealthVariability> earlier;
    for (int i = 1; i <= 6; ++i) earlier.push_back(sample(-i));
    return earlier;
}

void BM_ResultScreenFirstFrameAt3x(benchmark::State& state) {
    Foundation::Process::launch();
    const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
    window->makeKeyAndVisible();
    const auto item = sample(0);
    const auto earlier = earlierSamples();
    // The empty window is laid out before the counter is read, so rebuilds needed for the window
    // itself are not charged to the screens.
    window->layoutIfNeeded();
    const auto* engine = window->layoutEngineForTesting();
    const auto rebuildsBefore = engine->rebuildCount();
    for (auto _ : state) {
        // A new renderer per pass has no earlier frame to build on, which makes each drawing a
        // first frame. One kept across passes would carry over what it had drawn for the previous
        // screen.
        CAFrameRenderer frames(3);
        const auto view = showResult(*window, item, earlier);
        benchmark::DoNotOptimize(UIViewRendering::renderFrame(*window, frames));
        view->removeFromSuperview();
    }
    // Both counters are worked out after the loop. The rebuilds are the growth of the engine's
    // count shared over the passes: 30 more after 10 screens would give 3.
    state.counters["ms per screen"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Solver rebuilds from scratch the window's layout needs for each new screen.
    state.counters["layout rebuilds per screen"] =
        static_cast<double>(engine->rebuildCount() - rebuildsBefore) /
        static_cast<double>(state.iterations());
    Foundation::Process::terminate();
}
BENCHMARK(BM_ResultScreenFirstFrameAt3x)->Unit(benchmark::kMillisecond);

void BM_ResultScreenUnchangedFrameAt3x(benchmark::State& state) {
    Foundation::Process::launch();
    const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
    window->makeKeyAndVisible();
    const auto view = showResult(*window, sample(0), earlierSamples());
    CAFrameRenderer frames(3);
    // Draws the first frame outside the timed loop, with the same renderer that the loop uses, so
    // that the timed frames find nothing changed.
    UIViewRendering::renderFrame(*window, frames);
    double drawn = 0;
    for (auto _ : state) {
        // The returned rectangle is the area drawn again. Summing its size shows whether an
        // unchanged screen costs any drawing; an empty rectangle adds 0.
        const CGRect damage = UIViewRendering::renderFrame(*window, frames);
        drawn += damage.width() * damage.height();
    }
    state.counters["ms per frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["pixels drawn per frame"] = drawn / static_cast<double>(state.iterations());
    Foundation::Process::terminate();
}
// The time column is in microseconds while the counter stays in milliseconds: 250 of CPU time in
// the column is 0.25 in "ms per frame".
BENCHMARK(BM_ResultScreenUnchangedFrameAt3x)->Unit(benchmark::kMicrosecond);

} // namespace hrv_result_screen_bench
