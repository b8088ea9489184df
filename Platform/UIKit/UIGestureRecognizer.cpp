/*
 * Keeps a recogniser's state, targets and touches, and reports state changes to the targets. A
 * change requested through setState goes to the dispatcher first, while failOrCancel calls
 * applyState directly and asks nobody. Touches gather in touchesBegan and stay listed until
 * resetToPossible, so counting and locating work on the same list.
 */
#include "UIKit/UIGestureRecognizer.hpp"

#include "UIKit/UIEvent.hpp"
#include "UIKit/UIEventDispatcher.hpp"
#include "UIKit/UITouch.hpp"
#include "UIKit/UIView.hpp"

#include <algorithm>

bool UIGestureRecognizerDelegate::gestureRecognizerShouldBegin(UIGestureRecognizer&) {
    return true;
}

bool UIGestureRecognizerDelegate::shouldRecognizeSimultaneously(UIGestureRecognizer&,
                                                                UIGestureRecognizer&) {
    return false;
}

bool UIGestureRecognizerDelegate::shouldReceive(UIGestureRecognizer&, const UITouch&) {
    return true;
}

namespace {
// Handed to UIView as its attach hook; a null view detaches the recogniser by storing an empty
// weak pointer.
void attachToView(UIGestureRecognizer& recognizer, UIView* view) {
    if (!view) {
        recognizer.attach({});
        return;
    }
    // A view still being built has no owner yet; the dispatcher attaches it at the first touch.
    if (auto owner = view->weak_from_this().lock())
        recognizer.attach(std::static_pointer_cast<UIView>(owner));
}
} // namespace

UIGestureRecognizer::UIGestureRecognizer() {
    UIView::setGestureRecognizerAttachHook(&attachToView);
}
UIGestureRecognizer::~UIGestureRecognizer() = default;

void UIGestureRecognizer::setEnabled(bool enabled) {
    enabled_ = enabled;
    // The flag is already cleared here, so targets called by the cancel see the recogniser as
    // disabled.
    if (!enabled && state_ != State::possible) failOrCancel();
}

UIGestureRecognizer::ActionID UIGestureRecognizer::addTarget(Action action) {
    const auto id = nextTargetID_++;
    targets_.push_back({id, std::move(action)});
    return id;
}

void UIGestureRecognizer::removeTarget(ActionID id) {
    std::erase_if(targets_, [id](const Target& target) { return target.id == id; });
}

std::size_t UIGestureRecognizer::numberOfTouches() const {
    // Lifted touches remain in the list until the reset, hence the filter by phase.
    return static_cast<std::size_t>(
        std::count_if(touches_.begin(), touches_.end(), [](const auto& touch) {
            return touch->phase() != UITouch::Phase::ended &&
                   touch->phase() != UITouch::Phase::cancelled;
        }));
}

// Lifted touches still count towards the centroid: (10, 20) and (30, 40) give (20, 30). With an
// empty list the last recorded point answers, which also avoids dividing by zero.
CGPoint UIGestureRecognizer::location(const UIView* view) const {
    CGPoint sum;
    for (const auto& touch : touches_) {
        sum.x += touch->locationInWindow().x;
        sum.y += touch->locationInWindow().y;
    }
    CGPoint inWindow = lastLocationInWindow_;
    if (!touches_.empty()) {
        inWindow = {sum.x / static_cast<CGFloat>(touches_.size()),
                    sum.y / static_cast<CGFloat>(touches_.size())};
    }
    if (!view) return inWindow;
    return view->convertFrom(inWindow, nullptr);
}

void UIGestureRecognizer::touchesBegan(const std::vector<std::shared_ptr<UITouch>>& touches,
                                       const UIEvent&) {
    for (const auto& touch : touches) {
        // A touch reported twice would otherwise weigh double in the centroid.
        if (std::find(touches_.begin(), touches_.end(), touch) == touches_.end())
            touches_.push_back(touch);
        lastLocationInWindow_ = touch->locationInWindow();
    }
}

void UIGestureRecognizer::touchesMoved(const std::vector<std::shared_ptr<UITouch>>& touches,
                                       const UIEvent&) {
    for (const auto& touch : touches)
        lastLocationInWindow_ = touch->locationInWindow();
}

void UIGestureRecognizer::touchesEnded(const std::vector<std::shared_ptr<UITouch>>& touches,
                                       const UIEvent&) {
    for (const auto& touch : touches)
        lastLocationInWindow_ = touch->locationInWindow();
}

void UIGestureRecognizer::touchesCancelled(const std::vector<std::shared_ptr<UITouch>>& touches,
                                           const UIEvent&) {
    for (const auto& touch : touches)
        lastLocationInWindow_ = touch->locationInWindow();
    failOrCancel();
}

void UIGestureRecognizer::sequenceDidEnd() {
    if (state_ == State::possible) setState(State::failed);
}

// The state is assigned directly, so no target hears of the reset. The last location is kept for
// callers that ask after the sequence.
void UIGestureRecognizer::resetToPossible() {
    touches_.clear();
    state_ = State::possible;
    reset();
}

void UIGestureRecognizer::failOrCancel() {
    // Ended, cancelled and failed match neither branch, so a finished gesture is not reported
    // again.
    if (state_ == State::possible)
        applyState(State::failed);
    else if (state_ == State::began || state_ == State::changed)
        applyState(State::cancelled);
}

void UIGestureRecognizer::setState(State state) {
    UIEventDispatcher::shared()->requestState(*this, state);
}

void UIGestureRecognizer::applyState(State state) {
    // A repeated changed passes through, so each one reaches the targets; other repeats stop here.
    if (state == state_ && state != State::changed) return;
    state_ = state;
    if (state == State::possible || state == State::failed) return;
    // Targets may remove themselves (or others) while they run.
    const auto targets = targets_;
    // Keeps the recogniser alive through the loop if a target drops its last other owner. As the
    // loop runs on a copy, a removed target is still called this round and an added one waits for
    // the next.
    const auto keepAlive = weak_from_this().lock();
    for (const auto& target : targets)
        target.action(*this);
}
