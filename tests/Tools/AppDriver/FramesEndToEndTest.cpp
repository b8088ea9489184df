// The screens of the app as a window shows them, from frames kept between renders (drawn again
// only where they changed), against the same screens drawn afresh: pixel for pixel the same
// after every step of a measurement from a fresh install to its result, and after every step of
// a scroll through the populated dashboard; at a window's scale of a fraction the screen's
// picture is the window's pixel for pixel; and drawn on the frames' own thread while the main
// queue goes on, each frame as the screen was when it began.

#include "AppDriver/AppScript.hpp"
#include "AppDriver/AppWindow.hpp"
#include "SeededDashboard.hpp"
#include "TestFolder.hpp"

#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Bundle.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CARenderer.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace frames_end_to_end_test {

namespace fs = std::filesystem;

// How many pixels differ, and the box (in pixels) around them.
std::pair<std::size_t, CGRect> differingPixels(const CGImage& a, const CGImage& b) {
    if (a.width() != b.width() || a.height() != b.height()) return {a.width() * a.height() + 1, {}};
    const auto& x = a.dataProvider()->bytes();
    const auto& y = b.dataProvider()->bytes();
    std::size_t different = 0;
    CGRect where;
    for (std::size_t i = 0; i + 4 <= x.size(); i += 4)
        if (x[i] != y[i] || x[i + 1] != y[i + 1] || x[i + 2] != y[i + 2] || x[i + 3] != y[i + 3]) {
            ++different;
            const auto pixel = i / 4;
            where = where.unionWith({CGFloat(pixel % a.width()), CGFloat(pixel / a.width()), 1, 1});
        }
    return {different, where};
}

void expectAsDrawnAfresh(ScreenFrames& frames, double scale, const std::string& what) {
    frames.render();
    const auto kept = frames.makeImage();
    const auto fresh = UIWindow::screenImage(scale);
    ASSERT_TRUE(kept && fresh) << what;
    const auto [different, where] = differingPixels(*kept, *fresh);
    EXPECT_EQ(different, 0u) << "pixels that differ after " << what << ", in " << where;
}

TEST(FramesEndToEnd, AMeasurementFromAFreshInstallToItsResultLooksAsDrawnAfresh) {
    const fs::path folder = testFolder("frames-measure");
    fs::remove_all(folder);
    AppDriverOptions options;
    options.sandbox = folder / "sandbox";
    options.promptsWaitForAnswer = true;
    // What the back camera sees: the bundled sample, as `vitalune app` has it.
    options.cameraRecording = Foundation::Bundle::mainResourcePath() / "sample-recording.mkv";
    AppDriver driver(options);
    const double scale = driver.options().device.scale;
    ScreenFrames frames(scale);
    expectAsDrawnAfresh(frames, scale, "the launch");
    std::ifstream script(std::string(VITALUNE_APP_SCRIPTS) + "/result.steps");
    ASSERT_TRUE(script);
    int steps = 0;
    for (const auto& step : parseAppScript(script)) {
        if (step.kind == AppStep::Kind::screenshot || step.kind == AppStep::Kind::print) continue;
        std::ostringstream ignored;
        driver.run(step, ignored);
        expectAsDrawnAfresh(frames, scale, step.line);
        ++steps;
    }
    EXPECT_GE(steps, 10);
    EXPECT_NE(driver.report().find("top: HRVResultViewController"), std::string::npos)
        << driver.report();
}

// The populated dashboard launched over a fresh sandbox in `folder`, with frames kept of the
// screen at the device's scale.
struct DashboardFrames {
    explicit DashboardFrames(const std::string& folder)
        : driver(seededDashboard(testFolder(folder))) {
        driver.settle();
        dashboard = std::dynamic_pointer_cast<DashboardViewController>(driver.topController());
    }
    AppDriver driver;
    std::shared_ptr<DashboardViewController> dashboard;
    const double scale = driver.options().device.scale;
    ScreenFrames frames{scale};
};

TEST(FramesEndToEnd, ThePopulatedDashboardScrolledThroughLooksAsDrawnAfresh) {
    DashboardFrames launched("frames-dashboard");
    auto& [driver, dashboard, scale, frames] = launched;
    ASSERT_TRUE(dashboard) << driver.report();
    const auto scroll = dashboard->rootView()->visibleDesign()->scrollView;
    expectAsDrawnAfresh(frames, scale, "the launch");
    const double end = scroll->contentSize().height - scroll->bounds().size.height;
    ASSERT_GT(end, 400);
    // Small steps as a finger moves, one that is not a whole pixel, then screenfuls to the end
    // and back to the top.
    std::vector<double> offsets = {10, 20, 30, 30 + 1.0 / 3, 45.5};
    for (double y = 300; y < end; y += 300)
        offsets.push_back(y);
    offsets.push_back(end);
    offsets.push_back(end - 10);
    offsets.push_back(0);
    for (const double y : offsets) {
        scroll->setContentOffset({0, y});
        driver.settle();
        expectAsDrawnAfresh(frames, scale, "scrolling to " + std::to_string(y));
    }
}

// A window shrunk to fit a display draws the phone at a scale of a fraction (437 pixels for 390
// points on a display 1024 pixels high): the screen's picture, kept between frames or drawn
// afresh, holds the window's own picture pixel for pixel, with no column resampled.
TEST(FramesEndToEnd, AtAScaleOfAFractionTheScreenHoldsTheWindowsPicturePixelForPixel) {
    DashboardFrames launched("frames-fraction");
    auto& driver = launched.driver;
    const double scale = (1024.0 - 80) / 844;
    ScreenFrames frames(scale);
    frames.render();
    const auto kept = frames.makeImage();
    const auto fresh = UIWindow::screenImage(scale);
    const auto window = CARenderer::makeImage(*UIWindow::keyWindow()->layer(), scale);
    ASSERT_TRUE(kept && fresh && window) << driver.report();
    EXPECT_EQ(window->width(), 437u);
    {
        const auto png = kept->pngData();
        std::ofstream(testFolder("frames-fraction") / "screen.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    for (const auto* screen : {kept.get(), fresh.get()}) {
        const auto [different, where] = differingPixels(*screen, *window);
        EXPECT_EQ(different, 0u) << "pixels of the screen unlike the window's, in " << where;
    }
}

// As the window draws: a frame of a screenful's scroll begun on the frames' thread, and a tap on
// the tab bar while it is on its way. The tap is taken at once, no second frame begins while
// the first is on its way, the first shows the screen as it was when it began, and the next one
// shows the tap.
TEST(FramesEndToEnd, AFrameDrawnOffTheMainQueueShowsTheScreenAsBegunAndTheNextTheTap) {
    DashboardFrames launched("frames-off-thread");
    auto& [driver, dashboard, scale, frames] = launched;
    ASSERT_TRUE(dashboard) << driver.report();
    const auto scroll = dashboard->rootView()->visibleDesign()->scrollView;
    expectAsDrawnAfresh(frames, scale, "the launch");
    const auto window = UIWindow::keyWindow();
    const auto bar = UIInput::find<UIView>(
        window, [](const UIView& view) { return view.className() == "CustomTabBar"; });
    ASSERT_TRUE(bar);
    window->layoutIfNeeded();
    const CGRect tabs = bar->convert(bar->bounds(), nullptr);

    scroll->setContentOffset({0, 700});
    driver.settle();
    const auto begun = UIWindow::screenImage(scale);
    ASSERT_TRUE(frames.beginFrame());
    UIInput::tap(window, {tabs.minX() + tabs.width() * 3 / 8, tabs.midY()});
    driver.settle();
    EXPECT_TRUE(frames.hasFrameInFlight());
    EXPECT_FALSE(frames.beginFrame()) << "one frame on its way at most";
    const auto tapped = UIWindow::screenImage(scale);
    ASSERT_GT(differingPixels(*tapped, *begun).first, 0u) << "the tap shows";

    frames.waitUntilDrawn();
    const auto first = frames.takeDrawnFrame();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isEmpty());
    const auto [unlikeBegun, where] = differingPixels(*frames.makeImage(), *begun);
    EXPECT_EQ(unlikeBegun, 0u) << "pixels unlike the screen when the frame began, in " << where;
    EXPECT_FALSE(frames.takeDrawnFrame()) << "taken once";

    ASSERT_TRUE(frames.beginFrame());
    frames.waitUntilDrawn();
    const auto next = frames.takeDrawnFrame();
    ASSERT_TRUE(next);
    EXPECT_EQ(differingPixels(*frames.makeImage(), *tapped).first, 0u);
}

} // namespace frames_end_to_end_test
