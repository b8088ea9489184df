/*
 * Moves the bounds origin for a finger, for a caller or for a timed motion, and reports the
 * changes to the delegate and the event stream. A drag passes through handlePan, which follows the
 * finger, and panEnded, which chooses a resting offset and hands it to moveTo. moveTo and step
 * form a frame loop on the main queue. Its frames carry a generation number, which stopMotion and
 * each moveTo advance, so frames still queued for an older motion do nothing. Bounds are set
 * before didScroll runs, because listeners read the new offset from the view.
 */
#include "UIKit/UIScrollView.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIRefreshControl.hpp"
#include "UIKit/detail/ScrollEdge.hpp"

#include <algorithm>
#include <cmath>

namespace {
// Only the wait between frames. step takes its progress from the clock, so a late frame lands
// further along and the motion does not take longer.
constexpr double frameInterval = 1.0 / 60.0;
// Finger speed (points/s) above which a paging drag moves on to the next page.
constexpr CGFloat pageFlickSpeed = 200;

// Fast at first, then slowing: at half the time 1 - 0.5^3 = 0.875 of the distance is done.
double scrollEaseOut(double p) {
    return 1 - std::pow(1 - p, 3);
}
// Two cubic halves that meet at 0.5: p = 0.25 gives 0.0625 and p = 0.75 gives 0.9375.
double easeInOut(double p) {
    return p < 0.5 ? 4 * p * p * p : 1 - std::pow(-2 * p + 2, 3) / 2;
}

// Null when the recogniser has no view or its view is not a scroll view, so callers test the
// result.
std::shared_ptr<UIScrollView> owner(UIGestureRecognizer& recognizer) {
    return std::dynamic_pointer_cast<UIScrollView>(recognizer.view());
}
} // namespace

class UIScrollView::PanDelegate : public UIGestureRecognizerDelegate {
public:
    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override {
        const auto scrollView = owner(recognizer);
        if (!scrollView || !scrollView->isScrollEnabled()) return false;
        // The cast relies on this delegate being installed on pan_, which the constructor creates
        // as a Pan.
        const auto& pan = static_cast<UIPanGestureRecognizer&>(recognizer);
        return scrollView->scrollsAlong(pan.translation(nullptr));
    }
};

// Halts a running motion on touch-down, before it is known whether the touch will become a drag,
// so a finger that merely rests on moving content stops it too.
class UIScrollView::Pan : public UIPanGestureRecognizer {
public:
    void touchesBegan(const std::vector<std::shared_ptr<UITouch>>& touches,
                      const UIEvent& event) override {
        if (const auto scrollView = owner(*this)) scrollView->stopMotion();
        UIPanGestureRecognizer::touchesBegan(touches, event);
    }
};

UIScrollView::UIScrollView() : UIScrollView(CGRect::zero()) {}

UIScrollView::UIScrollView(const CGRect& frame)
    : UIView(frame), pan_(Foundation::makeShared<Pan>()),
      panDelegate_(Foundation::makeShared<PanDelegate>()) {
    setClipsToBounds(true);
    pan_->setDelegate(panDelegate_);
    // The closure captures nothing and finds the view through the recogniser. A strong capture
    // would form a cycle, as the view owns pan_.
    pan_->addTarget([](UIGestureRecognizer& recognizer) {
        if (const auto scrollView = owner(recognizer)) scrollView->handlePan();
    });
    addGestureRecognizer(pan_);
}

UIScrollView::~UIScrollView() = default;

void UIScrollView::setContentOffset(CGPoint offset, bool animated) {
    if (animated) {
        moveTo(offset, snapDuration, Motion::animating);
        return;
    }
    // Comes before the equality test, so setting the present offset still ends a running motion,
    // without reporting a scroll. The animated branch needs no such call because moveTo outdates
    // the old frames itself.
    stopMotion();
    auto rect = bounds();
    if (rect.origin == offset) return;
    rect.origin = offset;
    setBounds(rect);
    didScroll();
}

void UIScrollView::setContentSize(CGSize size) {
    contentSize_ = size;
    setNeedsLayout();
}

void UIScrollView::setContentInset(const UIEdgeInsets& insets) {
    contentInset_ = insets;
    setNeedsLayout();
}

void UIScrollView::layoutSubviews() {
    UIView::layoutSubviews();
    // Only the part the adjustment adds is tracked. When it grows from 0 to 47 with no content
    // inset, a view resting at 0 moves to -47.
    const CGFloat added = adjustedContentInset().top - contentInset_.top;
    if (added == adjustedTopAdded_) return;
    const CGFloat restingTop = -(contentInset_.top + adjustedTopAdded_);
    // Recorded before the test below, so a view that is scrolled away now is not shifted by this
    // change in a later pass. It also ends the cycle: the scroll requests another layout, which
    // then finds nothing changed.
    adjustedTopAdded_ = added;
    if (dragging_ || motion_ != Motion::none || contentOffset().y != restingTop) return;
    setContentOffset({contentOffset().x, -(contentInset_.top + added)});
}

UIEdgeInsets UIScrollView::adjustedContentInset() const {
    using Behavior = UIScrollViewContentInsetAdjustmentBehavior;
    if (adjustment_ == Behavior::never) return contentInset_;
    const auto safe = safeAreaInsets();
    if (adjustment_ == Behavior::always) return contentInset_ + safe;
    // Both automatic and scrollableAxes get here: the safe area counts only on axes that scroll,
    // so a view that scrolls just vertically gains no left or right inset.
    UIEdgeInsets added;
    if (scrollsVertically()) {
        added.top = safe.top;
        added.bottom = safe.bottom;
    }
    if (scrollsHorizontally()) {
        added.left = safe.left;
        added.right = safe.right;
    }
    return contentInset_ + added;
}

CGPoint UIScrollView::minimumContentOffset() const {
    const auto adjusted = adjustedContentInset();
    return {-adjusted.left, -adjusted.top};
}

// Never below the minimum, which std::clamp in clamped requires. With content 500 high, bounds
// 800, top inset 47 and bottom inset 34, 500 + 34 - 800 = -266 is raised to -47, so short content
// has a single resting offset.
CGPoint UIScrollView::maximumContentOffset() const {
    const auto adjusted = adjustedContentInset();
    const auto size = bounds().size;
    const auto minimum = minimumContentOffset();
    return {std::max(minimum.x, contentSize_.width + adjusted.right - size.width),
            std::max(minimum.y, contentSize_.height + adjusted.bottom - size.height)};
}

bool UIScrollView::scrollsVertically() const {
    return detail::ScrollEdge::scrollsVertically(*this);
}

// Only the larger part of the move counts: (10, 4) asks whether the view scrolls horizontally and
// ignores the 4.
bool UIScrollView::scrollsAlong(CGPoint translation) const {
    // A move as long across as along counts as vertical, the way a column is read.
    const bool vertical = std::abs(translation.y) >= std::abs(translation.x);
    return vertical ? scrollsVertically() : scrollsHorizontally();
}

// Uses the plain content inset, because adjustedContentInset calls this method and the two would
// recurse without end. Content that fits exactly does not scroll: 300 + 10 + 10 in a width of 320
// gives false.
bool UIScrollView::scrollsHorizontally() const {
    const auto& inset = contentInset_;
    return alwaysBounceHorizontal_ ||
           contentSize_.width + inset.left + inset.right > bounds().size.width;
}

void UIScrollView::scrollRectToVisible(const CGRect& rect, bool animated) {
    const auto visible = bounds();
    // Solves one axis. With offset 100 and length 400, a rect from 450 to 550 ends past 500, so
    // the offset becomes 550 - 400 = 150. A rect at least as long as the bounds, or starting
    // before them, aligns its start.
    const auto axis = [](CGFloat offset, CGFloat length, CGFloat low, CGFloat high) {
        if (high - low >= length || low < offset) return low;
        if (high > offset + length) return high - length;
        return offset;
    };
    const auto target = clamped({axis(visible.minX(), visible.width(), rect.minX(), rect.maxX()),
                                 axis(visible.minY(), visible.height(), rect.minY(), rect.maxY())});
    if (target == visible.origin) return;
    setContentOffset(target, animated);
}

CGPoint UIScrollView::clamped(CGPoint offset) const {
    const auto low = minimumContentOffset();
    const auto high = maximumContentOffset();
    return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

// With a limit of 0, a proposed offset of -60 shows as -30; without bouncing it stays at 0. Inside
// the limits the offset passes unchanged.
CGPoint UIScrollView::rubberBanded(CGPoint offset) const {
    const auto limit = clamped(offset);
    if (!bounces_) return limit;
    // Past an edge the content follows the finger at half speed.
    return {limit.x + (offset.x - limit.x) / 2, limit.y + (offset.y - limit.y) / 2};
}

void UIScrollView::setRefreshControl(std::shared_ptr<UIRefreshControl> control) {
    if (refreshControl_ == control) return;
    if (refreshControl_) refreshControl_->removeFromSuperview();
    refreshControl_ = std::move(control);
    if (!refreshControl_) return;
    insertSubview(refreshControl_, 0);
    // Tells the new control about the present offset at once; otherwise it would hear nothing
    // until the next scroll.
    refreshControl_->scrollViewDidScroll(*this);
}

void UIScrollView::didScroll() {
    // Constraints that reach out of the content are solved again at the new offset.
    setNeedsLayout();
    if (refreshControl_) refreshControl_->scrollViewDidScroll(*this);
    if (const auto delegate = delegate_.lock()) delegate->scrollViewDidScroll(*this);
    tell(UIScrollViewEvent::didScroll);
    // A bar over this content may look different once it leaves its top edge.
    detail::ScrollEdge::contentDidScroll(*this);
}

void UIScrollView::handlePan() {
    using State = UIGestureRecognizer::State;
    switch (pan_->state()) {
    case State::began: {
        // Touch-down already stopped any motion, but code may have started another before the pan
        // began, and its frames would compete with the finger.
        stopMotion();
        dragging_ = true;
        dragStartOffset_ = contentOffset();
        dragLocksX_ = dragLocksY_ = false;
        // A lock is chosen only when both axes could move. A start of (12, 5) locks y; an equal
        // start locks x, the same preference for vertical as in scrollsAlong.
        if (directionalLock_ && scrollsHorizontally() && scrollsVertically()) {
            const auto start = pan_->translation(this);
            const bool across = std::abs(start.x) > std::abs(start.y);
            dragLocksY_ = across;
            dragLocksX_ = !across;
        }
        if (const auto delegate = delegate_.lock()) delegate->scrollViewWillBeginDragging(*this);
        tell(UIScrollViewEvent::willBeginDragging);
        // Falls through so that the distance already covered moves the content now, after
        // willBeginDragging has been sent.
        [[fallthrough]];
    }
    case State::changed: {
        const auto t = pan_->translation(this);
        // Measured from the offset at the start of the drag, not from the last one shown, so the
        // halving past an edge does not build up from move to move. A finger 30 points down takes
        // an offset of 100 to 70.
        CGPoint proposed = dragStartOffset_;
        if (scrollsHorizontally() && !dragLocksX_) proposed.x -= t.x;
        if (scrollsVertically() && !dragLocksY_) proposed.y -= t.y;
        const auto target = rubberBanded(proposed);
        if (target != contentOffset()) {
            auto rect = bounds();
            rect.origin = target;
            setBounds(rect);
            didScroll();
        }
        break;
    }
    case State::ended:
        panEnded(pan_->velocity(this));
        break;
    case State::cancelled:
        // A cancelled drag ends like a release at zero speed, so content pulled past an edge still
        // returns and the end calls are still sent.
        panEnded({});
        break;
    default:
        break;
    }
}

// With pages of 320 and an offset of 400 the position is 1.25 pages. A slow release rounds to 320,
// a finger speed of -500 goes on to 640, and +500 goes back to 320. Clamping keeps a partial last
// page within the content.
CGPoint UIScrollView::pageTarget(CGPoint fingerVelocity) const {
    const auto size = bounds().size;
    const auto offset = contentOffset();
    auto page = [](CGFloat position, CGFloat length, CGFloat speed) {
        // An axis without length has no pages, and dividing by it would give no usable offset.
        if (length <= 0) return position;
        const auto p = position / length;
        if (speed < -pageFlickSpeed) return std::ceil(p) * length; // finger moves back: forward
        if (speed > pageFlickSpeed) return std::floor(p) * length;
        return std::round(p) * length;
    };
    CGPoint target = offset;
    if (scrollsHorizontally()) target.x = page(offset.x, size.width, fingerVelocity.x);
    if (scrollsVertically()) target.y = page(offset.y, size.height, fingerVelocity.y);
    return clamped(target);
}

void UIScrollView::panEnded(CGPoint fingerVelocity) {
    CGPoint target;
    if (paging_) {
        target = pageTarget(fingerVelocity);
    } else {
        // The distance a flick coasts at this deceleration rate, per millisecond frames.
        const auto coast = decelerationRate_ / (1 - decelerationRate_) / 1000;
        // At a rate of 0.998 the factor is 0.499, so 1000 points/s coasts 499 points; at 0.99 it
        // coasts 99. The rate must stay below 1, where the divisor becomes zero.
        CGPoint projected = contentOffset();
        if (scrollsHorizontally()) projected.x -= fingerVelocity.x * coast;
        if (scrollsVertically()) projected.y -= fingerVelocity.y * coast;
        target = clamped(projected);
    }
    // The sign flips because the offset grows as the finger moves back: -500 points/s becomes 0.5
    // points per millisecond.
    const CGPoint velocity{-fingerVelocity.x / 1000, -fingerVelocity.y / 1000};
    // The subclass hook chooses first and the delegate may then overwrite the target. Neither
    // result is clamped again.
    target = targetContentOffsetForEndedDrag(target, velocity);
    if (const auto delegate = delegate_.lock())
        delegate->scrollViewWillEndDragging(*this, velocity, target);
    // Cleared between the two delegate calls: scrollViewWillEndDragging still sees isDragging as
    // true, scrollViewDidEndDragging sees false.
    dragging_ = false;
    if (refreshControl_) refreshControl_->scrollViewDidEndDragging();
    // Decided by position, not speed: a motionless release past an edge counts as decelerating,
    // since the content has to travel back.
    const bool decelerate = target != contentOffset();
    if (const auto delegate = delegate_.lock())
        delegate->scrollViewDidEndDragging(*this, decelerate);
    tell(decelerate ? UIScrollViewEvent::didEndDraggingDecelerating
                    : UIScrollViewEvent::didEndDraggingStopped);
    if (!decelerate) return;
    decelerating_ = true;
    if (const auto delegate = delegate_.lock()) delegate->scrollViewWillBeginDecelerating(*this);
    tell(UIScrollViewEvent::willBeginDecelerating);
    moveTo(target, snapDuration, Motion::decelerating);
}

// Takes over from any running motion by advancing the generation. The first step comes one frame
// later, so no scroll is reported before this returns. The queued block holds the view weakly and
// does nothing once it is gone.
void UIScrollView::moveTo(CGPoint target, double duration, Motion motion) {
    const auto generation = ++motionGeneration_;
    motion_ = motion;
    motionFrom_ = contentOffset();
    motionTo_ = target;
    motionStart_ = Foundation::currentMediaTime();
    motionDuration_ = duration;
    Foundation::DispatchQueue::main().asyncAfter(
        frameInterval, [weak = weak_from_this(), generation] {
            if (const auto self = std::static_pointer_cast<UIScrollView>(weak.lock()))
                self->step(generation);
        });
}

// Leaves the offset where it is and sends no end call to the delegate or the stream.
void UIScrollView::stopMotion() {
    ++motionGeneration_;
    motion_ = Motion::none;
    decelerating_ = false;
}

void UIScrollView::step(std::uint64_t generation) {
    if (generation != motionGeneration_ || motion_ == Motion::none) return;
    const auto elapsed = Foundation::currentMediaTime() - motionStart_;
    // After 0.15 s of 0.3 s p is 0.5, which covers 0.875 of the way when decelerating and 0.5 when
    // animating. A duration of zero finishes on the first step.
    const auto p = motionDuration_ <= 0 ? 1.0 : std::min(1.0, elapsed / motionDuration_);
    const auto eased = motion_ == Motion::decelerating ? scrollEaseOut(p) : easeInOut(p);
    auto rect = bounds();
    rect.origin = {motionFrom_.x + (motionTo_.x - motionFrom_.x) * eased,
                   motionFrom_.y + (motionTo_.y - motionFrom_.y) * eased};
    // Lands exactly on the target. Rounding left over from the easing would defeat exact
    // comparisons such as the resting-top test in layoutSubviews.
    if (p >= 1) rect.origin = motionTo_;
    // A frame that leaves the offset where it is (an ease's flat start, a move to where the
    // content already is) is no scroll.
    if (rect.origin != contentOffset()) {
        setBounds(rect);
        didScroll();
    }
    if (generation != motionGeneration_) return; // a delegate started something else
    if (p < 1) {
        Foundation::DispatchQueue::main().asyncAfter(
            frameInterval, [weak = weak_from_this(), generation] {
                if (const auto self = std::static_pointer_cast<UIScrollView>(weak.lock()))
                    self->step(generation);
            });
        return;
    }
    // The state is cleared before the end calls, so a delegate can start a new motion from inside
    // them without having it wiped afterwards. The saved copy still selects the right call and
    // event.
    const auto finished = motion_;
    motion_ = Motion::none;
    decelerating_ = false;
    const bool decelerated = finished == Motion::decelerating;
    if (const auto delegate = delegate_.lock()) {
        if (decelerated)
            delegate->scrollViewDidEndDecelerating(*this);
        else
            delegate->scrollViewDidEndScrollingAnimation(*this);
    }
    tell(decelerated ? UIScrollViewEvent::didEndDecelerating
                     : UIScrollViewEvent::didEndScrollingAnimation);
}
