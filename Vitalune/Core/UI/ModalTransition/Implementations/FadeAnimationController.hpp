#pragma once
// Cross-fades the presented screen in (and out when dismissed) over 0.6 s.

#include "Vitalune/Core/UI/ModalTransition/Implementations/ModalAnimator.hpp"

class FadeAnimationController : public ModalAnimator {
public:
    FadeAnimationController();

    void animateTransition(
        const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;
};
