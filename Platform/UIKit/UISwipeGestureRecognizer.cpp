#include "UIKit/UISwipeGestureRecognizer.hpp"

#include "UIKit/UITouch.hpp"

#include <cmath>

void UISwipeGestureRecognizer::touchesBegan(const std::vector<std::shared_ptr<UITouch>>& touches,
                                            const UIEvent& event) {
    UIGestureRecognizer::touchesBegan(touches, event);
    if (touches.empty() || state() != State::possible) return;
    start_ = touches.front()->locationInWindow();
    startTime_ = touches.front()->timestamp();
}

void UISwipeGestureRecognizer::touchesMoved(const std::vector<std::shared_ptr<UITouch>>& touches,
                                            const UIEvent& event) {
    UIGestureRecognizer::touchesMoved(touches, event);
    if (touches.empty() || state() != State::possible) return;
    evaluate(touches.front()->locationInWindow(), touches.front()->timestamp(), false);
}

void UISwipeGestureRecognizer::touchesEnded(const std::vector<std::shared_ptr<UITouch>>& touches,
                                            const UIEvent& event) {
    UIGestureRecognizer::touchesEnded(touches, event);
    if (touches.empty() || state() != State::possible) return;
    evaluate(touches.front()->locationInWindow(), touches.front()->timestamp(), true);
}

void UISwipeGestureRecognizer::touchesCancelled(
    const std::vector<std::shared_ptr<UITouch>>& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesCancelled(touches, event);
}

void UISwipeGestureRecognizer::evaluate(CGPoint location, double time, bool lifted) {
    const auto dx = location.x - start_.x;
    const auto dy = location.y - start_.y;
    const bool horizontal = std::abs(dx) >= std::abs(dy);
    const auto along = horizontal ? std::abs(dx) : std::abs(dy);
    const auto across = horizontal ? std::abs(dy) : std::abs(dx);
    const unsigned heading = horizontal ? (dx >= 0 ? Direction::right : Direction::left)
                                        : (dy >= 0 ? Direction::down : Direction::up);
    if (time - startTime_ > maximumDuration) {
        setState(State::failed);
        return;
    }
    // A movement clearly heading another way, or drifting sideways, is no swipe of ours.
    if (along > 10 && !direction_.contains(heading)) {
        setState(State::failed);
        return;
    }
    if (along >= minimumDistance && across * 2 <= along && direction_.contains(heading)) {
        setState(recognized);
        return;
    }
    if (lifted) setState(State::failed);
}

void UISwipeGestureRecognizer::reset() {
    start_ = {};
    startTime_ = 0;
}
