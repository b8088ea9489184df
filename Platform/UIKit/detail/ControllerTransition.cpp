/*
 * Wraps a container's change in a context object and hands it to the interaction controller or the
 * animator. The context owns itself from the start until completeTransition, which reports the
 * outcome through the finish callback and then tells the animator it has ended. An animator must
 * therefore complete each transition it is given.
 */
#include "UIKit/detail/ControllerTransition.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIViewControllerTransitioning.hpp"

#include <utility>

namespace {

// The context of a container's change that a delegate's animator runs; kept until it is
// completed.
class ControllerTransitionContext final : public UIViewControllerContextTransitioning {
public:
    ControllerTransitionContext(std::shared_ptr<UIView> container,
                                std::shared_ptr<UIViewController> from,
                                std::shared_ptr<UIViewController> to,
                                std::function<void(bool)> finish)
        : container_(std::move(container)), from_(std::move(from)), to_(std::move(to)),
          finish_(std::move(finish)) {}

    std::shared_ptr<UIView> containerView() const override { return container_.lock(); }
    std::shared_ptr<UIViewController>
    viewController(UITransitionContextViewControllerKey key) const override {
        return key == UITransitionContextViewControllerKey::from ? from_.lock() : to_.lock();
    }
    std::shared_ptr<UIView> view(UITransitionContextViewKey key) const override {
        const auto controller = viewController(key == UITransitionContextViewKey::from
                                                   ? UITransitionContextViewControllerKey::from
                                                   : UITransitionContextViewControllerKey::to);
        // A controller whose view is not loaded yet gives null here; asking does not load it.
        return controller ? controller->viewIfLoaded() : nullptr;
    }
    bool isAnimated() const override { return true; }
    bool transitionWasCancelled() const override { return cancelled_; }
    CGRect finalFrame(const std::shared_ptr<UIViewController>& controller) const override {
        const auto container = container_.lock();
        if (!controller || !container) return {};
        // Both controllers end up filling the container; any other controller gets an empty
        // rectangle.
        return controller == to_.lock() || controller == from_.lock() ? container->bounds() : CGRect{};
    }
    // Only records the cancellation. The finish callback waits for completeTransition, whose
    // argument then overwrites this flag.
    void cancelInteractiveTransition() override { cancelled_ = true; }
    void completeTransition(bool didComplete) override {
        // The callback is emptied by the first completion, so a second call, even one made from
        // inside it, does nothing.
        if (!finish_) return;
        cancelled_ = !didComplete;
        auto finish = std::exchange(finish_, nullptr);
        // Moving the self-reference into a local keeps this object alive through the remaining
        // lines. Simply clearing it could destroy the context before the animator is read.
        const auto keptAlive = std::move(self_);
        finish(didComplete);
        if (const auto animator = std::exchange(animator_, nullptr)) animator->animationEnded(didComplete);
    }

    // A deliberate ownership cycle, set by runControllerTransition and broken by
    // completeTransition.
    std::shared_ptr<ControllerTransitionContext> self_;
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animator_;

private:
    // The container and controllers are held weakly, so a running transition does not prolong
    // their lives and the accessors may return null.
    std::weak_ptr<UIView> container_;
    std::weak_ptr<UIViewController> from_;
    std::weak_ptr<UIViewController> to_;
    std::function<void(bool)> finish_;
    bool cancelled_ = false;
};

} // namespace

bool detail::startsInteractively(
    const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator,
    const std::shared_ptr<UIViewControllerInteractiveTransitioning>& interaction) {
    // Without an animator the answer is no, even if the interaction controller wants to start.
    return animator && interaction && interaction->wantsInteractiveStart();
}

void detail::runControllerTransition(const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator,
                             const std::shared_ptr<UIViewControllerInteractiveTransitioning>& interaction,
                             std::shared_ptr<UIView> container,
                             std::shared_ptr<UIViewController> from,
                             std::shared_ptr<UIViewController> to,
                             std::function<void(bool)> finish) {
    auto context = Foundation::makeShared<ControllerTransitionContext>(
        std::move(container), std::move(from), std::move(to), std::move(finish));
    // Set before the transition starts, because the animator may complete it before returning.
    context->self_ = context;
    context->animator_ = animator;
    if (startsInteractively(animator, interaction))
        interaction->startInteractiveTransition(context);
    else
        animator->animateTransition(context);
}

