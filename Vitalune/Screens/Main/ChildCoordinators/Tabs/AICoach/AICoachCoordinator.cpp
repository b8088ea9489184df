/*
 * Creates the coach screen and its view model in the constructor and joins them in
 * createViewController(). The model takes its settings and services from the container.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachCoordinator.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

#include "UIKit/UINavigationController.hpp"

#include <cassert>

namespace {

std::shared_ptr<AICoachViewModel> makeCoachViewModel(const Dependencies& dependencies) {
    assert(dependencies.aiCoachService && "the coach tab is built after the coach service");
    return AICoachViewModel::make(dependencies.remoteConfigService->settings()->mediaSource(),
                                  dependencies.aiCoachService, dependencies.connectionService);
}

} // namespace

AICoachCoordinator::AICoachCoordinator(
    const std::shared_ptr<UINavigationController>& navigationController,
    std::shared_ptr<Dependencies> dependencies)
    : NavigationCoordinator(navigationController, dependencies, {false, false}),
      viewController(make<AICoachViewController>()), viewModel(makeCoachViewModel(*dependencies)) {}

std::shared_ptr<UIViewController> AICoachCoordinator::createViewController() {
    // The model must be set before bind(), which reads it at once for the popular questions and
    // its subjects.
    viewController->setViewModel(viewModel);
    viewController->bind();
    // shared_from_this() needs an owning shared_ptr, which does not exist yet in the constructor,
    // so this link is made here.
    viewController->setCoordinator(shared_from_this());
    return viewController;
}
