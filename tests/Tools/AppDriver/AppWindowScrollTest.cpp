// The window on a virtual display keeps up with a scroll: two seconds of the populated
// dashboard scrolling deliver frames at the display's pace, as the window counts them (about 60 a
// second on an idle machine; the check leaves room for a busy one, and fails the old pace of a
// frame only when the run loop had work, about 12 a second). The sanitizer builds draw slower
// (36 to 49 a second on this project's machine): there the check is twice the old pace, which
// still fails it.

#include "AppDriver/AppWindow.hpp"
#include "SeededDashboard.hpp"
#include "TestFolder.hpp"

#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"

#include "Foundation/Console.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace app_window_scroll_test {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr double leastFramesPerSecond = 24;
#else
constexpr double leastFramesPerSecond = 40;
#endif

TEST(AppWindowScroll, ADashboardScrollOfTwoSecondsKeepsUpWithTheDisplay) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test runs under xvfb-run)";
    auto options = seededDashboard(testFolder("window-scroll"));
    options.clockMode = Foundation::ClockMode::live;
    AppDriver driver(options);
    Foundation::Console::shared().setEcho(false);
    std::string why;
    const auto window = AppWindow::open(options.device.screenSize, options.device.scale,
                                        "Vitalune scroll", &why);
    ASSERT_NE(window, nullptr) << why;
    using Clock = std::chrono::steady_clock;
    std::shared_ptr<DashboardViewController> dashboard;
    for (const auto until = Clock::now() + std::chrono::seconds(20);
         !dashboard && Clock::now() < until;) {
        window->pump();
        window->waitForNextTurn();
        dashboard = std::dynamic_pointer_cast<DashboardViewController>(driver.topController());
    }
    ASSERT_TRUE(dashboard) << driver.report();
    const auto scroll = dashboard->rootView()->visibleDesign()->scrollView;
    // Settled: the launch's own animations and loads are over.
    for (const auto until = Clock::now() + std::chrono::seconds(1); Clock::now() < until;) {
        window->pump();
        window->waitForNextTurn();
    }
    const double reach = scroll->contentSize().height - scroll->bounds().size.height;
    ASSERT_GT(reach, 600);
    const unsigned before = window->framesShown();
    const auto start = Clock::now();
    for (double elapsed = 0; elapsed < 2;
         elapsed = std::chrono::duration<double>(Clock::now() - start).count()) {
        // 300 points a second, as a steady finger dragged across the window: the mouse moves
        // by whole pixels of the window's picture.
        const double pixels = std::round(300 * elapsed * window->scale());
        scroll->setContentOffset({0, pixels / window->scale()});
        window->pump();
        window->waitForNextTurn();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double rate = (window->framesShown() - before) / seconds;
    RecordProperty("frames_per_second", std::to_string(rate));
    std::cout << "scrolling: " << rate << " frames a second at a refresh of "
              << window->refreshRate() << " a second\n";
    EXPECT_GE(rate, leastFramesPerSecond);
}

} // namespace app_window_scroll_test
