#pragma once
// A fresh process with the app's container and a key window whose root is a plain controller, for
// the HealthKit screens' flows on the simulated clock.

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Application/Dependencies+Launch.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"

#include <gtest/gtest.h>

#include <memory>

class HealthKitScreenFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        container = makeDependencies(std::nullopt);
        window = Foundation::makeShared<UIWindow>();
        base = Foundation::makeShared<UIViewController>();
        window->setRootViewController(base);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        base.reset();
        window.reset();
        container.reset();
        Foundation::Process::terminate();
    }

    std::shared_ptr<Dependencies> container;
    std::shared_ptr<UIWindow> window;
    // The controller the flows are presented over.
    std::shared_ptr<UIViewController> base;
};
