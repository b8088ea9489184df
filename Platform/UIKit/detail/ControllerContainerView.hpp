#pragma once
// Internal to UIKit: the root view of a container controller (navigation, tab bar), which lays
// out the container's bars and its child's view in each layout pass through a callback that
// holds the controller weakly, and may ask the controller whether a recogniser on it begins.

#include "UIKit/UIView.hpp"

#include <functional>

namespace detail {

class ControllerContainerView : public UIView {
public:
    explicit ControllerContainerView(const CGRect& frame) : UIView(frame) {}

    void setLayout(std::function<void()> layout) { layout_ = std::move(layout); }
    void layoutSubviews() override {
        if (layout_) layout_();
    }
    // Asked before a recogniser on this view begins (none: it may).
    void setShouldBegin(std::function<bool(UIGestureRecognizer&)> shouldBegin) {
        shouldBegin_ = std::move(shouldBegin);
    }
    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override {
        return !shouldBegin_ || shouldBegin_(recognizer);
    }

private:
    std::function<void()> layout_;
    std::function<bool(UIGestureRecognizer&)> shouldBegin_;
};

} // namespace detail
