// Opening the dashboard's measuring-device sheet on a 390 × 844 phone: making the sheet's
// controller and its navigation controller, loading the sheet's view (its header, texts, device
// list, numbered steps with highlights and connect button), presenting it over the full screen
// and laying out and drawing the first frame at 3×, in milliseconds per opening. The presentation
// ends on the next turn of the main loop, which each iteration runs; the sheet is dismissed and
// let go again outside the measured part.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/DashboardView+MesuringDeviceInfoViewController.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

namespace measuring_device_sheet_bench {

void BM_OpenTheMeasuringDeviceSheet(benchmark::State& state) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    const auto window = Foundation::makeShared<UIWindow>();
    const auto root = Foundation::makeShared<UIViewController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    auto& loop = Foundation::RunLoop::main();
    loop.runUntilIdle();
    CAFrameRenderer frames(3);
    UIViewRendering::renderFrame(*window, frames);
    for (auto _ : state) {
        const auto sheet = make<DashboardView::MesuringDeviceInfoViewController>();
        const auto navigation = make<UINavigationController>(sheet);
        navigation->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
        root->present(navigation, false);
        loop.runUntilIdle();
        window->layoutIfNeeded();
        benchmark::DoNotOptimize(UIViewRendering::renderFrame(*window, frames));
        state.PauseTiming();
        root->dismiss(false);
        loop.runUntilIdle();
        state.ResumeTiming();
    }
    state.counters["ms per opening"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Foundation::Process::terminate();
}
BENCHMARK(BM_OpenTheMeasuringDeviceSheet)->Unit(benchmark::kMillisecond);

} // namespace measuring_device_sheet_bench
