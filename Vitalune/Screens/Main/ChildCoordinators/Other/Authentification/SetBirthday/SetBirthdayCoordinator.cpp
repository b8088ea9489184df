/*
 * Creates the birthday screen and its model as a pair and joins them in two places:
 * createViewController() gives the model to the screen, and interactions() forwards the model's
 * close event to the router. The coordinator owns both objects for its whole life. It never pops
 * the screen itself, since closing concerns the whole sign-in stack.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/SetBirthday/SetBirthdayCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/SetBirthday/SetBirthdayViewController.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

// The container is copied into the base, not moved, because the model's initialiser still reads
// three services from it afterwards.
SetBirthdayCoordinator::SetBirthdayCoordinator(std::shared_ptr<Dependencies> container,
                                               const std::shared_ptr<BaseCoordinator>& parent)
    : BaseCoordinator(container, parent), viewController(make<SetBirthdayViewController>()),
      viewModel(Foundation::makeShared<SetBirthdayViewModel>(
          container->networkService, container->userService,
          container->remoteConfigService->settings()->mediaSource())) {
    AnalyticsService::shared()->track(
        AnalyticsEvent::auth(AnalyticsAuthEvent::signUpDateOpen()));
}

void SetBirthdayCoordinator::interactions() {
    // Captured weakly so that this subscription does not prolong the container's life; once the
    // container is gone, a close event does nothing.
    const std::weak_ptr<Dependencies> container = dependencies;
    viewModel->closeSubject.asObservable()
        .subscribe([container](const std::monostate&) {
            if (const auto c = container.lock())
                c->_router().observers.authentification.closeAuthFlowSubject.onNext({});
        })
        .disposed(disposeBag);
}

std::shared_ptr<UIViewController> SetBirthdayCoordinator::createViewController() {
    // The model must be set before bind(), which reads it to connect the back arrow and the accept
    // event.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}
