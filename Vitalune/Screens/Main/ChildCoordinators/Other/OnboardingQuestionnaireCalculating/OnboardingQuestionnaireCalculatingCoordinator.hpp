#pragma once
// The calculating interstitial, embedded as a child over the questionnaire result's screen by
// the router. When it has faded out it fires the router's `calculationScreenClosed` and removes
// itself. Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireCalculating/OnboardingQuestionnaireCalculatingViewController.hpp"

class OnboardingQuestionnaireCalculatingCoordinator : public ModalCoordinator {
public:
    OnboardingQuestionnaireCalculatingCoordinator(
        const std::shared_ptr<UIViewController>& parentViewController,
        std::shared_ptr<Dependencies> dependencies);

    const std::shared_ptr<OnboardingQuestionnaireCalculatingViewController> viewController;
    const std::shared_ptr<OnboardingQuestionnaireCalculatingViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
