/*
 * Turns the view model's two requests into navigation and into the start of the challenge. The
 * controller and the view model are made with the coordinator and joined in
 * createViewController(), and interactions() listens to the view model. Sliding takes the same
 * closing path as the close button and then records the start.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/StartChallengeCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

StartChallengeCoordinator::StartChallengeCoordinator(
    const std::shared_ptr<Dependencies>& dependencies,
    const std::shared_ptr<BaseCoordinator>& parent, OpenSpot spot)
    : BaseCoordinator(dependencies, parent), viewController(make<StartChallengeViewController>()),
      viewModel(Foundation::makeShared<StartChallengeViewModel>()), spot(spot) {}

std::shared_ptr<UIViewController> StartChallengeCoordinator::createViewController() {
    // The view model has to be set before bind(), which reads it to make its subscriptions.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

void StartChallengeCoordinator::interactions() {
    // The subscriptions sit in this object's own dispose bag, so a strong capture would keep the
    // coordinator alive through itself.
    const auto weak = weakSelf<StartChallengeCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->close();
        })
        .disposed(disposeBag);
    viewModel->startButtonIsSlidedSubject.asObservable()
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->join();
        })
        .disposed(disposeBag);
}

void StartChallengeCoordinator::close() {
    if (spot == OpenSpot::otherCases) {
        dismiss(true, {});
        return;
    }
    const auto navigation = viewController->navigationController();
    if (!navigation) return;
    // The completion holds the flow, so both signals go out whoever else lets it go.
    const auto self = std::static_pointer_cast<StartChallengeCoordinator>(shared_from_this());
    navigation->dismiss(true, [self] {
        if (self->dependencies) self->dependencies->_router().observers.result.disappearedSubject.onNext({});
        self->dismissSubject.onNext({});
    });
}

// Without a session service the screen still closes, but nothing is started.
void StartChallengeCoordinator::join() {
    close();
    if (!dependencies || !dependencies->sessionService) return;
    const auto& challenge = dependencies->sessionService->challengeConfig;
    // The date is set before the announcement, so that subscribers reacting to it come after the
    // new start date.
    challenge->setChallengeStartDate(Foundation::Date::now());
    challenge->startedChallengeSubject.onNext({});
}
