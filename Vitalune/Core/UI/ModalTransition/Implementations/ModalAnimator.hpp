#pragma once
// The base of the app's presentation animators. A coordinator keeps one and sets `isPresenting`
// before handing it out, so the same animator serves a screen's presentation and its dismissal.
// Main queue only.

#include "Foundation/TimeInterval.hpp"
#include "UIKit/UIViewControllerTransitioning.hpp"

#include <memory>

class UIView;
class UIViewController;

class ModalAnimator : public UIViewControllerAnimatedTransitioning {
public:
    bool isPresenting = true;
    Foundation::TimeInterval presentationDuration = 1.0; // seconds
    Foundation::TimeInterval dismissalDuration = 1.0;    // seconds

    // presentationDuration while presenting, else dismissalDuration.
    [[nodiscard]] Foundation::TimeInterval transitionDuration(
        const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;
    // Completes at once without animating when a controller is missing; otherwise hands both
    // controllers and their views to animate().
    void animateTransition(
        const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;

protected:
    // Does nothing here: a plain animator never completes a transition.
    virtual void animate(const std::shared_ptr<UIViewControllerContextTransitioning>& context,
                         const std::shared_ptr<UIViewController>& from,
                         const std::shared_ptr<UIViewController>& to,
                         const std::shared_ptr<UIView>& fromView,
                         const std::shared_ptr<UIView>& toView);
};
