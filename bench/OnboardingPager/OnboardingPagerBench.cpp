// The regular onboarding's pager ("new4" cards after the welcome card) at the phone's 3×, as a
// window shows it: one frame of a swipe from card to card, each swipe 60 scroll events of a
// sixtieth of the width, the window laid out and its frame rendered (frames kept, the damage
// drawn again). Reported per frame.

#include "AppDriver/AppDriver.hpp"

#include "Vitalune/Reusable/OneTouchCollectionView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingViewController.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace onboarding_pager_bench {

// Reads the bundled defaults, changes three settings in memory and writes the result into the
// given folder, so the bundled file stays as it is. The returned path goes into the driver's
// options.
std::filesystem::path remoteConfig(const std::filesystem::path& folder) {
    std::ifstream in(Foundation::Bundle::mainResourcePath() / "RemoteConfig" /
                     "RemoteConfigDefaults.json");
    auto document = nlohmann::json::parse(in);
    // update() replaces just these three keys and keeps whatever else "organic" holds.
    document["organic"].update({{"onboarding_version", "new4"},
                                {"is_welcome_onboarding_enabled", true},
                                {"startup_measurement", "none"}});
    // An ofstream does not create missing folders, and the caller has just removed this one.
    std::filesystem::create_directories(folder);
    const auto path = folder / "remote.json";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path) << document.dump();
    return path;
}

void BM_OnboardingPagerSwipeFrameAt3x(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "vitalune-bench-onboarding";
    // Has to come before remoteConfig(), which writes its file inside this folder.
    std::filesystem::remove_all(folder);
    AppDriverOptions options;
    options.sandbox = folder / "sandbox";
    options.remoteConfig = remoteConfig(folder);
    AppDriver driver(options);
    driver.settle();
    // The cast gives null when another kind of controller is on top; the run then ends with the
    // driver's report.
    const auto screen = std::dynamic_pointer_cast<OnboardingViewController>(driver.topController());
    if (!screen) {
        state.SkipWithError(("the launch did not end on the onboarding: " + driver.report()).c_str());
        return;
    }
    Foundation::Console::shared().setEcho(false);
    const auto pager = screen->rootView()->collectionView();
    const auto window = UIWindow::keyWindow();
    const double width = pager->bounds().size.width;
    // Offset of the last card: with a width of 390 and five items, 4 × 390 = 1560.
    const double end = width * static_cast<double>(screen->rootView()->items.size() - 1);
    CAFrameRenderer frames(3);
    // Drawn ahead of the loop, so the first full frame is not part of the timing.
    UIViewRendering::renderFrame(*window, frames);
    double x = 0;
    for (auto _ : state) {
        x += width / 60;
        // Past the last card the pager jumps back to the first one. The jump is laid out and
        // rendered with the timer paused, so the next timed frame is again one small step.
        if (x > end) {
            state.PauseTiming();
            x = 0;
            pager->setContentOffset({0, 0});
            window->layoutIfNeeded();
            UIViewRendering::renderFrame(*window, frames);
            state.ResumeTiming();
            continue;
        }
        pager->setContentOffset({x, 0});
        window->layoutIfNeeded();
        benchmark::DoNotOptimize(UIViewRendering::renderFrame(*window, frames));
    }
    // Inverting the rate of iterations / 1000 gives milliseconds: 600 iterations in 3 s are 0.6 /
    // 3 = 0.2, inverted 5 ms.
    state.counters["ms per frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 1000.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OnboardingPagerSwipeFrameAt3x)->Unit(benchmark::kMillisecond);

} // namespace onboarding_pager_bench
