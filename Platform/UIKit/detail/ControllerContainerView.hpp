#pragma once
// Internal to UIKit: the root view of a container controller (navigation, tab bar), which lays
// out the container's bars and its child's view in each layout pass through a callback that
// holds the controller weakly.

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

private:
    std::function<void()> layout_;
};

} // namespace detail
