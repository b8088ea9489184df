#pragma once
// The questionnaire screen: its root view bound to the view model (close taps, the answers), the
// first page's options brought in at once, and "questionnaire_shown" when it first appears. The
// navigation bar is hidden; the view has its own back and close buttons. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireViewModel.hpp"

class OnboardingQuestionnaireViewController
    : public AppViewController<OnboardingQuestionnaireView::RootView, OnboardingQuestionnaireViewModel> {
public:
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    [[nodiscard]] bool isInteractivePopEnabled() const override { return false; }

    void bind() override;
    void viewDidAppear(bool animated) override;

private:
    bool wasShown_ = false;
};
