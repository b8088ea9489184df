/*
 * Assembles the challenge flow from the shared services and connects its view model to navigation.
 * The constructor makes the controller and view model, createViewController joins them, and
 * interactions subscribes the routes for as long as the coordinator's disposeBag lives.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeCoordinator.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeRoutes.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

#include "UIKit/UINavigationController.hpp"

#include <cassert>

std::shared_ptr<ChallengeViewModel> makeChallengeViewModel(const Dependencies& dependencies) {
    // The launch makes the engine service before any flow; without it the measurement tick and
    // the trends page do nothing.
    assert(dependencies.healthMonitorService && "the challenge flows need the engine service");
    return ChallengeViewModel::make(dependencies.sessionService, dependencies.healthMonitorService,
                                    dependencies.instaContentService,
                                    dependencies.remoteConfigService->settings()->mediaSource());
}

// The base class gets a copy of `dependencies`, not a move, because the view model's initializer
// still reads through the pointer afterwards.
ChallengeCoordinator::ChallengeCoordinator(const std::shared_ptr<UINavigationController>& navigation,
                                           std::shared_ptr<Dependencies> dependencies)
    : NavigationCoordinator(navigation, dependencies, {false, false}),
      viewController(make<ChallengeViewController>()), viewModel(makeChallengeViewModel(*dependencies)) {}

std::shared_ptr<UIViewController> ChallengeCoordinator::createViewController() {
    // bind runs with the view model in place but before the coordinator is set, so it cannot count
    // on the coordinator.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

void ChallengeCoordinator::interactions() {
    NavigationCoordinator::interactions();
    // The presenter holds the controller weakly and may return null. shared_from_this needs an
    // owned object, so this cannot move into the constructor.
    bindChallengeRoutes(shared_from_this(), *viewModel,
                        [weak = std::weak_ptr<UIViewController>(viewController)] { return weak.lock(); },
                        disposeBag);
}
