/*
 * Counts lifts as taps and sets the recognized state once the required number is reached. Touches
 * count only while the state is possible, and movement is measured from the first touch-down.
 * Between the taps of a multiple tap a delayed block on the main queue ends the wait, and
 * generation_ tells that block whether a later touch or a reset has overtaken it.
 */
#include "UIKit/UITapGestureRecognizer.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "UIKit/UITouch.hpp"

#include <cmath>

namespace {
CGFloat distance(CGPoint a, CGPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace

void UITapGestureRecognizer::touchesBegan(const std::vector<std::shared_ptr<UITouch>>& touches,
                                          const UIEvent& event) {
    UIGestureRecognizer::touchesBegan(touches, event);
    if (touches.empty() || state() != State::possible) return;
    ++generation_; // a new touch ends the wait for it
    // Later taps keep the first one's start point, so a second tap has to land near the first as
    // well.
    if (taps_ == 0) start_ = touches.front()->locationInWindow();
}

void UITapGestureRecognizer::touchesMoved(const std::vector<std::shared_ptr<UITouch>>& touches,
                                          const UIEvent& event) {
    UIGestureRecognizer::touchesMoved(touches, event);
    if (touches.empty() || state() != State::possible) return;
    if (distance(touches.front()->locationInWindow(), start_) > allowableMovement)
        setState(State::failed);
}

void UITapGestureRecognizer::touchesEnded(const std::vector<std::shared_ptr<UITouch>>& touches,
                                          const UIEvent& event) {
    UIGestureRecognizer::touchesEnded(touches, event);
    if (touches.empty() || state() != State::possible) return;
    if (distance(touches.front()->locationInWindow(), start_) > allowableMovement) {
        setState(State::failed);
        return;
    }
    ++taps_;
    if (taps_ >= tapsRequired_) {
        setState(recognized);
        return;
    }
    // With two taps required, the first lift leaves taps_ at 1 and starts a timer; a touch within
    // 0.35 seconds raises generation_, so the block finds another number and returns.
    const auto generation = ++generation_;
    Foundation::DispatchQueue::main().asyncAfter(
        tapInterval, [weak = weak_from_this(), generation] {
            const auto self = std::static_pointer_cast<UITapGestureRecognizer>(weak.lock());
            if (!self || self->generation_ != generation || self->state() != State::possible)
                return;
            self->failOrCancel();
            self->resetToPossible();
        });
}

void UITapGestureRecognizer::touchesCancelled(const std::vector<std::shared_ptr<UITouch>>& touches,
                                              const UIEvent& event) {
    UIGestureRecognizer::touchesCancelled(touches, event);
}

void UITapGestureRecognizer::sequenceDidEnd() {
    // Part-way through a multiple tap: the tap-interval timer decides.
    if (state() == State::possible && taps_ > 0 && taps_ < tapsRequired_) return;
    UIGestureRecognizer::sequenceDidEnd();
}

void UITapGestureRecognizer::reset() {
    taps_ = 0;
    // Disarms a timer still pending from before the reset.
    ++generation_;
}
