/*
 * Decides when a long swipe makes a side's expandable action expand, and animates the neighbouring
 * buttons while it does. The presets pair a target distance with extra triggers and a completion
 * animation. expansionTriggered first rejects short pans, then compares the content's offset with
 * expansionTargetOffset, and only then tries the triggers. Positions are read afresh from the
 * arguments, so nothing is remembered between calls.
 */
#include "Vitalune/Components/SwipeCells/SwipeAction.hpp"

#include "Vitalune/Components/SwipeCells/SwipeActionsView.hpp"
#include "Vitalune/Components/SwipeCells/SwipeController.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIView.hpp"

#include <algorithm>
#include <cmath>

std::optional<SwipeActionStyle> swipeActionStyle(int rawValue) {
    if (rawValue == 0) return SwipeActionStyle::defaultStyle;
    if (rawValue == 1) return SwipeActionStyle::destructive;
    return std::nullopt;
}

std::optional<SwipeActionsOrientation> swipeActionsOrientation(CGFloat rawValue) {
    if (rawValue == -1) return SwipeActionsOrientation::left;
    if (rawValue == 1) return SwipeActionsOrientation::right;
    return std::nullopt;
}

// The cast relies on the enumerators running from 0 to 4 without gaps, so a new state needs this
// bound moved with it.
std::optional<SwipeState> swipeState(int rawValue) {
    if (rawValue < 0 || rawValue > 4) return std::nullopt;
    return static_cast<SwipeState>(rawValue);
}

void SwipeAction::fulfill(ExpansionFulfillmentStyle style) {
    // The handler may clear or replace itself, so it runs from a copy.
    if (const auto handler = completionHandler) handler(style);
}

bool SwipeAction::usesBackgroundColor() const {
    return backgroundColor != UIColor::clearColor() && !backgroundEffect;
}

// ---- Presets ------------------------------------------------------------------------------------

namespace {
using Timing = SwipeExpansionStyle::FillOptions::HandlerInvocationTiming;
using Fill = SwipeExpansionStyle::FillOptions;
using Style = SwipeExpansionStyle;
} // namespace

// On a view 400 points wide the target is 200, unless the actions themselves need more room.
SwipeExpansionStyle SwipeExpansionStyle::selection() {
    return {Target::percentage(0.5), {}, true, CompletionAnimation::bounce()};
}

SwipeExpansionStyle SwipeExpansionStyle::destructive() {
    return destructive(true, Timing::with);
}

// With automatic deletion the fill carries its own fulfillment style; otherwise the style stays
// empty. A 400-point view has its target at 370, but a touch beyond 80% of the reference width can
// expand the action earlier.
SwipeExpansionStyle SwipeExpansionStyle::destructive(bool automaticallyDelete, Timing timing) {
    const auto fill = automaticallyDelete
                          ? Fill::automatic(ExpansionFulfillmentStyle::deletion, timing)
                          : Fill::manual(timing);
    return {Target::edgeInset(30), {Trigger::touchThreshold(0.8)}, false,
            CompletionAnimation::filling(fill)};
}

SwipeExpansionStyle SwipeExpansionStyle::destructiveAfterFill() {
    return {Target::edgeInset(30), {Trigger::touchThreshold(0.8)}, false,
            CompletionAnimation::filling(Fill::automatic(ExpansionFulfillmentStyle::deletion,
                                                         Timing::after))};
}

// The overscroll trigger needs no particular touch position: with a natural width of 148 it fires
// once the view's own offset exceeds 178.
SwipeExpansionStyle SwipeExpansionStyle::fillStyle() {
    return {Target::edgeInset(30), {Trigger::overscroll(30)}, false,
            CompletionAnimation::filling(Fill::manual(Timing::after))};
}

// ---- Expansion ----------------------------------------------------------------------------------

CGFloat SwipeExpansionStyle::expansionTargetOffset(const Swipeable& swipeable) const {
    const auto& actions = swipeable.actionsView;
    if (!actions) return greatestFiniteMagnitude;
    const auto width = swipeable.swipeableView().frame().width();
    const CGFloat base =
        target.kind == Target::Kind::percentage ? width * target.value : width - target.value;
    // The target stays at least minimumTargetOverscroll beyond the fully open position. For
    // selection() on a 400-point view with a natural width of 222, the base of 200 gives way to
    // 242.
    return std::max(base, actions->naturalWidth() + minimumTargetOverscroll);
}

bool SwipeExpansionStyle::expansionTriggered(const Swipeable& swipeable,
                                             const UIPanGestureRecognizer& gesture,
                                             const UIView& superview,
                                             std::optional<CGRect> frame) const {
    const auto gestureView = gesture.view();
    if (!swipeable.actionsView || !gestureView) return false;
    const auto translation = gesture.translation(gestureView.get()).x;
    if (std::abs(translation) <= minimumExpansionTranslation) return false;
    const auto ownFrame = swipeable.swipeableView().frame();
    // The sign is dropped so both sides share one test, and the floor ignores fractions: 148.6
    // counts as 148 and does not pass a natural width of 148.
    const auto distance = std::floor(std::abs(frame.value_or(ownFrame).minX()));
    if (distance <= swipeable.actionsView->naturalWidth()) return false;
    if (distance > expansionTargetOffset(swipeable)) return true;
    // When a separate container moves, the touch is measured against the swipeable view's frame;
    // otherwise against the superview's bounds.
    const auto reference = frame ? ownFrame : superview.bounds();
    for (const auto& trigger : additionalTriggers) {
        const auto& actions = swipeable.actionsView;
        if (!actions) continue;
        if (trigger.kind == Trigger::Kind::touchThreshold) {
            auto x = gesture.location(&superview).x - reference.minX();
            // Right-hand actions are approached from the other edge, so the touch is mirrored. In
            // a reference 400 wide, a touch at 60 becomes 340, a share of 0.85, which passes a
            // threshold of 0.8.
            if (actions->orientation() == SwipeActionsOrientation::right)
                x = reference.width() - x;
            if (reference.width() > 0 && x / reference.width() > trigger.value) return true;
            continue;
        }
        if (std::abs(ownFrame.minX()) > actions->naturalWidth() + trigger.value) return true;
    }
    return false;
}

// ---- Scale and alpha ----------------------------------------------------------------------------

SwipeExpansionAnimationTimingParameters
ScaleAndAlphaExpansion::animationTimingParameters(const std::vector<std::shared_ptr<UIButton>>&,
                                                  bool expanding) const {
    // Only the delay changes; the duration keeps its default of 0.6 s. The buttons themselves play
    // no part in the result.
    auto timing = SwipeExpansionAnimationTimingParameters::defaultParameters();
    timing.delay = expanding ? interButtonDelay : 0;
    return timing;
}

void ScaleAndAlphaExpansion::actionButton(
    const std::shared_ptr<UIButton>&, bool expanding,
    const std::vector<std::shared_ptr<UIButton>>& otherActionButtons) const {
    auto others = otherActionButtons;
    // Collapsing walks the buttons backwards, so the last one to fade is the first to return. With
    // two buttons and 0.1 s between them, expanding uses delays of 0 and 0.1 s, collapsing 0.1 and
    // 0.2 s.
    if (!expanding) std::reverse(others.begin(), others.end());
    for (std::size_t i = 0; i < others.size(); ++i) {
        const auto delay =
            static_cast<double>(expanding ? i : i + 1) * interButtonDelay;
        const auto button = others[i];
        UIView::animate(duration, delay, UIViewAnimationOptions{}, [=, this] {
            button->setTransform(expanding ? CGAffineTransform::scale(scale, scale)
                                           : CGAffineTransform::identity());
            button->setAlpha(expanding ? 0 : 1);
        });
    }
}
