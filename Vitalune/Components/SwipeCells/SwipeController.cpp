/*
 * Turns pans and taps on a cell into sideways motion of its container view, and runs the action
 * that the user picks. A drag asks the delegate for actions, installs a strip of buttons beside
 * the content, moves the container with the finger, and on release either settles through a spring
 * or performs the expansion action. The swipe state and the strip are kept on the cell, not here,
 * so that controllers in the same list can read each other's through the visible cells. The cell,
 * container, list and delegate are held weakly, and the list must be set before a strip can be
 * installed.
 */
#include "Vitalune/Components/SwipeCells/SwipeController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Components/SwipeCells/SwipeActionsView.hpp"

#include "UIKit/UIAccessibility.hpp"
#include "UIKit/UICollectionView.hpp"
#include "UIKit/UIImpactFeedbackGenerator.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"

#include <cmath>

namespace {

// Hiding, offsets, the release without velocity and the expansion snap.
constexpr double moveDuration = 0.35;
// The fill and the delete collapse.
constexpr double fillDuration = 0.3;
// The release spring: mass 1, stiffness 100, damping 18, i.e. a damping ratio of 0.9 around
// 10 rad/s; it lasts until its swing has fallen below a thousandth, ln(1000) / 9 s.
constexpr CGFloat springDampingRatio = 0.9;
// About 0.77 s (6.91 / 9), where 9 is the decay rate, the damping ratio 0.9 times 10 rad/s.
const double springDuration = std::log(1000.0) / 9.0;

} // namespace

// ---- Animators ---------------------------------------------------------------------------------

bool PropertySwipeAnimator::isRunning() const { return animator_->isRunning(); }

void PropertySwipeAnimator::addAnimations(std::function<void()> animations) {
    animator_->addAnimations(std::move(animations));
}

// The completion gets true just when the animator came to rest at its end position, not at its
// start or part-way.
void PropertySwipeAnimator::addCompletion(std::function<void(bool)> completion) {
    animator_->addCompletion([completion = std::move(completion)](UIViewAnimatingPosition at) {
        completion(at == UIViewAnimatingPosition::end);
    });
}

void PropertySwipeAnimator::startAnimation() { animator_->startAnimation(); }
void PropertySwipeAnimator::startAnimation(double afterDelay) {
    animator_->startAnimation(afterDelay);
}
void PropertySwipeAnimator::stopAnimation(bool withoutFinishing) {
    animator_->stopAnimation(withoutFinishing);
}

// Holds one block: a second call replaces the first instead of adding to it.
void UIViewSpringAnimator::addAnimations(std::function<void()> animations) {
    animations_ = std::move(animations);
}

// The wrapper is stored in the animator itself, so it captures the animator weakly to avoid a
// cycle. Clearing running_ before calling out makes it fire at most once per start, and it stays
// silent if the animator is no longer running when the animation ends.
void UIViewSpringAnimator::addCompletion(std::function<void(bool)> completion) {
    completion_ = [weak = weak_from_this(), completion = std::move(completion)](bool finished) {
        const auto self = weak.lock();
        if (!self || !self->running_) return;
        self->running_ = false;
        self->animations_ = {};
        self->completion_ = {};
        completion(finished);
    };
}

void UIViewSpringAnimator::startAnimation(double afterDelay) {
    // With no animations set nothing starts, and the completion is not called.
    if (!animations_) return;
    running_ = true;
    // The completion holds the animator, so a stopped animator's animation still ends quietly.
    auto completion = [self = shared_from_this()](bool finished) {
        if (self->completion_) {
            // Called through a copy, because the wrapper clears completion_ while it runs and
            // would otherwise destroy the function being executed.
            const auto done = self->completion_;
            done(finished);
            return;
        }
        // Without a completion nothing else clears the flag at the end, and the animator would go
        // on reporting that it runs.
        self->running_ = false;
    };
    // The spring's initial velocity is relative to the distance: 1 means covering the whole way in
    // one second.
    UIView::animate(duration, afterDelay, damping, velocity,
                    UIViewAnimationOptions::allowUserInteraction, animations_, completion);
}

SwipeFeedback::SwipeFeedback(std::shared_ptr<UIImpactFeedbackGenerator> generator)
    : feedbackGenerator_(std::move(generator)) {}

// A missing generator makes feedback a no-op, so callers need not check for one.
void SwipeFeedback::impactOccurred() {
    if (feedbackGenerator_) feedbackGenerator_->impactOccurred();
}

void SwipeFeedback::prepare() {
    if (feedbackGenerator_) feedbackGenerator_->prepare();
}

// ---- Construction ------------------------------------------------------------------------------

SwipeController::SwipeController(const std::shared_ptr<UIView>& swipeable,
                                 const std::shared_ptr<UIView>& actionsContainer)
    : swipeableView_(swipeable), actionsContainerView_(actionsContainer),
      pan_(Foundation::makeShared<UIPanGestureRecognizer>()),
      tap_(Foundation::makeShared<UITapGestureRecognizer>()) {}

// Wiring happens here and not in the constructor because the gesture delegate and targets need a
// weak pointer, which exists once a shared_ptr owns the controller. The controller owns both
// recognizers, so a strong capture in their targets would keep all of them alive for good.
std::shared_ptr<SwipeController>
SwipeController::make(const std::shared_ptr<UIView>& swipeable,
                      const std::shared_ptr<UIView>& actionsContainer) {
    auto controller =
        std::shared_ptr<SwipeController>(new SwipeController(swipeable, actionsContainer));
    const std::weak_ptr<SwipeController> weak = controller;
    controller->tap_->setDelegate(weak);
    controller->tap_->addTarget([weak](UIGestureRecognizer&) {
        if (const auto self = weak.lock()) self->handleTap();
    });
    controller->pan_->setDelegate(weak);
    controller->pan_->addTarget([weak](UIGestureRecognizer& gesture) {
        if (const auto self = weak.lock())
            self->handlePan(static_cast<UIPanGestureRecognizer&>(gesture));
    });
    if (swipeable) {
        swipeable->addGestureRecognizer(controller->tap_);
        swipeable->addGestureRecognizer(controller->pan_);
    }
    return controller;
}

// ---- Helpers -----------------------------------------------------------------------------------

Swipeable* SwipeController::swipeable() const {
    // Null when the view is gone or is not a Swipeable. The pointer owns nothing: it is valid
    // while someone else keeps the view alive, so use it within the call and don't store it.
    const auto view = swipeableView_.lock();
    return view ? dynamic_cast<Swipeable*>(view.get()) : nullptr;
}

// Includes this controller's own cell when it is visible. Without a list, or with a scroll view
// that is not a collection view, the result is empty.
std::vector<Swipeable*> SwipeController::visibleSwipeables() const {
    std::vector<Swipeable*> found;
    const auto list = std::dynamic_pointer_cast<UICollectionView>(scrollView.lock());
    if (!list) return found;
    for (const auto& cell : list->visibleCells())
        if (const auto each = dynamic_cast<Swipeable*>(cell.get())) found.push_back(each);
    return found;
}

// Cells that are closed, being dragged or already closing are left alone, since hideSwipe acts on
// open ones.
void SwipeController::hideAllVisibleSwipeables() {
    for (const auto each : visibleSwipeables())
        if (const auto controller = each->swipeController()) controller->hideSwipe(true);
}

// The container's centre when closed: 200 for a cell 400 wide. Offsets are measured from here.
CGFloat SwipeController::midX() const {
    const auto* s = swipeable();
    return s ? s->swipeableView().bounds().width() / 2 : 0;
}

void SwipeController::setContainerCenterX(CGFloat x) {
    const auto container = actionsContainerView_.lock();
    if (!container) return;
    container->setCenter({x, container->center().y});
}

// Reads the uncovered width off the container's left edge, which is at 0 when closed: a frame
// starting at -120 or at 120 gives 120.
void SwipeController::refreshVisibleWidth() {
    const auto* s = swipeable();
    const auto container = actionsContainerView_.lock();
    if (!s || !container || !s->actionsView) return;
    s->actionsView->setVisibleWidth(std::abs(container->frame().minX()));
}

// Gives the new centre x: the finger moves the container one to one up to limit points from the
// middle, and by ratio of the distance beyond it. With middle 200, a drag of -150 from 200, limit
// 100 and ratio 0.2, u is 50, 50 points too far, so 0.8 * 50 = 40 is given back and the centre is
// 90.
CGFloat SwipeController::elasticX(UIPanGestureRecognizer& gesture, CGFloat limit,
                                  CGFloat ratio) const {
    const auto container = actionsContainerView_.lock();
    const auto t = gesture.translation(container.get()).x;
    const auto own = gesture.view();
    if (!own) return t;
    const auto middle = own->bounds().midX();
    auto u = originalCenter_ + t;
    const auto distance = std::abs(u - middle);
    if (distance > limit) u += (u >= middle ? -1 : 1) * (1 - ratio) * (distance - limit);
    return u;
}

// ---- Gestures ----------------------------------------------------------------------------------

void SwipeController::handlePan(UIPanGestureRecognizer& gesture) {
    auto* s = swipeable();
    const auto container = actionsContainerView_.lock();
    if (!s || !container) return;
    auto& view = s->swipeableView();
    const auto velocity = gesture.velocity(container.get());
    // The side follows the direction of motion: rightwards uncovers the left side, while leftwards
    // or no horizontal motion counts as right.
    const auto side =
        velocity.x > 0 ? SwipeActionsOrientation::left : SwipeActionsOrientation::right;
    if (const auto owner = delegate.lock(); owner && !owner->mayBeginSwipe(*this, side)) return;

    using State = UIGestureRecognizer::State;
    switch (gesture.state()) {
    case State::began: {
        // If another visible cell is being dragged, this drag is ignored, so that two cells are
        // not opened at once.
        for (const auto each : visibleSwipeables()) {
            if (each->state != SwipeState::dragging) continue;
            if (each != s) return;
            break;
        }
        // The running animation must stop before the centre is read, because the rest of the drag
        // is measured from that centre.
        stopRunningAnimator();
        originalCenter_ = container->center().x;
        // A cell already open keeps its strip and is dragged on from where it stands; a new strip
        // is built when the cell is closed or closing. If the delegate offers no actions, a closed
        // cell stays in center and the moves that follow are ignored.
        if (s->state == SwipeState::center || s->state == SwipeState::animatingToCenter)
            (void)revealActions(side);
        return;
    }
    case State::changed: {
        const auto actions = s->actionsView;
        if (!actions || s->state == SwipeState::center) return;
        if (s->state == SwipeState::animatingToCenter) {
            // While this cell is closing, the first visible cell that is dragged or open decides:
            // if it is another one, this move is dropped.
            for (const auto each : visibleSwipeables()) {
                if (each->state != SwipeState::dragging && each->state != SwipeState::left &&
                    each->state != SwipeState::right)
                    continue;
                if (each != s) return;
                break;
            }
        }
        const auto translation = gesture.translation(container.get()).x;
        scrollRatio_ = 1.0;
        const auto k = scale(actions->orientation());
        // True when the content is pulled past its closed position, away from the side that shows.
        // For the right side k is positive, so a content offset above 0 gets here. With limit 0
        // the whole offset is damped: 30 points of pull move it 6.
        if ((translation + originalCenter_ - midX()) * k > 0) {
            setContainerCenterX(elasticX(gesture, 0, 0.2));
            actions->setVisibleWidth(std::abs(view.frame().minX()));
            scrollRatio_ = elasticScrollRatio;
            return;
        }
        const auto list = scrollView.lock();
        if (const auto& style = actions->options().expansionStyle; style && list) {
            // The frame is passed separately when the container is not the cell itself, since the
            // cell's own frame does not move then.
            const auto frame =
                container.get() != &view ? std::optional(container->frame()) : std::nullopt;
            const bool expanded = style->expansionTriggered(*s, gesture, *list, frame);
            const auto targetOffset = style->expansionTargetOffset(*s);
            const auto currentOffset = std::abs(translation + originalCenter_ - midX());
            // On first crossing the trigger short of the target, the content jumps ahead to it.
            // With midX 200, right side, target 180 and 150 dragged, snap is 200 - 180 = 20.
            if (expanded && !actions->expanded() && targetOffset > currentOffset) {
                const auto snap = midX() - targetOffset * k;
                animate(moveDuration, snap);
                // The gesture is told it has already travelled to the snap point (20 - 200 = -180
                // above). Without this the next move would be computed from the old finger
                // distance and pull the content back to 150.
                gesture.setTranslation({snap - originalCenter_, 0}, view.superviewPointer());
            } else {
                setContainerCenterX(
                    elasticX(gesture, targetOffset, style->targetOverscrollElasticity));
                actions->setVisibleWidth(std::abs(container->frame().minX()));
            }
            // Updated on every such move, so dragging back below the trigger cancels the expansion
            // and crossing it again can snap anew.
            actions->setExpansion(expanded, true);
            return;
        }
        setContainerCenterX(elasticX(gesture, actions->naturalWidth(), elasticScrollRatio));
        actions->setVisibleWidth(std::abs(container->frame().minX()));
        // Compares the container's travel with the finger's. They are equal while the drag is
        // free; once the elastic part holds it back, the release velocity is scaled down to match
        // the slower content.
        if ((container->center().x - originalCenter_) / translation != 1)
            scrollRatio_ = elasticScrollRatio;
        return;
    }
    // A cancelled or failed drag settles like a finished one, otherwise the cell could stay in
    // dragging and block the other cells.
    case State::ended:
    case State::cancelled:
    case State::failed: {
        const auto actions = s->actionsView;
        if (!actions) return;
        // Nothing was opened and nothing moved, so there is nothing to settle or report.
        if (s->state == SwipeState::center && container->center().x == midX()) return;
        // Set before the expansion action runs: an expanded strip always settles as open, and
        // hideSwipe, which a bounce calls next, acts on open cells alone.
        s->state = settleState(velocity.x);
        if (actions->expanded()) {
            if (const auto action = actions->expansionAction()) {
                perform(action);
                return;
            }
        }
        const auto open = s->state != SwipeState::center;
        const auto target = settleCenter(open);
        const auto distance = target - container->center().x;
        // A release already at the target has no finite initial velocity: it takes the plain
        // damped move instead.
        auto initial = velocity.x * scrollRatio_ / distance;
        if (!std::isfinite(initial)) initial = 0;
        const auto weak = weak_from_this();
        // The state is checked again at the end because a new swipe may have begun meanwhile, and
        // its strip must not be removed.
        animate(moveDuration, target, initial, [weak](bool) {
            const auto self = weak.lock();
            if (!self) return;
            if (const auto* cell = self->swipeable(); cell && cell->state == SwipeState::center)
                self->reset();
        });
        // The delegate hears of the end as the closing animation starts, not when it finishes.
        if (!open)
            if (const auto owner = delegate.lock())
                owner->swipeDidEnd(*this, actions->orientation());
        return;
    }
    case State::possible:
        return;
    }
}

void SwipeController::handleTap() { hideSwipe(true); }

// Just the start of the list's pan matters: scrolling closes the open cell.
void SwipeController::handleTablePan(UIGestureRecognizer& gesture) {
    if (gesture.state() == UIGestureRecognizer::State::began) hideSwipe(true);
}

bool SwipeController::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
    if (&recognizer == tap_.get()) {
        // With VoiceOver on, open cells are closed before the test below decides about the tap.
        if (UIAccessibility::isVoiceOverRunning()) hideAllVisibleSwipeables();
        if (!scrollView.lock()) return false;
        using State = UIGestureRecognizer::State;
        // The tap is claimed only while some visible cell is active or its pan is under way.
        // Otherwise it is refused, so ordinary taps still reach the list and select items.
        for (const auto each : visibleSwipeables()) {
            if (isActive(each->state)) return true;
            const auto controller = each->swipeController();
            if (!controller) continue;
            const auto state = controller->panGestureRecognizer()->state();
            if (state == State::began || state == State::changed || state == State::ended)
                return true;
        }
        return false;
    }
    if (&recognizer == pan_.get()) {
        const auto view = pan_->view();
        if (!view) return true;
        const auto t = pan_->translation(view.get());
        // Mostly vertical movement is left to the list's scrolling. A tie such as (5, 5) counts as
        // a swipe.
        return std::abs(t.y) <= std::abs(t.x);
    }
    return true;
}

// ---- Settling ----------------------------------------------------------------------------------

SwipeState SwipeController::settleState(CGFloat velocity) const {
    // Direction alone decides, not how far the cell was dragged. On the right side a velocity of 0
    // or below opens and a positive one closes; the left side mirrors this. An expanded strip
    // stays open whatever the velocity.
    const auto* s = swipeable();
    if (!s || !s->actionsView) return SwipeState::center;
    const auto expanded = s->actionsView->expanded();
    if (s->actionsView->orientation() == SwipeActionsOrientation::left)
        return velocity >= 0 || expanded ? SwipeState::left : SwipeState::center;
    return velocity <= 0 || expanded ? SwipeState::right : SwipeState::center;
}

// For a cell 400 wide with a strip whose natural width is 160, closed is 200, open on the right is
// 40 and open on the left is 360.
CGFloat SwipeController::settleCenter(bool open) const {
    const auto* s = swipeable();
    if (!s) return 0;
    if (open && s->actionsView)
        return midX() - s->actionsView->naturalWidth() * scale(s->actionsView->orientation());
    return midX();
}

void SwipeController::animate(double duration, CGFloat toOffset, CGFloat initialVelocity,
                              std::function<void(bool)> completion) {
    // Stopped without finishing, so a property animator that is replaced does not call its
    // completion.
    stopRunningAnimator();
    auto* s = swipeable();
    if (!s) return;
    // Pending layout is applied first, so that the animation carries the swipe and not older,
    // unrelated changes.
    s->swipeableView().layoutIfNeeded();
    auto animator = makeAnimator(duration, initialVelocity);
    const auto weak = weak_from_this();
    animator->addAnimations([weak, toOffset] {
        const auto self = weak.lock();
        if (!self) return;
        // A centre left of the cell's origin only goes three tenths of the way.
        self->setContainerCenterX(toOffset < 0 ? toOffset * 0.3 : toOffset);
        // Done inside the animation so that the buttons spread in step with the moving content.
        self->refreshVisibleWidth();
        if (auto* cell = self->swipeable()) cell->swipeableView().layoutIfNeeded();
    });
    if (completion) animator->addCompletion(std::move(completion));
    animator_ = animator;
    animator->startAnimation();
}

// A non-zero velocity selects the spring, which runs for its own fixed time and ignores duration.
// Zero selects a property animator with damping ratio 1, which does not overshoot.
std::shared_ptr<SwipeAnimator> SwipeController::makeAnimator(double duration,
                                                             CGFloat initialVelocity) const {
    if (initialVelocity != 0)
        return Foundation::makeShared<UIViewSpringAnimator>(springDuration, springDampingRatio,
                                                            initialVelocity);
    return Foundation::makeShared<PropertySwipeAnimator>(
        Foundation::makeShared<UIViewPropertyAnimator>(duration, CGFloat{1}));
}

void SwipeController::stopRunningAnimator() {
    if (animator_ && animator_->isRunning()) animator_->stopAnimation(true);
}

// ---- Showing and hiding ------------------------------------------------------------------------

bool SwipeController::revealActions(SwipeActionsOrientation orientation) {
    // False means nothing was opened: there is no delegate, or it gave no actions for this side.
    // setSwipeOffset relies on this to stop before it changes any state.
    const auto owner = delegate.lock();
    if (!owner) return false;
    const auto actions = owner->actionsForSwipe(*this, orientation);
    if (!actions || actions->empty()) return false;
    auto* s = swipeable();
    if (!s) return false;
    originalLayoutMargins_ = s->swipeableView().layoutMargins();
    installActionsView(*actions, orientation);
    // Sent after the install, so the delegate already finds the cell with its strip and in
    // dragging.
    owner->swipeWillBegin(*this, orientation);
    return true;
}

void SwipeController::installActionsView(const std::vector<std::shared_ptr<SwipeAction>>& actions,
                                         SwipeActionsOrientation orientation) {
    auto* s = swipeable();
    const auto container = actionsContainerView_.lock();
    const auto list = scrollView.lock();
    if (!s || !container || !list) return;
    auto& view = s->swipeableView();
    const auto owner = delegate.lock();
    const auto options = owner ? owner->optionsForSwipe(*this, orientation) : SwipeOptions{};
    // Any earlier strip goes first, for instance when the cell is turned from one side to the
    // other; otherwise both would stay in the container.
    if (s->actionsView) s->actionsView->removeFromSuperview();
    s->actionsView.reset();
    UIEdgeInsets insets;
    if (const auto area = owner ? owner->visibleArea(*this, *list) : std::nullopt) {
        const auto frame = view.frame();
        const auto visible = frame.intersection(*area);
        // The insets keep the buttons within the visible part of the cell. A cell at y 100, 80
        // high, with the area starting at 120 has 60 visible, so top is 20 and bottom is 80 - 60 -
        // 20 = 0. If the area ends at 150 instead, top is 0 and bottom is 30. With no overlap both
        // stay 0.
        if (!visible.isEmpty()) {
            insets.top = visible.minY() > frame.minY()
                             ? std::max<CGFloat>(0, visible.minY() - frame.minY())
                             : 0;
            insets.bottom = std::max<CGFloat>(0, frame.height() - visible.height() - insets.top);
        }
    }
    auto actionsView = SwipeActionsView::make(insets, view.bounds().size, list, options,
                                              orientation, actions);
    actionsView->delegate = weak_from_this();
    container->addSubview(actionsView);
    // Must be stored before pinning, which finds the strip through the cell.
    s->actionsView = actionsView;
    pinActionsView();
    s->state = SwipeState::dragging;
}

// Places the strip just outside the container's edge: for a width of 400, x runs from -800 to 0 on
// the left or from 400 to 1200 on the right. The double width matters in performFill, which shifts
// the container by more than one cell width; a single width would leave a gap at the far edge.
void SwipeController::pinActionsView() {
    auto* s = swipeable();
    const auto container = actionsContainerView_.lock();
    if (!s || !container || !s->actionsView) return;
    const auto size = s->swipeableView().bounds().size;
    const auto top = s->swipeableView().convert(CGPoint{0, 0}, container.get()).y;
    const CGFloat x = s->actionsView->orientation() == SwipeActionsOrientation::left
                          ? -2 * size.width
                          : container->bounds().width();
    s->actionsView->setFrame({{x, top}, {2 * size.width, size.height}});
}

void SwipeController::hideSwipe(bool animated, std::function<void(bool)> completion) {
    auto* s = swipeable();
    const auto container = actionsContainerView_.lock();
    if (!s || !container || !s->actionsView) return;
    // Acts on an open cell alone; closed, dragged or already closing cells are left as they are.
    if (s->state != SwipeState::left && s->state != SwipeState::right) return;
    // Read now because the path without animation drops the strip in reset, before the delegate is
    // told.
    const auto orientation = s->actionsView->orientation();
    // Changed before the animation starts, so a second request, say a tap followed by a scroll,
    // returns at the check above and does not report the end twice.
    s->state = SwipeState::animatingToCenter;
    const auto target = midX();
    if (animated) {
        const auto weak = weak_from_this();
        animate(moveDuration, target, 0, [weak, completion = std::move(completion)](bool finished) {
            if (const auto self = weak.lock()) self->reset();
            if (completion) completion(finished);
        });
    } else {
        setContainerCenterX(target);
        refreshVisibleWidth();
        reset();
    }
    if (const auto owner = delegate.lock()) owner->swipeDidEnd(*this, orientation);
}

void SwipeController::setSwipeOffset(CGFloat offset, bool animated,
                                     std::function<void(bool)> completion) {
    auto* s = swipeable();
    if (!s || !actionsContainerView_.lock()) return;
    if (offset == 0) {
        hideSwipe(animated, std::move(completion));
        return;
    }
    const auto side = offset > 0 ? SwipeActionsOrientation::left : SwipeActionsOrientation::right;
    const auto wanted = offset > 0 ? SwipeState::left : SwipeState::right;
    // If that side is already open, its strip is kept and just the offset changes.
    if (s->state != wanted) {
        if (!revealActions(side)) return;
        // The order matters: revealActions has put this cell in dragging, which hideSwipe skips,
        // so the other cells close and this one does not. Setting the wanted state earlier would
        // close it as well.
        hideAllVisibleSwipeables();
        s->state = wanted;
    }
    const auto magnitude = std::abs(offset);
    // The largest finite value means "open to the strip's natural width". Other offsets are
    // limited to the cell's width: with a width of 400, 100 gives a centre of 300, and -1000
    // counts as -400.
    const auto target =
        magnitude == greatestFiniteMagnitude
            ? settleCenter(true)
            : midX() + (offset > 0 ? 1 : -1) *
                           std::min(magnitude, s->swipeableView().bounds().width());
    if (animated) {
        animate(moveDuration, target, 0, std::move(completion));
        return;
    }
    setContainerCenterX(target);
    refreshVisibleWidth();
}

// New traits can change the cell's width, so the open centre is computed afresh. A cell in any
// other state is left alone.
void SwipeController::restoreOffsetAfterTraitChange(
    const std::optional<UITraitCollection>& previous) {
    auto* s = swipeable();
    if (!s || !actionsContainerView_.lock() || !previous) return;
    if (s->state != SwipeState::left && s->state != SwipeState::right) return;
    setContainerCenterX(settleCenter(true));
    refreshVisibleWidth();
    s->swipeableView().layoutIfNeeded();
}

void SwipeController::recenterContainer() {
    if (!swipeable()) return;
    setContainerCenterX(midX());
    refreshVisibleWidth();
}

// Drops the strip and marks the cell closed but does not move the container, so callers bring it
// back to the middle first. Calling it again changes nothing.
void SwipeController::reset() {
    auto* s = swipeable();
    if (!s) return;
    s->state = SwipeState::center;
    if (s->actionsView) s->actionsView->removeFromSuperview();
    s->actionsView.reset();
}

// ---- Actions -----------------------------------------------------------------------------------

void SwipeController::actionsView(SwipeActionsView&, const std::shared_ptr<SwipeAction>& didTap) {
    perform(didTap);
}

void SwipeController::perform(const std::shared_ptr<SwipeAction>& action) {
    const auto* s = swipeable();
    if (!s || !s->actionsView) return;
    const auto actions = s->actionsView;
    const auto& style = actions->options().expansionStyle;
    // The expansion action takes its bounce or fill even when its button is tapped, not just after
    // a full swipe. Other actions run at once and close the cell if they ask for it.
    if (action == actions->expansionAction() && style) {
        actions->setExpansion(true, false);
        if (style->completionAnimation.isBounce())
            runHandler(action, true);
        else
            performFill(action, *style->completionAnimation.fill);
        return;
    }
    runHandler(action, action->hidesWhenSelected);
}

void SwipeController::runHandler(const std::shared_ptr<SwipeAction>& action, bool hideFirst) {
    const auto* s = swipeable();
    if (!s) return;
    // The index path is read before the handler runs, since the handler may change the list. A
    // cell without one runs no handler.
    const auto at = s->indexPath();
    if (!at) return;
    if (hideFirst) hideSwipe(true);
    if (action->handler) action->handler(*action, *at);
}

void SwipeController::performFill(const std::shared_ptr<SwipeAction>& action,
                                  SwipeExpansionStyle::FillOptions fill) {
    const auto* s = swipeable();
    const auto container = actionsContainerView_.lock();
    if (!s || !container || !s->actionsView) return;
    const auto at = s->indexPath();
    if (!at) return;
    const auto actions = s->actionsView;
    const auto k = scale(actions->orientation());
    // One minimum button width beyond the cell's own: with 400 and 80 on the right side it is 200
    // - 480 = -280. The first animation shortens this negative target to -84, while the deletion
    // below moves the full way.
    const auto newCenter =
        midX() - (s->swipeableView().bounds().width() + actions->minimumButtonWidth()) * k;
    const auto weak = weak_from_this();
    const bool after = fill.timing == SwipeExpansionStyle::FillOptions::HandlerInvocationTiming::after;
    // Installed before the handler can run, because with the immediate timing the handler is
    // called before this method returns. The action is captured weakly, as it would otherwise own
    // itself through its own completionHandler.
    action->completionHandler = [weak, weakAction = std::weak_ptr(action), newCenter,
                                 after](ExpansionFulfillmentStyle style) {
        const auto self = weak.lock();
        const auto held = weakAction.lock();
        if (!self || !held) return;
        held->completionHandler = {};
        auto* cell = self->swipeable();
        const auto box = self->actionsContainerView_.lock();
        if (!cell || !box || !cell->actionsView) return;
        const auto strip = cell->actionsView;
        if (const auto owner = self->delegate.lock()) owner->swipeDidEnd(*self, strip->orientation());
        // With reset the item stays and the cell simply closes; any other style goes on to the
        // deletion.
        if (style == ExpansionFulfillmentStyle::reset) {
            self->hideSwipe(true);
            return;
        }
        const auto mask = strip->makeDeletionMask();
        box->setMask(mask);
        // Asked again here and not taken from the start, because the item may have moved while the
        // action was pending.
        if (const auto place = cell->indexPath())
            if (const auto owner = self->delegate.lock()) owner->swipeDidDelete(*self, *place);
        UIView::animate(
            fillDuration,
            [self, box, mask, strip, newCenter, after] {
                self->setContainerCenterX(newCenter);
                auto frame = mask->frame();
                // Shrinking the mask to zero height makes the cell appear to collapse while its
                // content slides out.
                frame.size.height = 0;
                mask->setFrame(frame);
                self->refreshVisibleWidth();
                if (after) strip->setAlpha(0);
            },
            [weak, box](bool) {
                const auto again = weak.lock();
                if (!again) return;
                box->setMask(nullptr);
                // Recentring comes before reset because it also sets the strip's visible width,
                // which needs the strip to be there still. The cell view can then be used again
                // for another item.
                again->recenterContainer();
                again->reset();
            });
    };
    // Keeps the index path from when the fill began. Without an automatic style, the action stays
    // pending until something else fulfils it.
    const auto invoke = [weakAction = std::weak_ptr(action), at = *at, fill] {
        const auto held = weakAction.lock();
        if (!held) return;
        if (held->handler) held->handler(*held, at);
        if (fill.autoFulFillmentStyle) held->fulfill(*fill.autoFulFillmentStyle);
    };
    // With the timing set to after, the handler waits for the fill to end; otherwise it runs right
    // away, alongside the animation.
    animate(fillDuration, newCenter, 0, [invoke, after](bool) {
        if (after) invoke();
    });
    if (!after) invoke();
}
