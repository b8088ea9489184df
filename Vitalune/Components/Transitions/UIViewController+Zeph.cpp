/*
 * Attaches transition settings to view controllers, switches the shared transition on and off as
 * their delegate, and offers ways to dismiss, unwind to or replace a controller. Enabling stores
 * the former navigation or tab bar delegate in the controller's config so that disabling can put
 * it back. Unwinding first searches stacks and presenters for a target, then pops, dismisses or
 * does both. Replacing takes one route inside a navigation stack and another for a view placed
 * directly in a superview.
 */
#include "Vitalune/Components/Transitions/UIViewController+Zeph.hpp"

#include "Vitalune/Components/Transitions/ZephStringParsing.hpp"
#include "Vitalune/Components/Transitions/ZephTransition.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UITabBarController.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIVisualEffectView.hpp"
#include "UIKit/UIWindow.hpp"

// Returns the record itself and not a copy, so assignments through it persist on the controller.
ZephViewControllerConfig& ZephExtension<UIViewController>::config() const {
    return base_->settings<ZephViewControllerConfig>();
}

// Worked out from the delegate instead of being stored, so any ZephTransition counts, not just the
// shared one, and assigning another delegate elsewhere turns this off.
bool ZephExtension<UIViewController>::isEnabled() const {
    return std::dynamic_pointer_cast<ZephTransition>(base_->transitioningDelegate()) != nullptr;
}

void ZephExtension<UIViewController>::setEnabled(bool enabled) const {
    // Without this return, enabling twice would save the shared transition as the previous
    // delegate and lose the real one.
    if (enabled == isEnabled()) return;
    const auto navigation = std::dynamic_pointer_cast<UINavigationController>(base_);
    const auto tabs = std::dynamic_pointer_cast<UITabBarController>(base_);
    if (enabled) {
        const auto shared = Zeph::shared();
        base_->setTransitioningDelegate(shared);
        if (navigation) {
            // Must be saved before setDelegate overwrites it.
            config().previousNavigationDelegate = navigation->delegate();
            navigation->setDelegate(shared);
        }
        if (tabs) {
            config().previousTabBarDelegate = tabs->delegate();
            tabs->setDelegate(shared);
        }
        return;
    }
    base_->setTransitioningDelegate(nullptr);
    // Restores the old delegate only while a ZephTransition is still in place, so one installed in
    // the meantime survives. The saved reference is weak: if its object has gone, lock gives null
    // and the delegate is cleared.
    if (navigation && std::dynamic_pointer_cast<ZephTransition>(navigation->delegate()))
        navigation->setDelegate(config().previousNavigationDelegate.lock());
    if (tabs && std::dynamic_pointer_cast<ZephTransition>(tabs->delegate()))
        tabs->setDelegate(config().previousTabBarDelegate.lock());
}


namespace {

// Missing or unparsable text gives the default type, so the string setters below reset the
// animation instead of keeping the earlier one.
ZephDefaultAnimationType animationNamed(const std::optional<std::string>& text) {
    return (text ? parseLastAnimationType(*text) : std::nullopt).value_or(ZephDefaultAnimationType());
}

} // namespace

void ZephExtension<UIViewController>::setModalAnimationTypeString(
    const std::optional<std::string>& text) const {
    config().modalAnimation = animationNamed(text);
}

void ZephExtension<UIViewController>::setNavigationAnimationTypeString(
    const std::optional<std::string>& text) const {
    config().navigationAnimation = animationNamed(text);
}

void ZephExtension<UIViewController>::setTabBarAnimationTypeString(
    const std::optional<std::string>& text) const {
    config().tabBarAnimation = animationNamed(text);
}

void ZephExtension<UIViewController>::dismissViewController(std::function<void()> completion) const {
    if (const auto navigation = base_->navigationController()) {
        const auto& stack = navigation->viewControllers();
        // The root of a stack cannot be popped, so a base at the front goes on to the dismissal
        // below.
        if (stack.empty() || stack.front() != base_) {
            navigation->popViewController(true);
            return;
        }
    }
    base_->dismiss(true, std::move(completion));
}

namespace {

using Controller = std::shared_ptr<UIViewController>;

// The stack that `controller` is, or is in.
std::vector<Controller> stackAround(const Controller& controller) {
    // A navigation controller is tested first so that its own stack is used and not one that might
    // contain it.
    if (const auto navigation = std::dynamic_pointer_cast<UINavigationController>(controller))
        return navigation->viewControllers();
    if (const auto navigation = controller->navigationController()) return navigation->viewControllers();
    return {};
}

// Who presented `controller`, or the container it is in.
Controller presenterOf(const Controller& controller) {
    // Climbs the parents because the presentation may belong to a container and not to the
    // controller inside it.
    for (auto node = controller; node; node = node->parent())
        if (auto presenter = node->presentingViewController()) return presenter;
    return nullptr;
}

// Searches nearest first: the current stack from top to bottom, skipping the start, then the
// presenter, then the presenter's stack, and so on. If A presents a stack [B, C, start], the order
// tested is C, B, A. Null means the chain of presenters ended without a match.
Controller findUnwindTarget(const Controller& start,
                            const ZephExtension<UIViewController>::Predicate& matches) {
    for (Controller current = start;;) {
        const auto children = stackAround(current);
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (*child != start && matches(*child)) return *child;
        current = presenterOf(current);
        if (!current) return nullptr;
        if (matches(current)) return current;
    }
}

// Lays a picture of `from` over the screen `host` shows, so what lies between stays hidden.
void coverWithPicture(const Controller& from, const Controller& host) {
    const auto& fromView = from->viewIfLoaded();
    const auto snapshot = fromView ? fromView->snapshotView(true) : nullptr;
    const auto hostView = host ? host->viewIfLoaded() : nullptr;
    if (!snapshot || !hostView) return;
    // UIKit requires subviews of a visual effect view to go into its content view.
    if (const auto effect = std::dynamic_pointer_cast<UIVisualEffectView>(hostView))
        effect->contentView()->addSubview(snapshot);
    else
        hostView->addSubview(snapshot);
}

} // namespace

void ZephExtension<UIViewController>::unwindToRootViewController() const {
    unwindToViewControllerMatching(
        [](const Controller& controller) { return !presenterOf(controller); });
}

void ZephExtension<UIViewController>::unwindToViewController(const Controller& target) const {
    unwindToViewControllerMatching([target](const Controller& c) { return c == target; });
}

// No match leaves everything as it is. A target that presents nothing needs at most an animated
// pop. Otherwise its stack is popped without animation, because the dismissal at the end supplies
// the visible movement.
void ZephExtension<UIViewController>::unwindToViewControllerMatching(const Predicate& matches) const {
    const auto target = findUnwindTarget(base_, matches);
    if (!target) return;
    const auto targetNavigation = target->navigationController();
    if (!target->presentedViewController()) {
        if (targetNavigation) targetNavigation->popToViewController(target, true);
        return;
    }
    if (targetNavigation) targetNavigation->popToViewController(target, false);
    const auto baseNavigation = base_->navigationController();
    // The enclosing navigation controllers stand in for their children, as they are what was
    // presented.
    const Controller from = baseNavigation ? Controller(baseNavigation) : base_;
    const Controller to = targetNavigation ? Controller(targetNavigation) : target;
    // True when other screens lie between. If A presents B, B presents C and C unwinds to A, A's
    // presented controller is B. C then becomes the source where allowed, and its picture is laid
    // over B, so B does not flash up as A dismisses it.
    if (target->presentedViewController() != from) {
        // The dismissal keeps this source: requests fill only empty sides. Only a dismissal the
        // shared transition will take gets it; any other would leave it (and `from`) held there
        // for whatever transition came next.
        const auto shared = Zeph::shared();
        const auto dismissed = to->presentedViewController();
        if (dismissed && dismissed->transitioningDelegate() == shared && !shared->isTransitioning())
            shared->setFromViewController(from);
        coverWithPicture(from, dismissed);
    }
    to->dismiss(true);
}

void ZephExtension<UIViewController>::replaceViewController(Controller next,
                                                            std::function<void()> completion) const {
    // The new controller's own transition is preferred, with the shared one as the fallback.
    auto transition = std::dynamic_pointer_cast<ZephTransition>(next->transitioningDelegate());
    if (!transition) transition = Zeph::shared();
    if (transition->isTransitioning()) {
        Foundation::print(
            "zeph.replaceViewController cancelled because Zeph was doing a transition. Use "
            "Zeph.shared.cancel(animated:false) or Zeph.shared.end(animated:false) to stop the "
            "transition first before calling zeph.replaceViewController.");
        return;
    }
    if (const auto navigation = base_->navigationController()) {
        auto stack = navigation->viewControllers();
        if (!stack.empty()) {
            // Replaces the last entry in one step: [A, B] becomes [A, next], so A is never shown
            // in between. An empty stack stays empty.
            stack.pop_back();
            stack.push_back(next);
        }
        if (zeph(navigation).isEnabled()) transition->setForceNotInteractive(true);
        navigation->setViewControllers(std::move(stack), true);
        if (!completion) return;
        // A coordinator exists while an animated change is running, and the completion then waits
        // for its end. With none, it runs on a later turn of the main queue, so it is not called
        // before this method returns.
        if (const auto coordinator = navigation->transitionCoordinator())
            coordinator->animateAlongsideTransition({}, std::move(completion));
        else
            Foundation::DispatchQueue::main().async(std::move(completion));
        return;
    }
    // Outside a navigation stack the transition runs inside the base view's superview, so a view
    // that is not loaded or not in a hierarchy ends the call here.
    const auto& view = base_->viewIfLoaded();
    const auto superview = view ? view->superview() : nullptr;
    if (!superview) return;
    const auto presenter = base_->presentingViewController();
    // Held weakly so that this callback does not keep the replaced controller alive, while `next`
    // and the presenter are held until it has run.
    std::weak_ptr<UIViewController> weakBase = base_;
    transition->transition(
        base_, next, superview,
        [weakBase, next, presenter, completion = std::move(completion)](bool finished) {
            const auto base = weakBase.lock();
            if (!base || !finished) return;
            // Moving the new view to the window keeps it on screen while the base's presentation
            // is taken down.
            if (const auto window = next->view()->window()) window->addSubview(next->view());
            if (!presenter) return;
            // The dismissal has to finish first, since a controller can present just one other at
            // a time. Both steps are unanimated because the transition has already shown the
            // change.
            base->dismiss(false, [presenter, next, completion] {
                presenter->present(next, false, completion);
            });
        });
}
