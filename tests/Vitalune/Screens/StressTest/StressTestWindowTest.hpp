#pragma once
// A fresh process on the simulated clock with a key window the size of the default notched
// phone, for the stress test's view tests. Test support.

#include "Foundation/Clock.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>

class StressTestWindowTest : public ::testing::Test {
protected:
    void SetUp() override { launchOn(UIDeviceProfile::iPhone13Pro()); }
    // Ends the running process (drop the views first) and starts a new one on `profile` with a
    // key window of its screen's size.
    void relaunchOn(const UIDeviceProfile& profile) {
        window.reset();
        Foundation::Process::terminate();
        launchOn(profile);
    }
    void TearDown() override {
        window.reset();
        Foundation::Process::terminate();
    }
    static double now() { return Foundation::Process::current().clock().mediaTime(); }
    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }
    // Puts `view` in the window, filling it.
    void show(const std::shared_ptr<UIView>& view) const {
        window->addSubview(view);
        view->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    }

    std::shared_ptr<UIWindow> window;

private:
    void launchOn(const UIDeviceProfile& profile) {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        UIDevice::current()->setProfile(profile);
        window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
    }
};
