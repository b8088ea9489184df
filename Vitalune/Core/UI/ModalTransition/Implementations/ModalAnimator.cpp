/*
 * Picks the duration by direction and looks up both controllers before handing them to animate(),
 * the hook for subclasses. After that hand-over nothing here ends the transition, so an override
 * must call completeTransition on each of its paths.
 */
#include "Vitalune/Core/UI/ModalTransition/Implementations/ModalAnimator.hpp"

#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController.hpp"

Foundation::TimeInterval ModalAnimator::transitionDuration(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    (void)context;
    return isPresenting ? presentationDuration : dismissalDuration;
}

void ModalAnimator::animateTransition(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    const auto from = context->viewController(UITransitionContextViewControllerKey::from);
    const auto to = context->viewController(UITransitionContextViewControllerKey::to);
    // UIKit treats the transition as running until completeTransition is called, so this exit has
    // to call it too.
    if (!from || !to) {
        context->completeTransition(true);
        return;
    }
    animate(context, from, to, from->view(), to->view());
}

void ModalAnimator::animate(const std::shared_ptr<UIViewControllerContextTransitioning>& context,
                            const std::shared_ptr<UIViewController>& from,
                            const std::shared_ptr<UIViewController>& to,
                            const std::shared_ptr<UIView>& fromView,
                            const std::shared_ptr<UIView>& toView) {
    (void)context, (void)from, (void)to, (void)fromView, (void)toView;
}
