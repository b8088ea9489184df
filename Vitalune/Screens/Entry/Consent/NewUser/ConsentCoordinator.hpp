#pragma once
// The consent flow of a user who never accepted: the consent screen, presented over
// `parentViewController` with `transition` and not swipeable away; "Consent_shown" is sent when
// the flow is made, "Consent_agree_tapped" once the accepted screen has gone. Main queue only.

#include "Vitalune/Screens/Entry/Consent/ConsentFlowCoordinator.hpp"

class ConsentViewController;

class ConsentCoordinator : public ConsentFlowCoordinator {
public:
    ConsentCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                       const std::shared_ptr<Dependencies>& dependencies,
                       ModalTransition transition);

    const std::shared_ptr<ConsentViewController> viewController;

protected:
    std::shared_ptr<UIViewController> createViewController() override;
};
