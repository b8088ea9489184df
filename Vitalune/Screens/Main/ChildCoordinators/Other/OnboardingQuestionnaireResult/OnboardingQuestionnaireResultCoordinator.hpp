#pragma once
// The questionnaire result: pushed (without animation) on the questionnaire's navigation
// controller and covered at once by the calculating interstitial, after which its blocks enter;
// "questionnaire_summary_shown" is sent when the flow is made. Back pops it. Continue opens the
// challenge's start pages when both challenge switches are on and no challenge has started;
// otherwise it presents the daily-reminder set-up over the result, and when that closes it asks
// (questionnaireCloseRequests()) for the questionnaire to close as its close button does
// (without its close event). Main queue only.

#include "Vitalune/Core/Coordinators/NavigationCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireResult/OnboardingQuestionnaireResultViewController.hpp"

class OnboardingQuestionnaireResultCoordinator : public NavigationCoordinator {
public:
    OnboardingQuestionnaireResultCoordinator(
        const std::shared_ptr<UINavigationController>& navigationController,
        const std::shared_ptr<Dependencies>& dependencies, OnboardingQuestionnaireView::GoalPageType goal,
        std::map<OnboardingQuestionnaireView::CategoryType, std::string> categories,
        NavigationProperties properties);

    const std::shared_ptr<OnboardingQuestionnaireResultViewController> viewController;
    const std::shared_ptr<OnboardingQuestionnaireResultViewModel> viewModel;

    // Emits when the daily-reminder set-up has closed and the questionnaire is to close.
    [[nodiscard]] Rx::Observable<Event> questionnaireCloseRequests() const {
        return questionnaireCloseRequests_.asObservable();
    }

protected:
    void didConstruct() override;
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;

private:
    void continueTapped();
    // Whether both challenge switches are on and no challenge has been started.
    [[nodiscard]] bool offersChallenge() const;
    void openDailyReminder();

    Rx::PublishSubject<Event> questionnaireCloseRequests_;
};
