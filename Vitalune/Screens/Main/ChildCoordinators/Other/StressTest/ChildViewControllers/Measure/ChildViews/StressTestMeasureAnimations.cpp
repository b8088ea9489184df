/*
 * Runs the measuring views' animations through an animator pointer that each caller owns and
 * passes by reference, so a pointer holds at most one running animation and a new one takes over
 * from the values reached.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTestMeasureAnimations.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIView.hpp"

void stopWithoutFinishing(std::shared_ptr<UIViewPropertyAnimator>& animator) {
    if (animator) animator->stopAnimation(true);
    animator.reset();
}

void replaceAnimator(std::shared_ptr<UIViewPropertyAnimator>& animator,
                     Foundation::TimeInterval duration, UIViewAnimationCurve curve,
                     UIViewPropertyAnimator::Animations animations) {
    // Stopping first keeps two animators from driving the same property.
    stopWithoutFinishing(animator);
    animator =
        Foundation::makeShared<UIViewPropertyAnimator>(duration, curve, std::move(animations));
    animator->startAnimation();
}

void slideForScreenState(const std::shared_ptr<UIView>& view, MeasureScreenState state,
                         std::shared_ptr<UIViewPropertyAnimator>& animator) {
    // The animator usually belongs to the view it moves, so a strong capture would keep both
    // alive.
    const std::weak_ptr<UIView> weak = view;
    switch (state) {
    case MeasureScreenState::default_:
        return;
    case MeasureScreenState::progress:
        replaceAnimator(animator, 0.4, UIViewAnimationCurve::linear, [weak] {
            const auto self = weak.lock();
            if (!self) return;
            self->setTransform(CGAffineTransform::identity());
            self->setAlpha(1);
        });
        return;
    case MeasureScreenState::fingerInstruction: {
        const auto parent = view->superview();
        // Without a superview there is no distance to slide, and a running animation is left
        // alone.
        if (!parent) return;
        view->layoutIfNeeded();
        // In a superview 600 points high the view moves down by 600, which takes it past the
        // bottom edge; its constraints stay as they are.
        const CGFloat height = parent->bounds().height();
        replaceAnimator(animator, 0.4, UIViewAnimationCurve::linear, [weak, height] {
            const auto self = weak.lock();
            if (!self) return;
            self->setTransform(CGAffineTransform::translation(0, height));
            self->setAlpha(0);
        });
        return;
    }
    }
}
