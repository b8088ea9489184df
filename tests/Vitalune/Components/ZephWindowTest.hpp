#pragma once
// A fresh process with a silent console and a 375 × 667 key window whose root controller is
// shown, for the tests that run transitions between screens.

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>

class ZephWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 375, 667});
        root = make<UIViewController>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        Foundation::RunLoop::main().runUntilIdle();
    }
    void TearDown() override {
        root.reset();
        window.reset();
        Foundation::Process::terminate();
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIViewController> root;
};
