/*
 * Lets a cell's content slide aside under a horizontal pan to uncover buttons supplied by the
 * delegate. panned() turns the finger's travel into offset_, showActions() builds the buttons for
 * the side being uncovered, and layoutSubviews() places content and buttons from that state. On
 * release, setSwipeOffset() animates to an open, filled or closed position, and removeActions()
 * clears the buttons once the content is back at 0. The action list, buttons, container and shown_
 * belong together and are cleared together.
 */
#include "Vitalune/Reusable/SwipeCollectionViewCell.hpp"

#include "UIKit/UICollectionView.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr double openDuration = 0.25;

} // namespace

SwipeCollectionViewCell::SwipeCollectionViewCell() : SwipeCollectionViewCell(CGRect::zero()) {}

SwipeCollectionViewCell::SwipeCollectionViewCell(const CGRect& frame) : UICollectionViewCell(frame) {}

// Runs from layoutSubviews() because shared_from_this() cannot be used in a constructor. Layout
// happens many times, so the early return keeps it to one recognizer.
void SwipeCollectionViewCell::attachPan() {
    if (pan_) return;
    pan_ = std::make_shared<UIPanGestureRecognizer>();
    pan_->setDelegate(std::static_pointer_cast<SwipeCollectionViewCell>(shared_from_this()));
    pan_->addTarget([weak = std::weak_ptr(std::static_pointer_cast<SwipeCollectionViewCell>(
                         shared_from_this()))](UIGestureRecognizer& recognizer) {
        if (const auto self = weak.lock())
            self->panned(static_cast<UIPanGestureRecognizer&>(recognizer));
    });
    addGestureRecognizer(pan_);
}

void SwipeCollectionViewCell::layoutSubviews() {
    attachPan();
    UICollectionViewCell::layoutSubviews();
    // During a drag panned() changes only offset_ and forces a layout; this line is what then
    // moves the content.
    contentView()->setTransform(CGAffineTransform::translation(offset_, 0));
    if (!actionsView_) return;
    const auto width = actionsWidth();
    const auto side = shown_.value_or(SwipeActionsOrientation::right);
    // Two buttons of 74 make a strip 148 wide; in a cell 375 wide the right-hand strip starts at
    // 227 and the left-hand one at 0.
    const CGFloat x = side == SwipeActionsOrientation::right ? bounds().size.width - width : 0;
    actionsView_->setFrame({{x, 0}, {width, bounds().size.height}});
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setFrame({{options_.buttonWidth * static_cast<CGFloat>(i), 0},
                               {options_.buttonWidth, bounds().size.height}});
}

bool SwipeCollectionViewCell::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
    if (&recognizer != pan_.get()) return true;
    const auto moved = pan_->translation(this);
    // Only a mostly horizontal movement starts the swipe: (10, 4) does, while (4, 10) and an exact
    // diagonal do not, which leaves vertical drags to the list.
    return std::abs(moved.x) > std::abs(moved.y);
}

bool SwipeCollectionViewCell::shouldRecognizeSimultaneously(UIGestureRecognizer&,
                                                            UIGestureRecognizer&) {
    return false;
}

// Looked up when an action runs instead of being stored, since a cell's position can change while
// its buttons show. Outside a collection view there is no path.
std::optional<IndexPath> SwipeCollectionViewCell::indexPath() const {
    for (auto view = superview(); view; view = view->superview())
        if (const auto list = std::dynamic_pointer_cast<UICollectionView>(view))
            return list->indexPath(*this);
    return std::nullopt;
}

CGFloat SwipeCollectionViewCell::actionsWidth() const {
    return options_.buttonWidth * static_cast<CGFloat>(buttons_.size());
}

// Called on nearly every pan step, so it returns at once when the side is already open. If the
// delegate is gone or has no actions for the side, shown_ stays empty, and panned() reads that as
// a side that may not open.
void SwipeCollectionViewCell::showActions(SwipeActionsOrientation orientation) {
    if (shown_ == orientation) return;
    removeActions();
    const auto owner = delegate.lock();
    if (!owner) return;
    actions_ = owner->editActionsForItemAt(*this, orientation);
    if (actions_.empty()) return;
    options_ = owner->editActionsOptionsForItemAt(*this, orientation);
    shown_ = orientation;
    actionsView_ = std::make_shared<UIView>();
    actionsView_->setClipsToBounds(true);
    // Index 0 puts the strip behind the content, so it appears only where the content has moved
    // away.
    insertSubview(actionsView_, 0);
    const auto weak = std::weak_ptr(std::static_pointer_cast<SwipeCollectionViewCell>(shared_from_this()));
    for (const auto& action : actions_) {
        auto button = std::make_shared<UIButton>(UIButton::ButtonType::custom);
        button->setAccessibilityIdentifier(action->identifier);
        button->setBackgroundColor(action->backgroundColor);
        if (action->image) button->setImage(action->image);
        if (action->title) button->setTitle(action->title);
        // The cell owns the button, so a strong capture of the cell would form a cycle. Once the
        // actions are removed the weak action expires, and a late tap does nothing.
        button->addTarget(UIControl::Event::touchUpInside,
                          [weak, held = std::weak_ptr(action)] {
                              const auto self = weak.lock();
                              const auto tapped = held.lock();
                              if (self && tapped) self->perform(tapped);
                          });
        actionsView_->addSubview(button);
        buttons_.push_back(std::move(button));
    }
    setNeedsLayout();
}

void SwipeCollectionViewCell::removeActions() {
    if (actionsView_) actionsView_->removeFromSuperview();
    actionsView_.reset();
    buttons_.clear();
    actions_.clear();
    shown_.reset();
}

void SwipeCollectionViewCell::perform(const std::shared_ptr<SwipeAction>& action) {
    const auto at = indexPath();
    if (!at || !action->handler) return;
    // The handler may close the cell and so clear actions_; this copy keeps the action, and the
    // function being run, alive until it returns.
    auto keep = action;
    keep->handler(*keep, *at);
}

void SwipeCollectionViewCell::panned(UIPanGestureRecognizer& pan) {
    using State = UIGestureRecognizer::State;
    const auto dx = pan.translation(this).x;
    switch (pan.state()) {
    case State::began:
        startOffset_ = offset_;
        [[fallthrough]];
    case State::changed: {
        // Dragging starts from the resting offset: a cell open at -148 dragged right by 100 stands
        // at -48. Dragging by 200 gives 52, which switches to the left-hand actions, or holds the
        // content at 0 if there are none.
        const CGFloat target = startOffset_ + dx;
        const auto side = target < 0 ? SwipeActionsOrientation::right : SwipeActionsOrientation::left;
        if (target != 0) showActions(side);
        const bool allowed = shown_ == side && target != 0;
        offset_ = allowed ? std::clamp(target, -bounds().size.width, bounds().size.width) : 0;
        setNeedsLayout();
        layoutIfNeeded();
        break;
    }
    case State::ended: {
        const auto width = actionsWidth();
        const auto travelled = std::abs(offset_);
        const auto expansion = options_.expansionStyle;
        // With a threshold of 0.8 and a cell 375 wide, a release at 300 or beyond runs the last
        // action.
        if (!actions_.empty() && expansion &&
            travelled >= expansion->touchThreshold * bounds().size.width) {
            const auto action = actions_.back();
            const CGFloat filled = offset_ < 0 ? -bounds().size.width : bounds().size.width;
            // The fill starts before the handler runs, so an offset that the handler sets itself
            // comes later and wins.
            setSwipeOffset(filled, true);
            perform(action);
            break;
        }
        // With 148 of buttons the swipe must pass 74: 80 opens to the full 148, while exactly 74
        // closes.
        if (width > 0 && travelled > width / 2) {
            setSwipeOffset(offset_ < 0 ? -width : width, true);
            break;
        }
        setSwipeOffset(0, true);
        break;
    }
    case State::cancelled:
    case State::failed:
        setSwipeOffset(startOffset_, true);
        break;
    case State::possible:
        break;
    }
}

// Moves the content only; it builds no buttons for a nonzero offset. offset_ takes its final value
// at once, before the animation has finished.
void SwipeCollectionViewCell::setSwipeOffset(CGFloat offset, bool animated,
                                             std::function<void()> completion) {
    offset_ = offset;
    const auto weak = std::weak_ptr(std::static_pointer_cast<SwipeCollectionViewCell>(shared_from_this()));
    const auto apply = [weak, offset] {
        if (const auto self = weak.lock())
            self->contentView()->setTransform(CGAffineTransform::translation(offset, 0));
    };
    const auto done = [weak, offset, completion = std::move(completion)](bool) {
        const auto self = weak.lock();
        // A new swipe may begin while the closing animation runs; checking the current offset too
        // keeps that swipe's buttons in place.
        if (self && offset == 0 && self->offset_ == 0) self->removeActions();
        if (completion) completion();
    };
    if (!animated) {
        apply();
        done(true);
        return;
    }
    UIView::animate(openDuration, 0, UIViewAnimationOptions::curveEaseOut, apply, done);
}

// Resets without animation, so the cell's next item does not appear shifted or with the previous
// item's buttons. startOffset_ needs no reset, as each pan sets it on beginning.
void SwipeCollectionViewCell::prepareForReuse() {
    UICollectionViewCell::prepareForReuse();
    offset_ = 0;
    contentView()->setTransform(CGAffineTransform::identity());
    removeActions();
}
