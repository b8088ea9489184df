// The personalised onboarding's weight step on the phone at 3×: the step built (its wheel filled
// with the 451 pound rows), put in a window and laid out, then its unit switched to kilograms
// (205 rows) and back, each switch laid out and the window rendered. Reported per built step
// with its two switches.

#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Weight.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

namespace personalized_weight_step_bench {

void BM_WeightStepBuiltAndSwitchedTwiceAt3x(benchmark::State& state) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    UIDevice::current()->setProfile(UIDeviceProfile::iPhone13Pro());
    {
        const auto window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        CAFrameRenderer frames(3);
        for (auto _ : state) {
            const auto step = make<OnboardingPersonalizedViewPersonalizationViewWeightView>();
            window->addSubview(step);
            step->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
            window->layoutIfNeeded();
            benchmark::DoNotOptimize(UIViewRendering::renderFrame(*window, frames));
            for (const int unit : {1, 0}) {
                step->weightView->pickerView->pick(unit, 1);
                window->layoutIfNeeded();
                benchmark::DoNotOptimize(UIViewRendering::renderFrame(*window, frames));
            }
            benchmark::DoNotOptimize(step->currentValue);
            state.PauseTiming();
            step->removeFromSuperview();
            state.ResumeTiming();
        }
        state.counters["ms per step"] =
            benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    Foundation::Process::terminate();
}
BENCHMARK(BM_WeightStepBuiltAndSwitchedTwiceAt3x)->Unit(benchmark::kMillisecond);

} // namespace personalized_weight_step_bench
