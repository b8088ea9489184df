#pragma once
// Zooms and fades between the app's root screen and the presented one over a dark backdrop: the
// root screen grows slightly and fades into the backdrop while the new screen settles from a
// slight magnification; dismissal plays it backwards. 0.6 s each way.

#include "Vitalune/Core/UI/ModalTransition/Implementations/ModalAnimator.hpp"

class ZoomFadeAnimationController : public ModalAnimator {
public:
    ZoomFadeAnimationController();

    // The dark backdrop, made with the animator; it stays in the container between the
    // presentation and the dismissal.
    const std::shared_ptr<UIView> backgroundView;

protected:
    void animate(const std::shared_ptr<UIViewControllerContextTransitioning>& context,
                 const std::shared_ptr<UIViewController>& from,
                 const std::shared_ptr<UIViewController>& to,
                 const std::shared_ptr<UIView>& fromView,
                 const std::shared_ptr<UIView>& toView) override;
};
