/*
 * Turns the distance between two touches into a scale and drives the recogniser's state from it.
 * Two touches down in the possible state fix a base distance; each move divides the current
 * distance by that base, and the pinch begins once the distance has changed enough. setScale
 * shifts the base so later moves continue from the caller's value, and reset clears it for the
 * next sequence.
 */
#include "UIKit/UIPinchGestureRecognizer.hpp"

#include "UIKit/UITouch.hpp"

#include <cmath>
#include <vector>

std::optional<CGFloat> UIPinchGestureRecognizer::spread() const {
    std::vector<CGPoint> down;
    for (const auto& touch : touches())
        if (touch->phase() != UITouch::Phase::ended && touch->phase() != UITouch::Phase::cancelled)
            down.push_back(touch->locationInWindow());
    if (down.size() < 2) return std::nullopt;
    return std::hypot(down[0].x - down[1].x, down[0].y - down[1].y);
}

void UIPinchGestureRecognizer::setScale(CGFloat scale) {
    scale_ = scale;
    // With the fingers 150 apart, setScale(1) makes the base 150, so a later distance of 300 gives
    // 2. startSpread_ is left alone, so the threshold still counts from the landing distance.
    if (const auto now = spread(); now && scale > 0) base_ = *now / scale;
}

void UIPinchGestureRecognizer::touchesBegan(const std::vector<std::shared_ptr<UITouch>>& touches,
                                            const UIEvent& event) {
    UIGestureRecognizer::touchesBegan(touches, event);
    // A base already set is kept, so a further finger does not restart the measurement.
    if (state() != State::possible || base_) return;
    if (const auto now = spread()) {
        base_ = startSpread_ = *now;
        scale_ = 1;
    }
}

void UIPinchGestureRecognizer::touchesMoved(const std::vector<std::shared_ptr<UITouch>>& touches,
                                            const UIEvent& event) {
    UIGestureRecognizer::touchesMoved(touches, event);
    const auto now = spread();
    // A base of 0, from two touches at one point, would divide by zero; the scale then keeps its
    // value.
    if (now && base_ && *base_ > 0) scale_ = *now / *base_;
    if (state() == State::possible) {
        // From a start of 100, a distance of 107 stays possible, while 108 or 92 begins the pinch.
        if (now && base_ && std::abs(*now - startSpread_) >= threshold) setState(State::began);
        return;
    }
    if (state() == State::began || state() == State::changed) setState(State::changed);
}

void UIPinchGestureRecognizer::touchesEnded(const std::vector<std::shared_ptr<UITouch>>& touches,
                                            const UIEvent& event) {
    UIGestureRecognizer::touchesEnded(touches, event);
    if (numberOfTouches() > 0) return;
    if (state() == State::began || state() == State::changed)
        setState(State::ended);
    else if (state() == State::possible)
        setState(State::failed);
}

void UIPinchGestureRecognizer::sequenceDidEnd() {
    if (state() == State::began || state() == State::changed) setState(State::ended);
    UIGestureRecognizer::sequenceDidEnd();
}

void UIPinchGestureRecognizer::reset() {
    base_.reset();
    startSpread_ = 0;
    scale_ = 1;
}
