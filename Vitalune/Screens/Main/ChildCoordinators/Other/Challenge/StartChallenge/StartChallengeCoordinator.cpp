/*
 * Adds the actual start of the challenge to a placeholder screen, whose base class handles the
 * rest. Continuing records the start date and announces it through the session's challenge store.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Challenge/StartChallenge/StartChallengeCoordinator.hpp"

#include "Vitalune/Application/Dependencies.hpp"
#include "Vitalune/Screens/Placeholder/PlaceholderViewController.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

StartChallengeCoordinator::StartChallengeCoordinator(
    const std::shared_ptr<Dependencies>& dependencies,
    const std::shared_ptr<BaseCoordinator>& parent, OpenSpot spot)
    : PlaceholderFlowCoordinator(dependencies, parent, "Start challenge", std::nullopt),
      spot(spot) {}

void StartChallengeCoordinator::interactions() {
    const std::weak_ptr<Dependencies> container = dependencies;
    viewModel->continueSubject.asObservable()
        .subscribe([container](const std::monostate&) {
            const auto strong = container.lock();
            // Without a container or a session service the challenge is not started.
            if (!strong || !strong->sessionService) return;
            const auto& challenge = strong->sessionService->challengeConfig;
            // The date is stored before the announcement, so listeners that read it find the new
            // value.
            challenge->setChallengeStartDate(Foundation::Date::now());
            challenge->startedChallengeSubject.onNext({});
        })
        .disposed(disposeBag);
    // Called last so that the start handler is subscribed ahead of whatever the base adds for the
    // same screen.
    PlaceholderFlowCoordinator::interactions();
}
