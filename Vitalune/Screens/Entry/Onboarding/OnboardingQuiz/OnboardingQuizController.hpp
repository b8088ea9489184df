#pragma once
// A quiz page: shows its step, sends the page's event and reports its step to the flow each time
// it is about to appear (the back item hidden on the first step), and on an answer stores it,
// redraws it selected and 30 ms later pushes the next page: the closing page after step 9. A
// page pushes only while it is the top of its navigation stack, so a late second answer of a
// page already left is stored and drawn but pushes nothing. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/OnboardingQuizView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/OnboardingQuizViewModel.hpp"

class OnboardingQuizController
    : public AppViewController<OnboardingQuizView, OnboardingQuizViewModel> {
public:
    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    [[nodiscard]] LeftBarItem leftBarItem() const override;
    [[nodiscard]] bool isInteractivePopEnabled() const override;
    void bind() override;
    void viewDidAppear(bool animated) override;

private:
    void willAppear();
    void didSelect(const QuizData& data);
    void showNextStep(QuizStep after);
};
