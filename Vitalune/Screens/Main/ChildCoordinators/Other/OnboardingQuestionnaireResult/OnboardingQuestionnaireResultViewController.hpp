#pragma once
// The questionnaire result screen: the view configured with the result, back and continue bound
// to the view model, and the 0.9-s entrance of its blocks on the view model's go. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireResult/OnboardingQuestionnaireResultView+RootView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireResult/OnboardingQuestionnaireResultViewModel.hpp"

class OnboardingQuestionnaireResultViewController
    : public AppViewController<OnboardingQuestionnaireResultView::RootView,
                               OnboardingQuestionnaireResultViewModel> {
public:
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    [[nodiscard]] bool isInteractivePopEnabled() const override { return false; }

    void bind() override;
};
