// The populated dashboard (current design, two weeks of measurements) at the phone's 3× and at the
// window's usual 1.18× (where 10 points are not whole pixels), as a window shows it: one frame
// scrolled on by 10 points, drawn whole as the PNG renderer does and as the window draws it
// (frames kept, only the damage drawn again). Then a walk through twenty
// screens (a measurement from a fresh install to its result, then the dashboard screenful by
// screenful) with the pixels kept for layers counted against their limit.

#include "AppDriver/AppScript.hpp"
#include "AppDriver/AppWindow.hpp"
#include "SeededDashboard.hpp"
#include "bench/Support/ScrollFrames.hpp"
#include "Support/TestPaths.hpp"

#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"
#include "UIKit/detail/LayoutEngine.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace dashboard_scroll_bench {

// The four scrolling cases share one function that launches the app over a seeded sandbox, finds
// the dashboard's scroll view and hands the timed loop to the bench support; they differ only in
// scale and in whether frames are kept. The walk instead launches two apps in turn, renders after
// each step and remembers the highest amount of kept pixels. Both paths check that the launch
// ended on the dashboard before they reach into its views, and otherwise report an error and
// return.
std::filesystem::path benchFolder(const char* name) {
    return std::filesystem::temp_directory_path() / name;
}

// With kept false each frame is drawn whole, with true only its damage. The scale defaults to the
// phone's 3.
void scrollFrames(benchmark::State& state, bool kept, CGFloat scale = 3) {
    const auto options = seededDashboard(benchFolder("vitalune-bench-dashboard-scroll"));
    AppDriver driver(options);
    driver.settle();
    const auto dashboard =
        std::dynamic_pointer_cast<DashboardViewController>(driver.topController());
    // The cast gives null when another controller is on top, and the lines below dereference the
    // result.
    if (!dashboard) {
        state.SkipWithError(("the launch did not end on the dashboard: " + driver.report()).c_str());
        return;
    }
    Foundation::Console::shared().setEcho(false);
    const auto scroll = dashboard->rootView()->visibleDesign()->scrollView;
    const auto window = UIWindow::keyWindow();
    const auto* engine = window->layoutEngineForTesting();
    // The engine's counts are running totals, so they are read after the launch has settled and
    // subtracted later; the launch's own layout stays out of the per-frame figures.
    const auto rebuildsBefore = engine->rebuildCount();
    const auto solverCallsBefore = engine->solverCallCount();
    // The qualified name picks the shared helper, not this function of the same name. It runs the
    // benchmark loop, so the iteration count read next is final.
    bench_support::scrollFrames(state, *window, *scroll, 0, kept, scale);
    // Scrolling changes no constraint: a frame's layout pass has nothing to solve.
    const auto count = static_cast<double>(state.iterations());
    state.counters["layout rebuilds per frame"] =
        static_cast<double>(engine->rebuildCount() - rebuildsBefore) / count;
    state.counters["solver calls per frame"] =
        static_cast<double>(engine->solverCallCount() - solverCallsBefore) / count;
}

void BM_DashboardScrolledBy10PointsAt3xDrawnWhole(benchmark::State& state) {
    scrollFrames(state, false);
}
BENCHMARK(BM_DashboardScrolledBy10PointsAt3xDrawnWhole)->Unit(benchmark::kMillisecond);

void BM_DashboardScrolledBy10PointsAt3xFrames(benchmark::State& state) {
    scrollFrames(state, true);
}
BENCHMARK(BM_DashboardScrolledBy10PointsAt3xFrames)->Unit(benchmark::kMillisecond);

void BM_DashboardScrolledBy10PointsAtTheWindowsScaleDrawnWhole(benchmark::State& state) {
    scrollFrames(state, false, 1.18);
}
BENCHMARK(BM_DashboardScrolledBy10PointsAtTheWindowsScaleDrawnWhole)->Unit(benchmark::kMillisecond);

void BM_DashboardScrolledBy10PointsAtTheWindowsScaleFrames(benchmark::State& state) {
    scrollFrames(state, true, 1.18);
}
BENCHMARK(BM_DashboardScrolledBy10PointsAtTheWindowsScaleFrames)->Unit(benchmark::kMillisecond);

void BM_TwentyScreenWalkKeptPixels(benchmark::State& state) {
    // Declared outside the loop because the peak spans both apps of the walk.
    std::size_t most = 0;
    int screens = 0;
    for (auto _ : state) {
        screens = 0;
        // Renders first and measures after, so the pixels kept for the screen just drawn are
        // included. The byte count is asked of the renderer class, not of one renderer.
        const auto count = [&](ScreenFrames& frames) {
            frames.render();
            most = std::max(most, CAFrameRenderer::keptPixelBytes());
            ++screens;
        };
        {
            const auto folder = benchFolder("vitalune-bench-walk");
            // Removing the folder left by an earlier run is what makes this a fresh install.
            std::filesystem::remove_all(folder);
            AppDriverOptions options;
            options.sandbox = folder / "sandbox";
            options.promptsWaitForAnswer = true;
            options.cameraRecording =
                Foundation::Bundle::mainResourcePath() / "sample-recording.mkv";
            AppDriver driver(options);
            Foundation::Console::shared().setEcho(false);
            // Lives in this block with its driver, so both are gone before the seeded app is
            // launched; being declared later, the frames go first.
            ScreenFrames frames(driver.options().device.scale);
            count(frames);
            std::ifstream script(TestPaths::fromBuildFolder(VITALUNE_APP_SCRIPTS) / "result.steps");
            for (const auto& step : parseAppScript(script)) {
                // These steps are passed over, so they are neither rendered nor counted as
                // screens.
                if (step.kind == AppStep::Kind::screenshot || step.kind == AppStep::Kind::print)
                    continue;
                // Takes whatever the step prints, and is dropped with it.
                std::ostringstream ignored;
                driver.run(step, ignored);
                count(frames);
            }
        }
        const auto options = seededDashboard(benchFolder("vitalune-bench-walk-dashboard"));
        AppDriver driver(options);
        driver.settle();
        const auto dashboard =
            std::dynamic_pointer_cast<DashboardViewController>(driver.topController());
        if (!dashboard) {
            state.SkipWithError("the launch did not end on the dashboard");
            return;
        }
        const auto scroll = dashboard->rootView()->visibleDesign()->scrollView;
        ScreenFrames frames(driver.options().device.scale);
        // The largest offset, at which the content's bottom meets the bottom of the view. It is
        // negative when the content is shorter than the view; the loop then shows one screen at
        // offset 0 and stops.
        const double end = scroll->contentSize().height - scroll->bounds().size.height;
        // Goes on from the screens counted in the first app and stops at twenty. With content 2000
        // high in a view of 800, end is 1200 and the offsets are 0, 400, 800 and 1200.
        for (double y = 0; screens < 20; y = std::min(end, y + 400)) {
            scroll->setContentOffset({0, y});
            driver.settle();
            count(frames);
            // Since y is capped at end, the loop would otherwise draw the bottom again and again
            // until twenty were counted.
            if (y >= end) break;
        }
    }
    // Can be below twenty when the bottom is reached early.
    state.counters["screens"] = screens;
    // Bytes divided by 1 << 20: 3,145,728 bytes are shown as 3.
    state.counters["kept MB at most"] = static_cast<double>(most) / (1 << 20);
    state.counters["limit MB"] = static_cast<double>(CAFrameRenderer::keptPixelLimit()) / (1 << 20);
}
// One pass is enough, as the result is the peak in the counters rather than an averaged time.
BENCHMARK(BM_TwentyScreenWalkKeptPixels)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace dashboard_scroll_bench
