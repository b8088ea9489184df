/*
 * Animates three layers with overlapping keyframes: the key window's root screen, the dark
 * backdrop and the presented screen. Presenting leaves the root screen transparent and enlarged,
 * and dismissing brings it back to full alpha and normal size. Each direction first sets its
 * starting state, then animates, and completes the transition in the shared closure.
 */
#include "Vitalune/Core/UI/ModalTransition/Implementations/ZoomFadeAnimationController.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"

namespace {

const CGAffineTransform identity = CGAffineTransform::identity();

std::shared_ptr<UIViewController> appRootScreen() {
    const auto window = UIWindow::keyWindow();
    return window ? window->rootViewController() : nullptr;
}

} // namespace

ZoomFadeAnimationController::ZoomFadeAnimationController()
    : backgroundView(Foundation::makeShared<UIView>()) {
    presentationDuration = 0.6;
    dismissalDuration = 0.6;
    backgroundView->setBackgroundColor(UIColor::make("#031B30", 1));
}

void ZoomFadeAnimationController::animate(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context,
    const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& to,
    const std::shared_ptr<UIView>& fromView, const std::shared_ptr<UIView>& toView) {
    (void)from, (void)to;
    const auto root = appRootScreen();
    const auto container = context->containerView();
    if (!root || !container) {
        context->completeTransition(true);
        return;
    }
    const auto rootView = root->view();
    const auto backdrop = backgroundView;
    const auto done = [context](bool) {
        context->completeTransition(!context->transitionWasCancelled());
    };
    if (isPresenting) {
        backdrop->setAlpha(0);
        container->addSubview(backdrop);
        backdrop->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
        // Resolves the backdrop's new constraints now, so it already fills the container when the
        // keyframes start instead of growing into place.
        container->layoutIfNeeded();
        rootView->setAlpha(1);
        rootView->setTransform(identity);
        toView->setAlpha(0);
        toView->setTransform(CGAffineTransform::scale(1.1, 1.1));
        // Stacked above the backdrop, which would otherwise cover the new screen once opaque.
        container->insertSubviewAbove(toView, backdrop);
        UIView::animateKeyframes(
            presentationDuration, 0, UIViewKeyframeAnimationOptions::calculationModeCubic,
            [rootView, backdrop, toView] {
                // Keyframe times are fractions of the whole duration: at 0.6 s the root screen is
                // gone by 0.3 s.
                UIView::addKeyframe(0.0, 0.5, [rootView] {
                    rootView->setAlpha(0);
                    rootView->setTransform(CGAffineTransform::scale(1.2, 1.2));
                });
                // Runs from 0.15 to 0.40, so the backdrop is opaque before the root screen
                // finishes fading at 0.5.
                UIView::addKeyframe(0.15, 0.25, [backdrop] { backdrop->setAlpha(1); });
                // 0.33 + 0.67 = 1, so the new screen settles exactly at the end.
                UIView::addKeyframe(0.33, 0.67, [toView] {
                    toView->setAlpha(1);
                    toView->setTransform(identity);
                });
            },
            done);
        return;
    }
    fromView->setAlpha(1);
    fromView->setTransform(identity);
    // Puts the root screen in the state presentation ends with, so it shrinks back from 1.2.
    rootView->setAlpha(0);
    rootView->setTransform(CGAffineTransform::scale(1.2, 1.2));
    UIView::animateKeyframes(
        presentationDuration, 0, UIViewKeyframeAnimationOptions::calculationModeCubic,
        [rootView, backdrop, fromView] {
            UIView::addKeyframe(0.0, 0.67, [fromView] {
                fromView->setAlpha(0);
                fromView->setTransform(CGAffineTransform::scale(1.1, 1.1));
            });
            // Starts at 0.65, just before the leaving screen is gone at 0.67, and ends at 0.90,
            // uncovering the root screen while it is still fading in.
            UIView::addKeyframe(0.65, 0.25, [backdrop] { backdrop->setAlpha(0); });
            UIView::addKeyframe(0.5, 0.5, [rootView] {
                rootView->setAlpha(1);
                rootView->setTransform(identity);
            });
        },
        done);
}
