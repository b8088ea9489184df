#pragma once
// The calculating interstitial's controller: bind() counts 1 % to 100 % over one second
// (linearly, never past 100), holds half a second, fades the whole view out over half a second
// and then emits the view model's `closeSubject` once. It takes no input. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireCalculating/OnboardingQuestionnaireCalculatingView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireCalculating/OnboardingQuestionnaireCalculatingViewModel.hpp"

class OnboardingQuestionnaireCalculatingViewController
    : public AppViewController<OnboardingQuestionnaireCalculatingView,
                               OnboardingQuestionnaireCalculatingViewModel> {
public:
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }

    void bind() override;
};
