#pragma once
// A phone of a given profile with a base controller to present the activity screens over, on the
// simulated clock. The activity screens read no service: their container holds none.

#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/TimeZone.hpp"
#include "Rx/DisposeBag.hpp"
#include "Support/DeviceProcess.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"

#include "../ScreenContainerTestSupport.hpp"

#include <gtest/gtest.h>

#include <memory>

class ActivityScreenTest : public ::testing::Test {
protected:
    void SetUp() override { launch(UIDeviceProfile::iPhone13Pro()); }
    void TearDown() override { stop(); }
    void launch(const UIDeviceProfile& profile) {
        launchProcessOnMachine(profile.machineIdentifier);
        UIDevice::current()->setProfile(profile);
        Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
        Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
        container = makeScreenContainer();
        window = Foundation::makeShared<UIWindow>();
        base = Foundation::makeShared<UIViewController>();
        window->setRootViewController(base);
        window->makeKeyAndVisible();
    }
    virtual void stop() {
        base.reset();
        window.reset();
        container.reset();
        Foundation::Process::terminate();
    }
    // Starts `flow` over the base and lets the presentation end.
    template <class Flow> void present(const std::shared_ptr<Flow>& flow) {
        flow->start().subscribe([this](const auto&) { ++events; }).disposed(bag);
        Foundation::RunLoop::main().advance(1);
        window->layoutAndDisplayIfNeeded();
    }
    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }

    std::shared_ptr<Dependencies> container;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIViewController> base;
    int events = 0;
    Rx::DisposeBag bag;
};
