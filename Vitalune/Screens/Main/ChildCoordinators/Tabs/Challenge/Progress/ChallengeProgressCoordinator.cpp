/*
 * Ties the progress screen to its view model and to the app's routing. The constructor makes both,
 * createViewController() joins them and wraps the screen in a navigation controller, and
 * interactions() listens for the two events that end the flow, both of which go through close().
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/Progress/ChallengeProgressCoordinator.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeRoutes.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include "Rx/MainScheduler.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UINavigationController.hpp"

ChallengeProgressCoordinator::ChallengeProgressCoordinator(const std::shared_ptr<Dependencies>& dependencies,
                                                           const std::shared_ptr<BaseCoordinator>& parent)
    : BaseCoordinator(dependencies, parent), viewController(make<ChallengeProgressViewController>()),
      viewModel(ChallengeProgressViewModel::make(*dependencies)) {}

std::shared_ptr<UIViewController> ChallengeProgressCoordinator::createViewController() {
    // bind() reads the view model to connect the close button, so the model has to be set first.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return make<UINavigationController>(viewController);
}

void ChallengeProgressCoordinator::close() {
    dependencies->_router().observers.challenge.disappearedSubject.onNext({});
    dismiss(true, {});
}

void ChallengeProgressCoordinator::interactions() {
    // The subscriptions are kept in this coordinator's disposeBag, so a strong capture would form
    // a cycle and keep the flow alive. Once the flow is gone, lock() gives null and the event is
    // ignored.
    const auto weak = weakSelf<ChallengeProgressCoordinator>();
    const auto closing = [weak](const Event&) {
        if (const auto self = weak.lock()) self->close();
    };
    viewModel->closeSubject.asObservable().subscribe(closing).disposed(disposeBag);
    dependencies->sessionService->challengeConfig->finishedChallengeSubject.asObservable()
        .delay(closeAfterFinishDelay, Rx::MainScheduler::instance())
        .subscribe(closing)
        .disposed(disposeBag);
    // The screen is passed as a function over a weak pointer, so the routes look it up when they
    // need it and do not own it.
    bindChallengeRoutes(shared_from_this(), *viewModel,
                        [weakScreen = std::weak_ptr<UIViewController>(viewController)] {
                            return weakScreen.lock();
                        },
                        disposeBag);
}
