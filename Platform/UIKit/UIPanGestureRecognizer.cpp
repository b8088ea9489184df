/*
 * Follows the first touch of each event in window coordinates and turns it into a translation, a
 * velocity and state changes. Touch-down sets the starting point and clock, moves and the lift
 * feed sample(), and the touch handlers then set the state from what it stored. The base class is
 * called first in each handler, before the touch count and state are read.
 */
#include "UIKit/UIPanGestureRecognizer.hpp"

#include "UIKit/UITouch.hpp"

#include <cmath>

CGPoint UIPanGestureRecognizer::translation(const UIView*) const {
    return {last_.x - origin_.x, last_.y - origin_.y};
}

void UIPanGestureRecognizer::setTranslation(CGPoint translation, const UIView*) {
    // Moves the zero point rather than the finger: at x 150, setting 0 puts the origin at 150, so
    // a move to 160 then reads 10.
    origin_ = {last_.x - translation.x, last_.y - translation.y};
}

CGPoint UIPanGestureRecognizer::velocity(const UIView*) const {
    return velocity_;
}

void UIPanGestureRecognizer::sample(CGPoint location, double time) {
    // Moves that come at one instant (a mouse's events taken together) count from the last
    // sample before it.
    if (time > lastTime_) before_ = {last_, lastTime_};
    const bool moved = location != last_;
    last_ = location;
    lastTime_ = time;
    if (moved) {
        lastMoveTime_ = time;
        const auto dt = time - before_.time;
        if (dt > 0)
            velocity_ = {(location.x - before_.location.x) / dt,
                         (location.y - before_.location.y) / dt};
    }
    // A sample where the finger stands (a lift where it already was) keeps the speed it had,
    // unless it has stood still too long.
    if (time - lastMoveTime_ > stillTime) velocity_ = {};
}

void UIPanGestureRecognizer::touchesBegan(const std::vector<std::shared_ptr<UITouch>>& touches,
                                          const UIEvent& event) {
    UIGestureRecognizer::touchesBegan(touches, event);
    // Touches that land once the pan has begun leave its origin and speed alone.
    if (touches.empty() || state() != State::possible) return;
    const auto count = static_cast<int>(numberOfTouches());
    if (count > maximumTouches_) {
        setState(State::failed);
        return;
    }
    origin_ = last_ = touches.front()->locationInWindow();
    lastTime_ = lastMoveTime_ = touches.front()->timestamp();
    before_ = {last_, lastTime_};
    velocity_ = {};
}

void UIPanGestureRecognizer::touchesMoved(const std::vector<std::shared_ptr<UITouch>>& touches,
                                          const UIEvent& event) {
    UIGestureRecognizer::touchesMoved(touches, event);
    if (touches.empty()) return;
    sample(touches.front()->locationInWindow(), touches.front()->timestamp());
    if (state() == State::possible) {
        if (static_cast<int>(numberOfTouches()) < minimumTouches_) return;
        // Straight-line distance, so 6 across and 8 down is 10 and begins the pan. That same move
        // is reported as began only, not also as changed.
        if (std::hypot(last_.x - origin_.x, last_.y - origin_.y) >= threshold)
            setState(State::began);
        return;
    }
    if (state() == State::began || state() == State::changed) setState(State::changed);
}

void UIPanGestureRecognizer::touchesEnded(const std::vector<std::shared_ptr<UITouch>>& touches,
                                          const UIEvent& event) {
    UIGestureRecognizer::touchesEnded(touches, event);
    if (touches.empty()) return;
    const auto& touch = touches.front();
    // The lift is sampled before the state changes, so a reader told of the end gets the final
    // translation, and a speed of zero if the finger had rested too long.
    if (touch->locationInWindow() != last_ || touch->timestamp() != lastTime_)
        sample(touch->locationInWindow(), touch->timestamp());
    if (state() == State::began || state() == State::changed)
        setState(State::ended);
    else if (state() == State::possible)
        setState(State::failed);
}

void UIPanGestureRecognizer::touchesCancelled(const std::vector<std::shared_ptr<UITouch>>& touches,
                                              const UIEvent& event) {
    UIGestureRecognizer::touchesCancelled(touches, event);
}

void UIPanGestureRecognizer::reset() {
    origin_ = last_ = {};
    velocity_ = {};
    lastTime_ = lastMoveTime_ = 0;
    before_ = {};
}
