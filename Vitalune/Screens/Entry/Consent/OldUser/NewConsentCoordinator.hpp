#pragma once
// The updated consent flow of a user who accepted an older consent: the updated consent screen,
// presented over `parentViewController` with `transition` and not swipeable away;
// "Consent_update_shown" is sent when the flow is made, "Consent_update_agree_tapped" once the
// accepted screen has gone. Main queue only.

#include "Vitalune/Screens/Entry/Consent/ConsentFlowCoordinator.hpp"

class NewConsentViewController;

class NewConsentCoordinator : public ConsentFlowCoordinator {
public:
    NewConsentCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                          const std::shared_ptr<Dependencies>& dependencies,
                          ModalTransition transition);

    const std::shared_ptr<NewConsentViewController> viewController;

protected:
    std::shared_ptr<UIViewController> createViewController() override;
};
