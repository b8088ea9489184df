// The dashboard's challenge flows: the banner, the insight card and the progress card each open
// the challenge screen its stage asks for, and the challenge cards refresh when the challenge
// starts or ends and when the challenge screen closes.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/StartChallengeCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/FinishChallengeCoordinator.hpp"
#include "Vitalune/Screens/Placeholder/LaunchFlows.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Foundation/UserDefaults.hpp"

namespace {

void trackChallenge(AnalyticsChallengeEvent event) {
    AnalyticsService::shared()->track(AnalyticsEvent::challenge(std::move(event)));
}

void showChallengeStart(const std::shared_ptr<Dependencies>& container,
                        const std::shared_ptr<BaseCoordinator>& parent) {
    make<StartChallengeCoordinator>(container, parent,
                                    StartChallengeCoordinator::OpenSpot::otherCases)
        ->show(ModalTransition::fullScreen());
}

void showChallengeFinish(const std::shared_ptr<Dependencies>& container,
                         const std::shared_ptr<BaseCoordinator>& parent) {
    make<FinishChallengeCoordinator>(container, parent)->show(ModalTransition::fullScreen());
}

} // namespace

void DashboardCoordinator::bindChallengeRoutes() {
    // The challenge start from the insight card and the panel, and the challenge progress.
    runOnEach(viewModel->openStartChallengeFromInsightCardSubject,
              &DashboardCoordinator::openChallengeFromInsightCard);
    runOnEach(viewModel->openStartChallengeSubject, &DashboardCoordinator::openChallengeStart);
    runOnEach(viewModel->openChallengeProgressSubject, &DashboardCoordinator::openChallengeProgress);
    // The panel's progress is refreshed when a challenge starts or finishes and when its screen
    // goes away.
    const auto& challenge = *dependencies->sessionService->challengeConfig;
    const std::weak_ptr<DashboardViewModel> model = viewModel;
    Rx::Observable<Event>::merge({challenge.startedChallengeSubject.asObservable(),
                                  challenge.finishedChallengeSubject.asObservable(),
                                  dependencies->_router().observers.challenge.disappearedSubject
                                      .asObservable()})
        .subscribe([model](const Event&) {
            if (const auto strong = model.lock()) strong->refreshChallengeProgressSubject.onNext({});
        })
        .disposed(disposeBag);
}

void DashboardCoordinator::openChallengeFromInsightCard() {
    const auto& defaults = *Foundation::UserDefaults::standard();
    const auto day = viewModel->challengeDay();
    ChallengeConfig::Days days;
    try {
        days = challengeTaskData(defaults, "challengeDaysStates").value_or(ChallengeConfig::Days{});
    } catch (const std::exception&) {
        days.clear(); // a value that does not decode counts as no plan
    }
    if (days.empty()) {
        trackChallenge(AnalyticsChallengeEvent::welcomeOpened("recommended"));
        showChallengeStart(dependencies, shared_from_this());
        return;
    }
    if (defaults.optionalDate(ChallengeConfig::startDateKey) && day >= 0 &&
        day < ChallengeConfig::daysCount()) {
        selectChallengeTab();
        return;
    }
    showChallengeFinish(dependencies, shared_from_this());
}

void DashboardCoordinator::selectChallengeTab() {
    challengeTabRequestedSubject.onNext({});
}

void DashboardCoordinator::openChallengeStart() {
    trackChallenge(AnalyticsChallengeEvent::welcomeOpened("banner"));
    showChallengeStart(dependencies, shared_from_this());
}

void DashboardCoordinator::openChallengeProgress() {
    trackChallenge(AnalyticsChallengeEvent::tabEntered());
    const auto& defaults = *Foundation::UserDefaults::standard();
    const bool welcomeSeen = defaults.boolForKey("isWelcomeMessageSeen");
    if (welcomeSeen && viewModel->challengeDay() >= ChallengeConfig::daysCount()) {
        showChallengeFinish(dependencies, shared_from_this());
        return;
    }
    if (!defaults.optionalDate(ChallengeConfig::startDateKey)) {
        if (welcomeSeen)
            showChallengeFinish(dependencies, shared_from_this());
        else
            showChallengeStart(dependencies, shared_from_this());
        return;
    }
    challengeProgressRequestedSubject.onNext({});
}
