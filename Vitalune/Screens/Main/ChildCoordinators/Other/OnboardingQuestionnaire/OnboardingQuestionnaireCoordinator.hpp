#pragma once
// The health questionnaire offered after a first result, pushed (animated) on the result screen's
// navigation controller, held weakly. Close sends "questionnaire_start_closed" and dismisses that
// navigation controller; once it has gone the router's result-disappeared signal fires, then the
// flow ends. Each finish starts a questionnaire result flow on the same navigation controller.
// The study links of the goal page come from the app's settings. Main queue only.

#include "Vitalune/Core/Coordinators/NavigationCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireViewController.hpp"

class OnboardingQuestionnaireCoordinator : public NavigationCoordinator {
public:
    OnboardingQuestionnaireCoordinator(const std::shared_ptr<UINavigationController>& navigation,
                                       const std::shared_ptr<Dependencies>& dependencies);

    const std::shared_ptr<OnboardingQuestionnaireViewController> viewController;
    const std::shared_ptr<OnboardingQuestionnaireViewModel> viewModel;

    // The pushed screen's appearance and removal, and the end of a close.
    Rx::Observable<Event> start() override;
    // Dismisses the navigation controller; once it has gone, the router's result-disappeared
    // signal fires and the flow ends. Its close button sends "questionnaire_start_closed" first.
    void closeFlow();

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;

private:
    void finish(const OnboardingQuestionnaireView::Answers& answers);
};
