#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"

#include "Vitalune/Application/Dependencies.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"

namespace {

MediaSourceSettings mediaSourceSettings(const Dependencies& services) {
    const auto settings =
        services.remoteConfigService ? services.remoteConfigService->settings() : nullptr;
    return settings ? settings->mediaSource() : MediaSourceSettings::builtInDefaults();
}

} // namespace

DashboardCoordinator::DashboardCoordinator(
    const std::shared_ptr<UINavigationController>& navigationController,
    std::shared_ptr<Dependencies> dependencies)
    : NavigationCoordinator(navigationController, dependencies,
                            NavigationProperties{.animated = false,
                                                 .hidesBottomBarWhenPushed = false}),
      viewController(make<DashboardViewController>()),
      viewModel(DashboardViewModel::make(
          dependencies->userService, dependencies->healthKitService,
          dependencies->sessionService, dependencies->healthMonitorService,
          dependencies->instaContentService, mediaSourceSettings(*dependencies),
          dependencies->remoteConfigService)) {}

std::shared_ptr<UIViewController> DashboardCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    viewController->bindViewModel();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

std::shared_ptr<DashboardViewController> DashboardCoordinator::dashboardViewController() {
    return std::dynamic_pointer_cast<DashboardViewController>(controller());
}

void DashboardCoordinator::setupBindings() {
    bindChallengeRoutes();
    bindHeartAgeRoutes();
    bindHealthKitRoutes();
    bindActivityRoutes();
}

void DashboardCoordinator::showReadinessFromNotification() {}
