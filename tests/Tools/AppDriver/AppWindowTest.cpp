// The window on a real display (the test runs under a virtual X server): a click selects a tab,
// keys reach a field, and the window's pixels are those of the headless picture; the number
// keyboard's bar answers clicks, Return and Escape; the wheel scrolls what is under the pointer;
// a permission prompt waits for a click; a closed or destroyed window ends its turns.

#include "AppDriver/AppWindow.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl.hpp"
#include "UIKit/UIDatePicker.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIKeyboard.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UITabBar.hpp"
#include "UIKit/UITabBarController.hpp"
#include "UIKit/UITabBarItem.hpp"
#include "UIKit/UITextField.hpp"
#include "UIKit/UIToolbar.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Reusable/AgeFieldToolbar.hpp"

#include "DisplayPixels.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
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
        screen.reset();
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
    // The same while the window turns, as a person's hand moves while the app runs: each event
    // is taken at about the time it comes.
    void xdotoolWhileRunning(const std::string& arguments) {
        std::atomic<bool> done{false};
        int result = -1;
        std::thread hand([&] {
            result = std::system(("xdotool " + arguments).c_str());
            done = true;
        });
        pumpUntil([&] { return done.load(); }, 10);
        hand.join();
        ASSERT_EQ(result, 0) << arguments;
    }
    void click(CGPoint point, int button = 1) const {
        const auto [x, y] = onDisplay(point);
        xdotool("mousemove " + std::to_string(x) + ' ' + std::to_string(y) + " click " +
                std::to_string(button));
    }
    // How many of the display's pixels in `area` (pixels of the window's picture) differ from
    // the picture drawn headless at the window's scale; -1 when the display cannot be read.
    long pixelsUnlikeHeadless(CGRect area) const {
        const auto expected = UIWindow::screenImage(window->scale());
        const auto frame = window->frameOnDisplay();
        const int x0 = static_cast<int>(area.minX()), y0 = static_cast<int>(area.minY());
        const int width = static_cast<int>(area.width()), height = static_cast<int>(area.height());
        const auto shown = displayPixels(static_cast<int>(frame.minX()) + x0,
                                         static_cast<int>(frame.minY()) + y0, width, height);
        if (!expected || shown.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
            return -1;
        long different = 0;
        const auto& bytes = expected->dataProvider()->bytes();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto* rgba = bytes.data() +
                                   static_cast<std::size_t>(y0 + y) * expected->bytesPerRow() +
                                   static_cast<std::size_t>(x0 + x) * 4;
                const std::uint32_t want = (std::uint32_t{rgba[0]} << 16) |
                                           (std::uint32_t{rgba[1]} << 8) | rgba[2];
                if (shown[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(x)] != want)
                    ++different;
            }
        }
        return different;
    }
    // The window's id on the X display, found by its title.
    std::string x11WindowNamed(const std::string& title) const {
        std::string id;
        if (FILE* out = popen(("xdotool search --name '" + title + "'").c_str(), "r")) {
            char line[64];
            if (fgets(line, sizeof line, out)) id = line;
            pclose(out);
        }
        while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
        return id;
    }
    // Shows `root` in a key window, then opens the app window over the screen and lets it come
    // up; false when it cannot open.
    bool showInWindow(const std::shared_ptr<UIViewController>& root) {
        screen = Foundation::makeShared<UIWindow>();
        screen->setRootViewController(root);
        screen->makeKeyAndVisible();
        Foundation::RunLoop::main().runUntilIdle();
        window = openWindow();
        if (!window) return false;
        pumpUntil([] { return false; }, 0.5);
        return true;
    }
    std::unique_ptr<AppWindow> openWindow(const std::string& title = "Vitalune test") {
        std::string why;
        auto opened = AppWindow::open({390, 844}, 3, title, &why);
        EXPECT_NE(opened, nullptr) << why;
        return opened;
    }

    std::shared_ptr<UIWindow> screen;
    std::unique_ptr<AppWindow> window;
};

TEST_F(AppWindowTest, AClickSelectsATabKeysReachAFieldAndThePixelsEqualTheHeadlessPicture) {
    const auto screen = Foundation::makeShared<UIWindow>();
    const auto tabs = make<UITabBarController>();
    const auto feed = make<UIViewController>();
    const auto measure = make<UIViewController>();
    feed->tabBarItem()->setTitle("Feed");
    measure->tabBarItem()->setTitle("Measure");
    measure->view()->setBackgroundColor(UIColor(0.9, 0.3, 0.2, 1));
    const auto field = Foundation::makeShared<UITextField>(CGRect{20, 100, 350, 40});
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
    ASSERT_EQ(static_cast<std::size_t>(frame.width()), UIWindow::screenImage(window->scale())->width());
    EXPECT_EQ(pixelsUnlikeHeadless({0, 0, frame.width(), frame.height()}), 0)
        << "pixels that differ from the headless picture";
}

// An alert in the window: a click on its "OK" row, made on the display, dismisses it and runs
// the button's handler; a click on the dimmed area beside the box does nothing.
// The window's picture is the screen's in whole pixels: shrunk to fit the display, the scale is
// one at which the screen is whole pixels wide and high, and the window's last column and row
// show the white screen, not a grey line of pixels the screen only partly covers.
TEST_F(AppWindowTest, ThePictureIsWholePixelsWithNoGreyEdge) {
    struct Case {
        CGSize size;
        double wanted, whole;
    };
    const Case cases[] = {{{390, 844}, 1.1185, 1.0}, {{390, 844}, 3, 3},
                          {{320, 568}, 1.66, 1.625}, {{375.5, 667}, 1.3, 1.3}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(AppWindow::wholePixelScale(c.size, c.wanted), c.whole)
            << c.size.width << " x " << c.size.height << " at " << c.wanted;

    const auto root = make<UIViewController>();
    root->view()->setBackgroundColor(UIColor(1, 1, 1, 1));
    if (!showInWindow(root)) return;
    const double scale = window->scale();
    EXPECT_DOUBLE_EQ(390 * scale, std::round(390 * scale));
    EXPECT_DOUBLE_EQ(844 * scale, std::round(844 * scale));
    const auto frame = window->frameOnDisplay();
    const int right = static_cast<int>(frame.maxX()) - 1;
    const int top = static_cast<int>(frame.minY() + 100 * scale);
    const int rows = static_cast<int>(600 * scale);
    const auto column = displayPixels(right, top, 1, rows);
    ASSERT_EQ(column.size(), static_cast<std::size_t>(rows)) << "the display cannot be read";
    for (std::size_t y = 0; y < column.size(); ++y)
        ASSERT_EQ(column[y], 0xFFFFFFu) << "the last column, " << y << " px below 100 pt";
    const auto bottom = displayPixels(static_cast<int>(frame.minX() + 20 * scale),
                                      static_cast<int>(frame.maxY()) - 1,
                                      static_cast<int>(300 * scale), 1);
    for (std::size_t x = 0; x < bottom.size(); ++x)
        ASSERT_EQ(bottom[x], 0xFFFFFFu) << "the last row, " << x << " px from 20 pt";
}

TEST_F(AppWindowTest, AClickOnAnAlertButtonDismissesTheAlert) {
    const auto screen = Foundation::makeShared<UIWindow>();
    const auto root = make<UIViewController>();
    root->view()->setBackgroundColor(UIColor(1, 1, 1, 1));
    screen->setRootViewController(root);
    screen->makeKeyAndVisible();
    const auto alert = make<UIAlertController>("Could not send the instructions",
                                               "No account uses this e-mail address.",
                                               UIAlertControllerStyle::alert);
    int handled = 0;
    alert->addAction(Foundation::makeShared<UIAlertAction>("OK", UIAlertActionStyle::default_,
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
    const auto screen = Foundation::makeShared<UIWindow>();
    const auto root = make<UIViewController>();
    const auto picker = Foundation::makeShared<UIDatePicker>(CGRect{20, 300, 350, 215});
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

// A drag from the window's left edge takes a pushed screen back, as a swipe from the phone's
// edge does.
TEST_F(AppWindowTest, ADragFromTheLeftEdgeTakesAPushedScreenBack) {
    const auto first = make<UIViewController>();
    const auto navigation = make<UINavigationController>(first);
    ASSERT_TRUE(showInWindow(navigation));
    navigation->pushViewController(make<UIViewController>(), false);
    pumpUntil([] { return false; }, 0.3);
    ASSERT_EQ(navigation->viewControllers().size(), 2u);

    const auto [x, y] = onDisplay({1, 400});
    const int toX = onDisplay({300, 400}).first;
    std::string moves = "mousemove " + std::to_string(x) + ' ' + std::to_string(y) + " mousedown 1";
    for (int step = 1; step <= 8; ++step)
        moves += " sleep 0.03 mousemove " + std::to_string(x + (toX - x) * step / 8) + ' ' +
                 std::to_string(y);
    moves += " sleep 0.05 mouseup 1";
    xdotool(moves);
    EXPECT_TRUE(pumpUntil([&] {
        return navigation->topViewController() == first && !navigation->isTransitioning();
    })) << "still " << navigation->viewControllers().size() << " screens";
}

// A quick flick from the window's left edge goes back though it ends short of half the width, as
// a flick on the phone does: the pan takes its speed from the mouse's last moves. The same way
// held still before the release slides the screen back.
TEST_F(AppWindowTest, AFlickFromTheLeftEdgeGoesBackShortOfHalfTheWidth) {
    const struct Case {
        const char* name;
        const char* stillBeforeRelease; // seconds, for xdotool
        bool pops;
    } cases[] = {{"let go while moving", "0", true}, {"held still, then let go", "0.3", false}};
    const auto first = make<UIViewController>();
    const auto navigation = make<UINavigationController>(first);
    ASSERT_TRUE(showInWindow(navigation));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto second = make<UIViewController>();
        navigation->pushViewController(second, false);
        pumpUntil([] { return false; }, 0.3);
        ASSERT_EQ(navigation->topViewController(), second);

        // 120 points, short of half of 390, in six moves 12 ms apart.
        const auto [x, y] = onDisplay({1, 400});
        const int toX = onDisplay({121, 400}).first;
        std::string moves =
            "mousemove " + std::to_string(x) + ' ' + std::to_string(y) + " mousedown 1";
        for (int step = 1; step <= 6; ++step)
            moves += " sleep 0.012 mousemove " + std::to_string(x + (toX - x) * step / 6) + ' ' +
                     std::to_string(y);
        moves += std::string(" sleep ") + c.stillBeforeRelease + " mouseup 1";
        xdotoolWhileRunning(moves);
        pumpUntil([] { return false; }, 0.5);
        EXPECT_EQ(navigation->topViewController(), c.pops ? first : second)
            << navigation->viewControllers().size() << " screens";
        if (!c.pops) navigation->popViewController(false);
        pumpUntil([] { return false; }, 0.2);
    }
}

// The age field's number keyboard bar in the window: Return is its "Done", Escape its "Cancel",
// a click on "Done" works as on the phone, and the bar goes with its field.
TEST_F(AppWindowTest, TheAccessoryBarAnswersClicksReturnAndEscapeAndGoesWithItsField) {
    const auto root = make<UIViewController>();
    root->view()->setBackgroundColor(UIColor(1, 1, 1, 1));
    const auto field = Foundation::makeShared<UITextField>(CGRect{20, 100, 350, 40});
    field->setKeyboardType(UIKeyboardType::asciiCapableNumberPad);
    const auto bar = Foundation::makeShared<UIToolbar>(CGRect{0, 0, 390, 52});
    const auto cancel = Foundation::makeShared<UIButton>();
    const auto done = Foundation::makeShared<UIButton>();
    setUpAgeFieldToolbar(*bar, cancel, done);
    layOutAgeFieldToolbar(*cancel, *done);
    field->setInputAccessoryView(bar);
    int checks = 0;
    Rx::DisposeBag bag;
    bindAgeFieldToolbar(field, cancel, done, [&] { ++checks; }, bag);
    root->view()->addSubview(field);
    ASSERT_TRUE(showInWindow(root));
    const auto barShown = [] {
        const auto strip = UIKeyboard::accessoryWindow();
        return strip && !strip->isHidden();
    };

    click({195, 120});
    ASSERT_TRUE(pumpUntil([&] { return field->isFirstResponder() && barShown(); }));
    xdotool("type --delay 20 42");
    ASSERT_TRUE(pumpUntil([&] { return field->text() == "42"; })) << field->text();
    xdotool("key Return");
    ASSERT_TRUE(pumpUntil([&] { return checks == 1; })) << "Return is Done";
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_FALSE(barShown());
    EXPECT_EQ(field->text(), "42");

    click({195, 120});
    ASSERT_TRUE(pumpUntil([&] { return barShown(); }));
    xdotool("type --delay 20 7");
    ASSERT_TRUE(pumpUntil([&] { return field->text() == "427"; })) << field->text();
    xdotool("key Escape");
    ASSERT_TRUE(pumpUntil([&] { return field->text() == "42" && !barShown(); }))
        << "Escape is Cancel, which gives back the age before the edit: " << field->text();
    EXPECT_EQ(checks, 1);

    click({195, 120});
    ASSERT_TRUE(pumpUntil([&] { return barShown(); }));
    UIKeyboard::accessoryWindow()->layoutIfNeeded();
    const auto doneFrame = done->convert(done->bounds(), nullptr);
    const auto strip = UIKeyboard::accessoryWindow()->frame();
    click({strip.minX() + doneFrame.midX(), strip.minY() + doneFrame.midY()});
    ASSERT_TRUE(pumpUntil([&] { return checks == 2; })) << "the click on Done";
    EXPECT_FALSE(barShown());

    // The field's screen goes while it edits: the bar is not left over what comes next.
    click({195, 120});
    ASSERT_TRUE(pumpUntil([&] { return barShown(); }));
    const auto covered = UIKeyboard::accessoryWindow()->frame();
    field->removeFromSuperview();
    ASSERT_TRUE(pumpUntil([&] { return !barShown(); }));
    pumpUntil([] { return false; }, 0.3);
    const double scale = window->scale();
    EXPECT_EQ(pixelsUnlikeHeadless({0, std::floor(covered.minY() * scale), std::floor(390 * scale),
                                    std::floor(covered.height() * scale)}),
              0)
        << "the display where the bar was";
}

// A wheel's notches over one of two lists scroll that one, 40 points a notch, down and up.
TEST_F(AppWindowTest, TheMouseWheelScrollsTheScrollViewUnderThePointer) {
    const auto root = make<UIViewController>();
    std::shared_ptr<UIScrollView> lists[2];
    for (int i = 0; i < 2; ++i) {
        lists[i] = Foundation::makeShared<UIScrollView>(CGRect{195.0 * i, 100, 195, 400});
        lists[i]->setContentSize({195, 2000});
        lists[i]->setBackgroundColor(UIColor(0.9, 0.9 - 0.3 * i, 0.9, 1));
        root->view()->addSubview(lists[i]);
    }
    ASSERT_TRUE(showInWindow(root));
    const auto offset = [&](int i) { return lists[i]->contentOffset().y; };

    const auto [x, y] = onDisplay({290, 300});
    xdotool("mousemove " + std::to_string(x) + ' ' + std::to_string(y) +
            " click 5 sleep 0.05 click 5 sleep 0.05 click 5");
    ASSERT_TRUE(pumpUntil([&] { return offset(1) == 120; })) << offset(1);
    xdotool("click 4");
    ASSERT_TRUE(pumpUntil([&] { return offset(1) == 80; })) << offset(1);
    EXPECT_EQ(offset(0), 0) << "the list beside it";
    click({100, 300}, 4);
    pumpUntil([] { return false; }, 0.2);
    EXPECT_EQ(offset(0), 0) << "up at its top it stays";
    click({100, 300}, 5);
    ASSERT_TRUE(pumpUntil([&] { return offset(0) == 40; })) << offset(0);
}

// The camera's permission prompt waits in the window as it does headless, and a click answers.
TEST_F(AppWindowTest, TheCameraPromptShowsInTheWindowAndAClickAnswersIt) {
    const auto screen = Foundation::makeShared<UIWindow>();
    const auto root = make<UIViewController>();
    root->view()->setBackgroundColor(UIColor(1, 1, 1, 1));
    screen->setRootViewController(root);
    screen->makeKeyAndVisible();
    AVCaptureDevice::setAccessPrompt({.grants = false, .answerDelay = 0, .waitsForAnswer = true});
    std::atomic<int> answer{-1};
    AVCaptureDevice::requestAccess(AVMediaType::video, [&](bool granted) { answer = granted; });
    ASSERT_TRUE(AVCaptureDevice::isAccessPromptShowing(AVMediaType::video));
    window = openWindow();
    ASSERT_TRUE(window);
    // The prompt's two buttons, "Don't Allow" and then "OK", in a window over the screen's.
    std::shared_ptr<UIView> ok;
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& shown : UIWindow::windows()) {
            if (shown->isHidden() || shown == screen) continue;
            shown->layoutIfNeeded();
            const auto buttons = UIInput::findAll<UIControl>(shown, [](const UIView& view) {
                return view.className() == "UIAlertControllerButton";
            });
            if (buttons.size() == 2) ok = buttons[1];
        }
        return ok != nullptr;
    })) << "an alert with two buttons";
    pumpUntil([] { return false; }, 0.5); // it comes up
    EXPECT_TRUE(AVCaptureDevice::isAccessPromptShowing(AVMediaType::video));
    EXPECT_EQ(answer, -1) << "it waits for the person";

    const auto row = ok->convert(ok->bounds(), nullptr);
    click({row.midX(), row.midY()});
    ASSERT_TRUE(pumpUntil([&] { return answer == 1; })) << "the click on OK";
    EXPECT_EQ(AVCaptureDevice::authorizationStatus(AVMediaType::video),
              AVAuthorizationStatus::authorized);
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& shown : UIWindow::windows())
            if (!shown->isHidden() && shown != screen) return false;
        return true;
    })) << "the prompt's window goes";
}

// Closed by the window manager's close button or destroyed by another program, the window ends
// its turns, and the process goes on: another window opens after it.
TEST_F(AppWindowTest, ClosingTheWindowEndsItsTurnsAndTheProcessGoesOn) {
    const auto screen = Foundation::makeShared<UIWindow>();
    const auto root = make<UIViewController>();
    root->view()->setBackgroundColor(UIColor(0.2, 0.5, 0.9, 1));
    screen->setRootViewController(root);
    screen->makeKeyAndVisible();
    struct Case {
        const char* what;
        std::function<void(const std::string& id)> close;
    };
    const Case cases[] = {
        {"the close button's message",
         [](const std::string& id) { ASSERT_TRUE(askWindowToClose(std::stoul(id))); }},
        {"destroyed by a tool", [this](const std::string& id) { xdotool("windowclose " + id); }},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string title = "Vitalune close " + std::to_string(++run);
        window = openWindow(title);
        ASSERT_TRUE(window);
        pumpUntil([] { return false; }, 0.3);
        const auto id = x11WindowNamed(title);
        ASSERT_FALSE(id.empty());
        c.close(id);
        bool ended = false;
        for (int turn = 0; turn < 300 && !ended; ++turn) {
            root->view()->setBackgroundColor(UIColor(0.1 * (turn % 10), 0.5, 0.9, 1));
            ended = !window->pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(ended) << "the window's turns end";
        window.reset();
    }
}

} // namespace app_window_test
