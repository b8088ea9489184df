/*
 * Wires the feed screen to its model and turns the model's settings events into a child flow. The
 * screen and model are created with the coordinator and live as long as it does; they are joined
 * when the view controller is asked for.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/CommunityCoordinator.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/SettingsCoordinator.hpp"

CommunityCoordinator::CommunityCoordinator(
    const std::shared_ptr<UINavigationController>& navigationController,
    std::shared_ptr<Dependencies> dependencies)
    : NavigationCoordinator(navigationController, dependencies, {true, false}),
      viewController(make<CommunityViewController>()),
      viewModel(CommunityViewModel::make(dependencies->instaContentService,
                                         dependencies->userService, dependencies->rateUsService)) {}

std::shared_ptr<UIViewController> CommunityCoordinator::createViewController() {
    // The model has to be in place before bind(), which connects the screen to it.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

void CommunityCoordinator::interactions() {
    NavigationCoordinator::interactions();
    viewModel->settingsSubject.asObservable()
        .flatMap([weak = weakSelf<CommunityCoordinator>()](const std::monostate&) {
            const auto self = weak.lock();
            return self ? self->openSettings() : Rx::Observable<Event>::empty();
        })
        .subscribe()
        .disposed(disposeBag);
}

Rx::Observable<BaseCoordinator::Event> CommunityCoordinator::openSettings() {
    return coordinate(make<SettingsCoordinator>(viewController, dependencies));
}
