#pragma once
// A fresh process with a simulated clock and one key window of 390 × 844 points, for the tests
// of controls, gestures and input.

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class ControlsTest : public ::testing::Test {
public:
    void SetUp() override {
        Foundation::Process::launch();
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        Foundation::Process::terminate();
    }

    template <class T = UIView>
    std::shared_ptr<T> add(const CGRect& frame, const std::shared_ptr<UIView>& parent = nullptr) {
        auto view = Foundation::makeShared<T>();
        view->setFrame(frame);
        (parent ? parent : std::static_pointer_cast<UIView>(window))->addSubview(view);
        if (!parent) added.push_back(view);
        return view;
    }
    // Removes the views add() put straight into the window.
    void removeAdded() {
        for (const auto& view : added)
            view->removeFromSuperview();
        added.clear();
    }

    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }

    std::shared_ptr<UIWindow> window;
    std::vector<std::shared_ptr<UIView>> added;
};
