/*
 * Recognizes a held finger by racing a main-queue timer against movement and lifting. The timer
 * cannot be withdrawn once queued, so each one carries the generation it was started with and does
 * nothing if generation_ has moved on. Ending, cancelling and resetting all advance that counter.
 */
#include "UIKit/UILongPressGestureRecognizer.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "UIKit/UITouch.hpp"

#include <cmath>

void UILongPressGestureRecognizer::touchesBegan(
    const std::vector<std::shared_ptr<UITouch>>& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesBegan(touches, event);
    if (touches.empty() || state() != State::possible) return;
    start_ = touches.front()->locationInWindow();
    if (minimumPressDuration_ <= 0) {
        setState(State::began);
        return;
    }
    // Another touch arriving while the state is still possible restarts the wait: with 0.5
    // seconds, touches at 0 and 0.3 make the press begin at 0.8, because the first timer finds its
    // number out of date.
    const auto generation = ++generation_;
    Foundation::DispatchQueue::main().asyncAfter(
        minimumPressDuration_, [weak = weak_from_this(), generation] {
            const auto self = std::static_pointer_cast<UILongPressGestureRecognizer>(weak.lock());
            if (!self || self->generation_ != generation || self->state() != State::possible ||
                self->numberOfTouches() == 0)
                return;
            self->setState(State::began);
        });
}

void UILongPressGestureRecognizer::touchesMoved(
    const std::vector<std::shared_ptr<UITouch>>& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesMoved(touches, event);
    if (touches.empty()) return;
    if (state() == State::possible) {
        const auto at = touches.front()->locationInWindow();
        // The distance is straight-line from the start: with the default 10, a move of 6 across
        // and 8 down is exactly 10 and still allowed.
        if (std::hypot(at.x - start_.x, at.y - start_.y) > allowableMovement_)
            setState(State::failed);
        return;
    }
    if (state() == State::began || state() == State::changed) setState(State::changed);
}

void UILongPressGestureRecognizer::touchesEnded(
    const std::vector<std::shared_ptr<UITouch>>& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesEnded(touches, event);
    ++generation_;
    // Lifting before the timer fired means the press was too short, so it fails.
    if (state() == State::began || state() == State::changed)
        setState(State::ended);
    else if (state() == State::possible)
        setState(State::failed);
}

void UILongPressGestureRecognizer::touchesCancelled(
    const std::vector<std::shared_ptr<UITouch>>& touches, const UIEvent& event) {
    ++generation_;
    UIGestureRecognizer::touchesCancelled(touches, event);
}

void UILongPressGestureRecognizer::reset() {
    ++generation_;
}
