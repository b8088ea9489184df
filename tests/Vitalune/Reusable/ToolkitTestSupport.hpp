/*
 * Launches a process with a white key window for each test and takes both down again, window
 * first. A test puts its view up with place(), moves time on with run() or advance(), and calls
 * show() when later changes have to be laid out and drawn. These steps share `window`, which
 * relaunchOn() replaces, so views placed earlier have to be built and placed anew. The colour
 * helpers need no fixture; pixelIs() judges a pixel through colorNear().
 */
#pragma once
// A window to place toolkit views in on the simulated clock, and pixel checks of rendered images.

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

class ToolkitViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->setBackgroundColor(UIColor::whiteColor());
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        Foundation::Process::terminate();
    }
    // Adds `view` to the window at `frame`, lays out and draws it.
    template <class V> std::shared_ptr<V> place(const std::shared_ptr<V>& view, CGRect frame) {
        // Frame and superview are set before show(), so on return the view's layout is already
        // current.
        view->setFrame(frame);
        window->addSubview(view);
        show();
        return view;
    }
    void show() { window->layoutAndDisplayIfNeeded(); }
    // A new process on a phone of `profile` with its screen-sized window (views read the device
    // when they are built).
    void relaunchOn(const UIDeviceProfile& profile) {
        // The old window goes before the new process starts, and the profile is set before the new
        // window is built.
        window.reset();
        Foundation::ProcessOptions options;
        options.machineIdentifier = profile.machineIdentifier;
        Foundation::Process::launch(options);
        Foundation::Console::shared().setEcho(false);
        UIDevice::current()->setProfile(profile);
        window = Foundation::makeShared<UIWindow>(CGRect{{0, 0}, profile.screenSize});
        window->setBackgroundColor(UIColor::whiteColor());
        window->makeKeyAndVisible();
    }
    static void run() { Foundation::RunLoop::main().runUntilIdle(); }
    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }

    std::shared_ptr<UIWindow> window;
};

// Each channel must differ by less than the tolerance; 0.08 is about 20 steps of 255. Alpha is not
// compared, so a transparent colour can match an opaque one.
inline bool colorNear(const UIColor& c, const UIColor& expected, double tolerance = 0.08) {
    return std::abs(c.red() - expected.red()) < tolerance &&
           std::abs(c.green() - expected.green()) < tolerance &&
           std::abs(c.blue() - expected.blue()) < tolerance;
}

inline ::testing::AssertionResult pixelIs(const UIImage& image, CGPoint at, const UIColor& expected) {
    const auto color = image.pixelColor(at);
    // A point without a pixel is reported as a failure of its own, ahead of the dereference below.
    if (!color) return ::testing::AssertionFailure() << "no pixel at " << at;
    if (colorNear(*color, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel at " << at << " is " << *color << ", not "
                                         << expected;
}
