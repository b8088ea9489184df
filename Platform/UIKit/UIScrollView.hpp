#pragma once
// A view whose bounds origin is the content offset: dragging its pan recogniser scrolls the
// content, with rubber-banding at the edges when it bounces, paging to whole pages when paging is
// on, and deceleration after a flick; setContentOffset can also animate. All motion runs on the
// clock in frames of 1/60 s. Main queue only.
//
// Delegate order for a drag: willBeginDragging, didScroll for each move, willEndDragging (which
// may move the target), didEndDragging(decelerate); then, when the content still moves,
// willBeginDecelerating, didScroll per frame and didEndDecelerating. An animated setContentOffset
// sends didScroll per frame and then didEndScrollingAnimation. A finger that touches down while
// the content moves stops it where it stands. The scroll view's pan cancels the
// touches of the content under the finger once it begins. A drag that starts mostly across the
// axes the view scrolls on (a vertical swipe on a strip that scrolls only sideways) does not
// begin its pan, so the drag goes to an enclosing scroll view or to the content.
//
// A scroll view resting at the top follows the top inset its adjustment adds (the status bar and
// a bar it lies under, with "always"): when a layout pass finds that inset changed, it moves the
// offset by the change, so the content still starts below the bars, and reports the move. One
// that is dragged or moving, or not at the top, keeps its offset; "never" adds nothing.

#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIView.hpp"

#include <cstdint>
#include <memory>

class UIPanGestureRecognizer;
class UIRefreshControl;
class UIScrollView;

class UIScrollViewDelegate {
public:
    virtual ~UIScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(UIScrollView&) {}
    virtual void scrollViewWillBeginDragging(UIScrollView&) {}
    // `velocity` in points per millisecond; `targetContentOffset` may be changed.
    virtual void scrollViewWillEndDragging(UIScrollView&, CGPoint velocity,
                                           CGPoint& targetContentOffset) {
        (void)velocity;
        (void)targetContentOffset;
    }
    virtual void scrollViewDidEndDragging(UIScrollView&, bool willDecelerate) {
        (void)willDecelerate;
    }
    virtual void scrollViewWillBeginDecelerating(UIScrollView&) {}
    virtual void scrollViewDidEndDecelerating(UIScrollView&) {}
    virtual void scrollViewDidEndScrollingAnimation(UIScrollView&) {}
};

// What a scroll view tells its delegate, as one stream (see UIScrollView+Rx.hpp).
enum class UIScrollViewEvent {
    didScroll,
    willBeginDragging,
    didEndDraggingDecelerating,
    didEndDraggingStopped,
    willBeginDecelerating,
    didEndDecelerating,
    didEndScrollingAnimation
};

enum class UIScrollViewContentInsetAdjustmentBehavior { automatic, scrollableAxes, never, always };

class UIScrollView : public UIView {
    enum class Motion { none, decelerating, animating };

public:
    // Deceleration rates per millisecond.
    static constexpr CGFloat decelerationRateNormal = 0.998;
    static constexpr CGFloat decelerationRateFast = 0.99;
    // Seconds a page snap, a bounce back and an animated offset change take.
    static constexpr double snapDuration = 0.3;

    UIScrollView();
    explicit UIScrollView(const CGRect& frame);
    ~UIScrollView() override;

    [[nodiscard]] std::string className() const override { return "UIScrollView"; }

    [[nodiscard]] CGPoint contentOffset() const { return bounds().origin; }
    // Not clamped; an animated change moves on the clock (see above).
    void setContentOffset(CGPoint offset, bool animated = false);
    // Scrolls the least distance that brings `rect` (in content coordinates) into the bounds,
    // within the offsets the content allows; a rect larger than the bounds aligns its top-left
    // edge. Nothing happens when it is visible already.
    void scrollRectToVisible(const CGRect& rect, bool animated);
    [[nodiscard]] CGSize contentSize() const { return contentSize_; }
    void setContentSize(CGSize size);
    [[nodiscard]] UIEdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(const UIEdgeInsets& insets);
    // The content inset plus the safe-area insets the adjustment behaviour adds.
    [[nodiscard]] UIEdgeInsets adjustedContentInset() const;
    [[nodiscard]] UIScrollViewContentInsetAdjustmentBehavior
    contentInsetAdjustmentBehavior() const {
        return adjustment_;
    }
    void setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior behavior) {
        adjustment_ = behavior;
    }

    [[nodiscard]] bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    [[nodiscard]] bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
    void setAlwaysBounceVertical(bool bounce) { alwaysBounceVertical_ = bounce; }
    [[nodiscard]] bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
    void setAlwaysBounceHorizontal(bool bounce) { alwaysBounceHorizontal_ = bounce; }
    // A drag that both axes could follow moves along the axis it started on only, when on.
    [[nodiscard]] bool isDirectionalLockEnabled() const { return directionalLock_; }
    void setDirectionalLockEnabled(bool enabled) { directionalLock_ = enabled; }
    [[nodiscard]] bool isPagingEnabled() const { return paging_; }
    void setPagingEnabled(bool paging) { paging_ = paging; }
    // A scroll view that does not scroll lets its pan fail, so touches reach the content.
    [[nodiscard]] bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    [[nodiscard]] bool showsVerticalScrollIndicator() const { return showsVertical_; }
    void setShowsVerticalScrollIndicator(bool shows) { showsVertical_ = shows; }
    [[nodiscard]] bool showsHorizontalScrollIndicator() const { return showsHorizontal_; }
    void setShowsHorizontalScrollIndicator(bool shows) { showsHorizontal_ = shows; }
    [[nodiscard]] CGFloat decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(CGFloat rate) { decelerationRate_ = rate; }

    [[nodiscard]] bool isDragging() const { return dragging_; }
    [[nodiscard]] bool isDecelerating() const { return decelerating_; }
    [[nodiscard]] bool isTracking() const { return dragging_; }
    // True while an animated setContentOffset (or a snap back after a drag) moves the content.
    [[nodiscard]] bool isScrollAnimating() const { return motion_ == Motion::animating; }

    [[nodiscard]] std::shared_ptr<UIScrollViewDelegate> delegate() const {
        return delegate_.lock();
    }
    // Held weakly.
    void setDelegate(std::weak_ptr<UIScrollViewDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

    [[nodiscard]] const std::shared_ptr<UIPanGestureRecognizer>& panGestureRecognizer() const {
        return pan_;
    }

    // Pull to refresh: the control is added as a subview above the content and follows the
    // drags (see UIRefreshControl.hpp); null removes it.
    [[nodiscard]] const std::shared_ptr<UIRefreshControl>& refreshControl() const {
        return refreshControl_;
    }
    void setRefreshControl(std::shared_ptr<UIRefreshControl> control);

    // Each delegate call as it is made, right after the delegate had it.
    [[nodiscard]] Rx::Observable<UIScrollViewEvent> scrollEvents() const { return events_; }

    // The smallest and largest offsets that keep the content (with its adjusted insets) in view.
    [[nodiscard]] CGPoint minimumContentOffset() const;
    [[nodiscard]] CGPoint maximumContentOffset() const;

    void layoutSubviews() override;

protected:
    // Override points for subclasses (paging layouts snap to their own targets).
    virtual void didScroll();
    // Where a released drag comes to rest: `proposed` (what paging or deceleration would give) by
    // default. `velocity` in points per millisecond, positive as the offset grows.
    [[nodiscard]] virtual CGPoint targetContentOffsetForEndedDrag(CGPoint proposed,
                                                                  CGPoint velocity) const {
        (void)velocity;
        return proposed;
    }

private:
    class PanDelegate;
    class Pan;

    void handlePan();
    void panEnded(CGPoint fingerVelocity);
    void moveTo(CGPoint target, double duration, Motion motion);
    void stopMotion();
    void step(std::uint64_t generation);
    [[nodiscard]] bool scrollsVertically() const;
    [[nodiscard]] bool scrollsHorizontally() const;
    // Whether a drag that has moved `translation` so far runs along an axis this view scrolls
    // on; when it does not, the pan fails and an enclosing scroll view can take the drag.
    [[nodiscard]] bool scrollsAlong(CGPoint translation) const;
    [[nodiscard]] CGPoint clamped(CGPoint offset) const;
    [[nodiscard]] CGPoint rubberBanded(CGPoint offset) const;
    [[nodiscard]] CGPoint pageTarget(CGPoint fingerVelocity) const;

    void tell(UIScrollViewEvent event) { events_.onNext(event); }

    std::shared_ptr<UIPanGestureRecognizer> pan_;
    std::shared_ptr<PanDelegate> panDelegate_;
    std::shared_ptr<UIRefreshControl> refreshControl_;
    Rx::PublishSubject<UIScrollViewEvent> events_;
    std::weak_ptr<UIScrollViewDelegate> delegate_;
    CGSize contentSize_;
    UIEdgeInsets contentInset_;
    UIScrollViewContentInsetAdjustmentBehavior adjustment_ =
        UIScrollViewContentInsetAdjustmentBehavior::automatic;
    CGFloat decelerationRate_ = decelerationRateNormal;
    CGPoint dragStartOffset_;
    // The running motion: from, to, start time and duration, and which delegate call ends it.
    CGPoint motionFrom_;
    CGPoint motionTo_;
    double motionStart_ = 0;
    double motionDuration_ = 0;
    Motion motion_ = Motion::none;
    std::uint64_t motionGeneration_ = 0;
    bool bounces_ = true;
    bool alwaysBounceVertical_ = false;
    bool alwaysBounceHorizontal_ = false;
    bool paging_ = false;
    bool directionalLock_ = false;
    // The axes the running drag follows: both, or the one a directional lock chose.
    bool dragLocksX_ = false;
    bool dragLocksY_ = false;
    bool scrollEnabled_ = true;
    bool showsVertical_ = true;
    bool showsHorizontal_ = true;
    bool dragging_ = false;
    bool decelerating_ = false;
    // The top inset the adjustment added at the last layout pass (points).
    CGFloat adjustedTopAdded_ = 0;
};
