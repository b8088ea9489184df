/*
 * Answers UIKit's questions about modal, navigation and tab changes with the transition object
 * itself, so one object acts as delegate, animator and interaction controller. An
 * animationController overload claims a change while the state is possible, moves it to notified
 * and records the direction and the controllers. UIKit then hands over a context through
 * animateTransition or startInteractiveTransition, and both lead to start(), which needs the
 * notified state. The navigation and tab overloads also set a flag that makes the modal
 * presentation style irrelevant later on.
 */
#include "Vitalune/Components/Transitions/ZephTransition.hpp"

#include "Vitalune/Components/Transitions/UIViewController+Zeph.hpp"

#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController.hpp"

#include <algorithm>

std::shared_ptr<UIViewControllerAnimatedTransitioning>
ZephTransition::animationController(const std::shared_ptr<UIViewController>& forPresented,
                                    const std::shared_ptr<UIViewController>& presenting,
                                    const std::shared_ptr<UIViewController>& /*source*/) {
    // With a null answer UIKit uses its standard animation, so a second request cannot disturb a
    // transition that is already claimed.
    if (state_ != ZephTransitionState::possible) return nullptr;
    setState(ZephTransitionState::notified);
    isPresenting_ = true;
    // Controllers that were set beforehand win; UIKit's arguments only fill the gaps.
    if (!fromViewController_) fromViewController_ = presenting;
    if (!toViewController_) toViewController_ = forPresented;
    return shared_from_this();
}

std::shared_ptr<UIViewControllerAnimatedTransitioning>
ZephTransition::animationController(const std::shared_ptr<UIViewController>& forDismissed) {
    if (state_ != ZephTransitionState::possible) return nullptr;
    setState(ZephTransitionState::notified);
    isPresenting_ = false;
    // The destination is not among the arguments of a dismissal, so animateTransition takes it
    // from the context's "to" key.
    if (!fromViewController_) fromViewController_ = forDismissed;
    return shared_from_this();
}

std::shared_ptr<UIViewControllerInteractiveTransitioning>
ZephTransition::interactionControllerForPresentation(
    const std::shared_ptr<UIViewControllerAnimatedTransitioning>&) {
    // Without an interaction controller UIKit calls animateTransition instead of
    // startInteractiveTransition. The flag lasts for one transition, because reset() clears it.
    if (forceNotInteractive_) return nullptr;
    return shared_from_this();
}

std::shared_ptr<UIViewControllerInteractiveTransitioning>
ZephTransition::interactionControllerForDismissal(
    const std::shared_ptr<UIViewControllerAnimatedTransitioning>&) {
    if (forceNotInteractive_) return nullptr;
    return shared_from_this();
}

Foundation::TimeInterval
ZephTransition::transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>&) {
    return 0.375;
}

void ZephTransition::animateTransition(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    transitionContext_ = context;
    if (!context) return;
    if (!fromViewController_)
        fromViewController_ = context->viewController(UITransitionContextViewControllerKey::from);
    if (!toViewController_)
        toViewController_ = context->viewController(UITransitionContextViewControllerKey::to);
    // Must be set before start(), which takes the window, the bounds and the parent of its own
    // container from this view.
    transitionContainer_ = context->containerView();
    start();
}

void ZephTransition::animationEnded(bool /*transitionCompleted*/) {
    setState(ZephTransitionState::possible);
}

// Interactive and timed runs share one path. Whether the animation waits at some progress or plays
// to its end is decided in animate().
void ZephTransition::startInteractiveTransition(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    animateTransition(context);
}

void ZephTransition::willShow(UINavigationController& navigation,
                              const std::shared_ptr<UIViewController>& controller, bool animated) {
    const auto self = std::static_pointer_cast<UIViewController>(navigation.shared_from_this());
    // The config holds this delegate weakly, so one that has been destroyed is skipped.
    if (const auto previous = zeph(self).config().previousNavigationDelegate.lock())
        previous->willShow(navigation, controller, animated);
}

void ZephTransition::didShow(UINavigationController& navigation,
                             const std::shared_ptr<UIViewController>& controller, bool animated) {
    const auto self = std::static_pointer_cast<UIViewController>(navigation.shared_from_this());
    if (const auto previous = zeph(self).config().previousNavigationDelegate.lock())
        previous->didShow(navigation, controller, animated);
}

std::shared_ptr<UIViewControllerAnimatedTransitioning>
ZephTransition::animationController(UINavigationController& /*navigation*/,
                                    UINavigationControllerOperation operation,
                                    const std::shared_ptr<UIViewController>& from,
                                    const std::shared_ptr<UIViewController>& to) {
    if (state_ != ZephTransitionState::possible) return nullptr;
    setState(ZephTransitionState::notified);
    isPresenting_ = operation == UINavigationControllerOperation::push;
    if (!fromViewController_) fromViewController_ = from;
    if (!toViewController_) toViewController_ = to;
    inNavigationController_ = true;
    return shared_from_this();
}

std::shared_ptr<UIViewControllerInteractiveTransitioning>
ZephTransition::interactionController(UINavigationController& /*navigation*/,
                                      const std::shared_ptr<UIViewControllerAnimatedTransitioning>&) {
    if (forceNotInteractive_) return nullptr;
    return shared_from_this();
}

bool ZephTransition::shouldSelect(UITabBarController& controller,
                                  const std::shared_ptr<UIViewController>& tab) {
    // Choosing the current tab again is refused before the cancel below, so it leaves a running
    // transition alone.
    if (tab == controller.selectedViewController()) return false;
    // In starting or animating, complete(false) ends and resets the transition at once, so the
    // state is possible again when an animator is asked for. In notified it only notes the
    // outcome, which animate() applies later.
    if (state_ == ZephTransitionState::notified || state_ == ZephTransitionState::starting ||
        state_ == ZephTransitionState::animating)
        complete(false);
    return true;
}

std::shared_ptr<UIViewControllerAnimatedTransitioning>
ZephTransition::animationController(UITabBarController& controller,
                                    const std::shared_ptr<UIViewController>& from,
                                    const std::shared_ptr<UIViewController>& to) {
    if (state_ != ZephTransitionState::possible) return nullptr;
    setState(ZephTransitionState::notified);
    const auto& tabs = controller.viewControllers();
    // A move to a higher index counts as presenting: from tab 0 to tab 2 gives true, from 2 to 0
    // gives false. A controller that is not in the list gets the index tabs.size(), since
    // std::find then returns end().
    const auto fromIndex = std::find(tabs.begin(), tabs.end(), from) - tabs.begin();
    const auto toIndex = std::find(tabs.begin(), tabs.end(), to) - tabs.begin();
    isPresenting_ = fromIndex < toIndex;
    if (!fromViewController_) fromViewController_ = from;
    if (!toViewController_) toViewController_ = to;
    inTabBarController_ = true;
    return shared_from_this();
}

std::shared_ptr<UIViewControllerInteractiveTransitioning>
ZephTransition::interactionController(UITabBarController& /*controller*/,
                                      const std::shared_ptr<UIViewControllerAnimatedTransitioning>&) {
    if (forceNotInteractive_) return nullptr;
    return shared_from_this();
}
