// The window's input-to-frame latency while a change of most of the screen is drawn: the
// populated dashboard jumps by most of a screenful (its cards, charts and texts drawn again), and
// a tap arrives a few milliseconds into that drawing. The window's loop takes events only
// between its renders; the time counted runs from the tap's arrival to the end of the first
// render that has drawn what the tap changed (the tab bar's colour). Drawn whole, a render holds
// the tap for the rest of the change's drawing; drawn in parts of at most half a refresh, the
// tap is taken after the part under way, and its change is drawn first.

#include "AppDriver/AppWindow.hpp"
#include "SeededDashboard.hpp"

#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"

#include "Foundation/Console.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <limits>

namespace {

using Clock = std::chrono::steady_clock;

// Half a refresh at 60 frames a second, as the window draws in parts.
constexpr double partBudget = 1.0 / 120;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// state.range(0): when the tap arrives, in milliseconds after the change; state.range(1): 1 to
// draw in parts, 0 to draw whole; state.range(2): the picture's pixels per point, in hundredths
// (118: the window on a 1920 × 1080 display; 300: the phone's own).
void inputToFrame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "vitalune-bench-window-frames";
    const auto options = seededDashboard(folder);
    AppDriver driver(options);
    driver.settle();
    const auto dashboard =
        std::dynamic_pointer_cast<DashboardViewController>(driver.topController());
    if (!dashboard) {
        state.SkipWithError(("the launch did not end on the dashboard: " + driver.report()).c_str());
        return;
    }
    Foundation::Console::shared().setEcho(false);
    const auto scroll = dashboard->rootView()->visibleDesign()->scrollView;
    const auto window = UIWindow::keyWindow();
    const auto tapped = UIInput::find<UIView>(
        window, [](const UIView& view) { return view.className() == "CustomTabBar"; });
    if (!tapped) {
        state.SkipWithError("the dashboard shows no tab bar");
        return;
    }
    const double arrival = static_cast<double>(state.range(0)) / 1000;
    const double budget = state.range(1) ? partBudget : std::numeric_limits<double>::infinity();
    const double scale = static_cast<double>(state.range(2)) / 100;
    ScreenFrames frames(scale);
    frames.render();
    const double reach = scroll->contentSize().height - scroll->bounds().height();
    window->layoutIfNeeded();
    const CGRect tappedBox = tapped->convert(tapped->bounds(), nullptr);
    const CGRect tappedPixels{tappedBox.minX() * scale, tappedBox.minY() * scale,
                              tappedBox.width() * scale, tappedBox.height() * scale};
    double offset = 0;
    bool pressed = false;
    double changeDrawing = 0;
    double handling = 0;
    for (auto _ : state) {
        offset = offset > 0 ? 0 : std::min(reach, 700.0);
        scroll->setContentOffset({0, offset});
        const auto start = Clock::now();
        const auto arrives = start + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(arrival));
        bool taken = false;
        double latency = 0;
        for (;;) {
            if (!taken && Clock::now() >= arrives) {
                handling += seconds(Clock::now() - arrives);
                // The tap's change: the bar takes its pressed colour.
                pressed = !pressed;
                tapped->setBackgroundColor(pressed ? UIColor(0.8, 0.85, 1, 1) : UIColor(1, 1, 1, 1));
                taken = true;
            }
            const CGRect drawn = frames.render(budget);
            if (taken && drawn.intersects(tappedPixels)) {
                latency = seconds(Clock::now() - arrives);
                break;
            }
            // The change is drawn before the tap comes: the loop waits for it.
            while (!taken && !frames.hasPendingDamage() && Clock::now() < arrives) {
            }
        }
        changeDrawing += seconds(Clock::now() - start);
        state.SetIterationTime(latency);
        // The rest of the change, out of the count.
        while (frames.hasPendingDamage())
            frames.render(budget);
    }
    state.counters["tap handled, ms"] =
        benchmark::Counter(handling * 1000 / static_cast<double>(state.iterations()));
    state.counters["change and tap drawn, ms"] =
        benchmark::Counter(changeDrawing * 1000 / static_cast<double>(state.iterations()));
}

void BM_TapDuringAScreenChange(benchmark::State& state) { inputToFrame(state); }
BENCHMARK(BM_TapDuringAScreenChange)
    ->ArgNames({"tap_ms", "in_parts", "scale_pct"})
    ->ArgsProduct({{2, 10}, {0, 1}, {118, 300}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
