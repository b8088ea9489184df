/*
 * Fades a single view, the incoming screen's or the outgoing one's, by overriding
 * animateTransition whole, so the base's animate() hook is not reached.
 */
#include "Vitalune/Core/UI/ModalTransition/Implementations/FadeAnimationController.hpp"

#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController.hpp"

FadeAnimationController::FadeAnimationController() {
    presentationDuration = 0.6;
    dismissalDuration = 0.6;
}

void FadeAnimationController::animateTransition(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    const auto moving =
        context->viewController(isPresenting ? UITransitionContextViewControllerKey::to
                                             : UITransitionContextViewControllerKey::from);
    if (!moving) {
        context->completeTransition(!context->transitionWasCancelled());
        return;
    }
    const auto view = moving->view();
    const bool presenting = isPresenting;
    // Alpha drops to 0 before the view joins the container, so the screen can't show at full
    // strength ahead of its fade.
    if (presenting) {
        view->setAlpha(0);
        if (const auto container = context->containerView()) container->addSubview(view);
    }
    UIView::animate(
        presenting ? presentationDuration : dismissalDuration,
        [view, presenting] { view->setAlpha(presenting ? 1 : 0); },
        [context](bool) { context->completeTransition(!context->transitionWasCancelled()); });
}
