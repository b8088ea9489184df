// The window on a real display (the test runs under a virtual X server): a click selects a tab,
// keys reach a field, and the window's pixels are those of the headless picture.

#include "AppDriver/AppWindow.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIControl.hpp"
#include "UIKit/UIDatePicker.hpp"
#include "UIKit/UITabBar.hpp"
#include "UIKit/UITabBarController.hpp"
#include "UIKit/UITabBarItem.hpp"
#include "UIKit/UITextField.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIWindow.hpp"

#include "DisplayPixels.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>

namespace app_window_test {

class AppWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test runs under xvfb-run)";
        Foundation::ProcessOptions options;
        options.clockMode = Foundation::ClockMode::live;
        Foundation::Process::launch(options);
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override {
        window.reset();
        Foundation::Process::terminate();
    }

    // Turns the window until `done` holds (at most `seconds`).
    bool pumpUntil(const std::function<bool()>& done, double seconds = 5) {
        const auto end = std::chrono::steady_clock::now() +
                         std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double>(seconds));
        while (std::chrono::steady_clock::now() < end) {
            window->pump();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // Where a point of the phone's screen is on the display.
    std::pair<int, int> onDisplay(CGPoint point) const {
        const auto frame = window->frameOnDisplay();
        return {static_cast<int>(frame.minX() + point.x * window->scale()),
                static_cast<int>(frame.minY() + point.y * window->scale())};
    }
    void xdotool(const std::string& arguments) const {
        ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
    }
    void click(CGPoint point) const {
        const auto [x, y] = onDisplay(point);
        xdotool("mousemove " + std::to_string(x) + ' ' + std::to_string(y) + " click 1");
    }

    std::unique_ptr<AppWindow> window;
};

TEST_F(AppWindowTest, AClickSelectsATabKeysReachAFieldAndThePixelsEqualTheHeadlessPicture) {
    const auto screen = std::make_shared<UIWindow>();
    const auto tabs = make<UITabBarController>();
    const auto feed = make<UIViewController>();
    const auto measure = make<UIViewController>();
    feed->tabBarItem()->setTitle("Feed");
    measure->tabBarItem()->setTitle("Measure");
    measure->view()->setBackgroundColor(UIColor(0.9, 0.3, 0.2, 1));
    const auto field = std::make_shared<UITextField>(CGRect{20, 100, 350, 40});
    field->setBackgroundColor(UIColor(0.95, 0.95, 0.95, 1));
    feed->view()->addSubview(field);
    tabs->setViewControllers({feed, measure});
    screen->setRootViewController(tabs);
    screen->makeKeyAndVisible();
    Foundation::RunLoop::main().runUntilIdle();

    std::string why;
    window = AppWindow::open({390, 844}, 3, "Vitalune test", &why);
    ASSERT_NE(window, nullptr) << why;
    EXPECT_LE(window->scale(), 3);
    const auto frame = window->frameOnDisplay();
    EXPECT_EQ(frame.width(), std::ceil(390 * window->scale()));
    pumpUntil([] { return false; }, 0.5); // lets the window come up

    click({195, 120});
    ASSERT_TRUE(pumpUntil([&] { return field->isFirstResponder(); })) << "the click on the field";
    xdotool("type --delay 20 'hi there'");
    ASSERT_TRUE(pumpUntil([&] { return field->text() == "hi there"; })) << field->text();
    xdotool("key BackSpace");
    ASSERT_TRUE(pumpUntil([&] { return field->text() == "hi ther"; })) << field->text();

    screen->layoutIfNeeded();
    const auto item = tabs->tabBar()->itemFrame(1);
    click(tabs->tabBar()->convert(CGPoint{item.midX(), item.midY()}, nullptr));
    ASSERT_TRUE(pumpUntil([&] { return tabs->selectedIndex() == 1; })) << "the click on the tab";
    pumpUntil([] { return false; }, 0.5);

    // The display's pixels where the window is, against the picture drawn headless.
    const auto expected = UIWindow::screenImage(window->scale());
    ASSERT_NE(expected, nullptr);
    const int width = static_cast<int>(frame.width());
    const int height = static_cast<int>(frame.height());
    const auto shown = displayPixels(static_cast<int>(frame.minX()), static_cast<int>(frame.minY()),
                                     width, height);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    ASSERT_EQ(width, static_cast<int>(expected->width()));
    std::size_t different = 0;
    const auto& bytes = expected->dataProvider()->bytes();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto* rgba = bytes.data() + static_cast<std::size_t>(y) * expected->bytesPerRow() +
                               static_cast<std::size_t>(x) * 4;
            const std::uint32_t want = (std::uint32_t{rgba[0]} << 16) |
                                       (std::uint32_t{rgba[1]} << 8) | rgba[2];
            if (shown[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)] != want)
                ++different;
        }
    }
    EXPECT_EQ(different, 0u) << "pixels that differ from the headless picture";
}

// An alert in the window: a click on its "OK" row, made on the display, dismisses it and runs
// the button's handler; a click on the dimmed area beside the box does nothing.
TEST_F(AppWindowTest, AClickOnAnAlertButtonDismissesTheAlert) {
    const auto screen = std::make_shared<UIWindow>();
    const auto root = make<UIViewController>();
    root->view()->setBackgroundColor(UIColor(1, 1, 1, 1));
    screen->setRootViewController(root);
    screen->makeKeyAndVisible();
    const auto alert = make<UIAlertController>("Could not send the instructions",
                                               "No account uses this e-mail address.",
                                               UIAlertControllerStyle::alert);
    int handled = 0;
    alert->addAction(std::make_shared<UIAlertAction>("OK", UIAlertActionStyle::default_,
                                                     [&](UIAlertAction&) { ++handled; }));
    root->present(alert, false);
    Foundation::RunLoop::main().runUntilIdle();

    std::string why;
    window = AppWindow::open({390, 844}, 3, "Vitalune test", &why);
    ASSERT_NE(window, nullptr) << why;
    pumpUntil([] { return false; }, 0.5); // lets the window come up
    screen->layoutIfNeeded();
    std::shared_ptr<UIView> ok;
    for (const auto& subview : alert->view()->subviews())
        if (std::dynamic_pointer_cast<UIControl>(subview)) ok = subview;
    ASSERT_TRUE(ok) << "the alert's button";
    const auto row = ok->convert(ok->bounds(), nullptr);

    click({20, 100});
    pumpUntil([] { return false; }, 0.5);
    EXPECT_EQ(root->presentedViewController(), alert) << "the dimmed area takes no action";
    EXPECT_EQ(handled, 0);

    click({row.midX(), row.midY()});
    ASSERT_TRUE(pumpUntil([&] { return root->presentedViewController() == nullptr; }))
        << "the click on OK";
    ASSERT_TRUE(pumpUntil([&] { return handled == 1; }));
}

TEST_F(AppWindowTest, ADragOnTheYearWheelTurnsTheDatePicker) {
    const auto screen = std::make_shared<UIWindow>();
    const auto root = make<UIViewController>();
    const auto picker = std::make_shared<UIDatePicker>(CGRect{20, 300, 350, 215});
    picker->setDatePickerMode(UIDatePicker::Mode::date);
    picker->setPreferredDatePickerStyle(UIDatePicker::Style::wheels);
    const auto calendar = Foundation::Calendar::current();
    const auto start = *calendar.date(Foundation::DateComponents{2000, 3, 15, 12});
    picker->setDate(start);
    root->view()->addSubview(picker);
    screen->setRootViewController(root);
    screen->makeKeyAndVisible();
    Foundation::RunLoop::main().runUntilIdle();

    std::string why;
    window = AppWindow::open({390, 844}, 3, "Vitalune test", &why);
    ASSERT_NE(window, nullptr) << why;
    pumpUntil([] { return false; }, 0.5);

    // Three rows up, in small moves as a hand makes them.
    const auto column = picker->convert(picker->wheelFrame(UIDatePicker::Wheel::year), nullptr);
    const CGPoint from{column.midX(), column.midY()};
    const auto [x, y] = onDisplay(from);
    const int toY = onDisplay({from.x, from.y - 3 * UIDatePicker::rowHeight}).second;
    std::string moves = "mousemove " + std::to_string(x) + ' ' + std::to_string(y) + " mousedown 1";
    for (int step = 1; step <= 8; ++step)
        moves += " sleep 0.03 mousemove " + std::to_string(x) + ' ' +
                 std::to_string(y + (toY - y) * step / 8);
    moves += " sleep 0.05 mouseup 1";
    xdotool(moves);
    ASSERT_TRUE(pumpUntil([&] {
        return calendar.component(Foundation::Calendar::Component::year, picker->date()) == 2003;
    })) << "the year after the drag: "
        << calendar.component(Foundation::Calendar::Component::year, picker->date());
    EXPECT_EQ(calendar.component(Foundation::Calendar::Component::month, picker->date()), 3);
    EXPECT_EQ(calendar.component(Foundation::Calendar::Component::day, picker->date()), 15);
}

} // namespace app_window_test
