// The window's input-to-frame latency while a change of most of the screen is drawn: the
// populated dashboard jumps by most of a screenful (its cards, charts and texts drawn again), and
// a tap arrives a few milliseconds into that drawing. Two times are counted from the tap's
// arrival: until the loop has handled it (the tab bar takes its pressed colour), and until a
// frame that shows it has been drawn. Drawn on the loop's thread, the frame holds the tap for the
// rest of its drawing, and the tap's own frame follows; drawn on the frames' thread from a
// snapshot (as the window draws), the loop takes the tap at once, and the tap's frame is begun
// as soon as the one under way is done.

#include "AppDriver/ScreenFrames.hpp"
#include "SeededDashboard.hpp"

#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"

#include "Foundation/Console.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIWindow.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace window_frames_bench {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// state.range(0): when the tap arrives, in milliseconds after the change; state.range(1): 1 to
// draw on the frames' thread, 0 on the loop's; state.range(2): the picture's pixels per point,
// in hundredths (118: the window on a 1920 × 1080 display; 300: the phone's own).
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
    const bool offThread = state.range(1) != 0;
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
    double beginning = 0;
    const auto begin = [&] {
        const auto started = Clock::now();
        frames.beginFrame();
        beginning += seconds(Clock::now() - started);
    };
    for (auto _ : state) {
        offset = offset > 0 ? 0 : std::min(reach, 700.0);
        scroll->setContentOffset({0, offset});
        const auto start = Clock::now();
        const auto arrives = start + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(arrival));
        bool taken = false;
        // Whether the frame under way (or the last drawn) was begun after the tap.
        bool tapInFrame = false;
        double latency = 0;
        if (offThread) begin();
        for (;;) {
            if (!taken && Clock::now() >= arrives) {
                handling += seconds(Clock::now() - arrives);
                // The tap's change: the bar takes its pressed colour.
                pressed = !pressed;
                tapped->setBackgroundColor(pressed ? UIColor(0.8, 0.85, 1, 1) : UIColor(1, 1, 1, 1));
                taken = true;
            }
            if (!offThread) {
                const CGRect drawn = frames.render();
                if (taken && drawn.intersects(tappedPixels)) {
                    latency = seconds(Clock::now() - arrives);
                    break;
                }
                // The change is drawn before the tap comes: the loop waits for it.
                if (!taken) std::this_thread::sleep_until(arrives);
                continue;
            }
            // The loop sleeps until the tap comes, or (once it is taken) until the frame on its
            // way is drawn, as the window's loop waits for its events.
            if (!taken) {
                std::this_thread::sleep_until(arrives);
                continue;
            }
            frames.waitUntilDrawn();
            const auto drawn = frames.takeDrawnFrame();
            if (drawn && tapInFrame) {
                if (!drawn->intersects(tappedPixels))
                    state.SkipWithError("the tap's frame does not draw the tab bar");
                latency = seconds(Clock::now() - arrives);
                break;
            }
            tapInFrame = true;
            begin();
        }
        changeDrawing += seconds(Clock::now() - start);
        state.SetIterationTime(latency);
    }
    const auto perIteration = [&](double total) {
        return benchmark::Counter(total * 1000 / static_cast<double>(state.iterations()));
    };
    state.counters["tap handled, ms"] = perIteration(handling);
    state.counters["frames begun, ms"] = perIteration(beginning);
    state.counters["change and tap drawn, ms"] = perIteration(changeDrawing);
}

void BM_TapDuringAScreenChange(benchmark::State& state) { inputToFrame(state); }
BENCHMARK(BM_TapDuringAScreenChange)
    ->ArgNames({"tap_ms", "off_thread", "scale_pct"})
    ->ArgsProduct({{2, 10}, {0, 1}, {118, 300}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace window_frames_bench
