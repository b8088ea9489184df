/*
 * Routes the result screen's signals in both directions. Taps reach closeSubject and
 * continueButtonSubject of the view model, and the subscriptions made in interactions() turn them
 * into a pop or into the next flow; the router's calculationScreenClosed goes the other way,
 * through startAnimationSubject to the view. The view controller and this coordinator share the
 * one view model made in the constructor, which is what joins the two sides. The choice of the
 * next flow rests on remote settings and a stored challenge record.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireResult/OnboardingQuestionnaireResultCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router+Navigator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/OnboardingQuestionnaireDailyReminderCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/StartChallengeCoordinator.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

#include "Foundation/UserDefaults.hpp"
#include "UIKit/UINavigationController.hpp"

// The view model takes the goal and the categories here, once; the view controller does not know
// it until createViewController() hands it over.
OnboardingQuestionnaireResultCoordinator::OnboardingQuestionnaireResultCoordinator(
    const std::shared_ptr<UINavigationController>& navigationController,
    const std::shared_ptr<Dependencies>& dependencies,
    OnboardingQuestionnaireView::GoalPageType goal,
    std::map<OnboardingQuestionnaireView::CategoryType, std::string> categories,
    NavigationProperties properties)
    : NavigationCoordinator(navigationController, dependencies, properties),
      viewController(make<OnboardingQuestionnaireResultViewController>()),
      viewModel(Foundation::makeShared<OnboardingQuestionnaireResultViewModel>(
          goal, std::move(categories))) {}

void OnboardingQuestionnaireResultCoordinator::didConstruct() {
    NavigationCoordinator::didConstruct();
    // Null dependencies skip only the interstitial; the event below is tracked either way.
    if (dependencies)
        dependencies->_router()
            .navigator.openQuestionnaireCalculating(shared_from_this(), controller())
            .subscribe()
            .disposed(disposeBag);
    AnalyticsService::shared()->track(
        AnalyticsEvent::onboardingQuestionnaire(AnalyticsOnboardingQuestionnaireEvent::summaryShown()));
}

void OnboardingQuestionnaireResultCoordinator::interactions() {
    NavigationCoordinator::interactions();
    // The subscriptions sit in this object's own disposeBag, so a strong capture would make a
    // cycle and the coordinator would never be freed.
    const auto weak = weakSelf<OnboardingQuestionnaireResultCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            if (const auto navigation = self->navigationController()) navigation->popViewController(true);
        })
        .disposed(disposeBag);
    viewModel->continueButtonSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->continueTapped();
        })
        .disposed(disposeBag);
    if (!dependencies) return;
    // This handler only passes the signal on, so it holds the model and not the coordinator.
    const std::weak_ptr<OnboardingQuestionnaireResultViewModel> model = viewModel;
    dependencies->_router()
        .observers.onboardingQuestionnaire.calculationScreenClosed.asObservable()
        .subscribe([model](const Event&) {
            if (const auto strong = model.lock()) strong->startAnimationSubject.onNext({});
        })
        .disposed(disposeBag);
}

std::shared_ptr<UIViewController> OnboardingQuestionnaireResultCoordinator::createViewController() {
    // The model has to be set before bind(), which reads its goal and categories straight away.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

bool OnboardingQuestionnaireResultCoordinator::offersChallenge() const {
    const auto remote =
        dependencies && dependencies->remoteConfigService ? dependencies->remoteConfigService->settings()
                                                          : nullptr;
    if (!remote) return false;
    const auto settings = remote->mediaSource();
    // A switch with no value counts as off: one true and one unset gives false, and continue leads
    // to the daily reminder.
    if (!settings._isChallengeEnabled.value_or(false) ||
        !settings._isQestionnaireChallengeEnabled.value_or(false))
        return false;
    // A record that cannot be read counts as no challenge started.
    try {
        // Only the presence of entries counts, not their states: null or an empty record gives
        // true, a single entry gives false.
        const auto days = challengeTaskData(*Foundation::UserDefaults::standard(), "challengeDaysStates");
        return !days || days->empty();
    } catch (const std::exception&) {
        return true;
    }
}

void OnboardingQuestionnaireResultCoordinator::continueTapped() {
    // Evaluated on each tap, so a challenge recorded since the screen appeared changes where
    // continue leads.
    if (!offersChallenge()) {
        openDailyReminder();
        return;
    }
    AnalyticsService::shared()->track(AnalyticsEvent::challenge(AnalyticsChallengeEvent::welcomeOpened("questionnaire")));
    const auto start = make<StartChallengeCoordinator>(
        dependencies, shared_from_this(), StartChallengeCoordinator::OpenSpot::onboardingQuestionnaire);
    start->push(true);
}

void OnboardingQuestionnaireResultCoordinator::openDailyReminder() {
    const auto reminder = make<OnboardingQuestionnaireDailyReminderCoordinator>(viewController, dependencies);
    const auto weak = weakSelf<OnboardingQuestionnaireResultCoordinator>();
    // Subscribed before coordinate() starts the flow, because a publish subject does not replay an
    // earlier event; take(1) limits each presentation to one close request.
    reminder->dismissed()
        .take(1)
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->questionnaireCloseRequests_.onNext({});
        })
        .disposed(disposeBag);
    coordinate(reminder).subscribe().disposed(disposeBag);
}
