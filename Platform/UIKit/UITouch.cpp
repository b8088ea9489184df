/*
 * Keeps the latest and the previous point in window coordinates and converts them only when a view
 * asks.
 */
#include "UIKit/UITouch.hpp"

#include "UIKit/UIView.hpp"

UITouch::UITouch(std::weak_ptr<UIWindow> window, std::weak_ptr<UIView> view,
                 CGPoint locationInWindow, Foundation::TimeInterval timestamp)
    : window_(std::move(window)), view_(std::move(view)), location_(locationInWindow),
      previousLocation_(locationInWindow), timestamp_(timestamp) {}

CGPoint UITouch::location(const UIView* view) const {
    if (!view) return location_;
    return view->convertFrom(location_, nullptr);
}

CGPoint UITouch::previousLocation(const UIView* view) const {
    if (!view) return previousLocation_;
    return view->convertFrom(previousLocation_, nullptr);
}

void UITouch::update(Phase phase, CGPoint locationInWindow, Foundation::TimeInterval timestamp) {
    // Must run before location_ is overwritten; in the other order both points would be equal and
    // a move would show no distance.
    previousLocation_ = location_;
    location_ = locationInWindow;
    phase_ = phase;
    timestamp_ = timestamp;
}
