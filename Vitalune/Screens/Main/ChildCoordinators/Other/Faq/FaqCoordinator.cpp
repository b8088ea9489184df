/*
 * Joins the FAQ page to its navigation flow: the constructor reads the media settings once for the
 * view model, createViewController() wires the page, and interactions() turns its close requests
 * into pops.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Faq/FaqCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

namespace {

// Falls back to the built-in settings without dependencies or a remote config service, so the view
// model can be built in either case.
MediaSourceSettings mediaSource(const std::shared_ptr<Dependencies>& dependencies) {
    if (!dependencies || !dependencies->remoteConfigService) {
        return MediaSourceSettings::builtInDefaults();
    }
    return dependencies->remoteConfigService->settings()->mediaSource();
}

} // namespace

// dependencies is copied into the base, not moved, because the view model's initialiser reads it
// afterwards.
FaqCoordinator::FaqCoordinator(const std::shared_ptr<UINavigationController>& navigationController,
                               std::shared_ptr<Dependencies> dependencies)
    : NavigationCoordinator(
          navigationController, dependencies,
          NavigationProperties{.animated = true, .hidesBottomBarWhenPushed = false}),
      viewController(make<FaqViewController>()),
      viewModel(Foundation::makeShared<FaqViewModel>(mediaSource(dependencies))) {}

void FaqCoordinator::interactions() {
    NavigationCoordinator::interactions();
    popOnEach(viewModel->closeSubject.asObservable());
}

std::shared_ptr<UIViewController> FaqCoordinator::createViewController() {
    // The view model goes in first, as bind() reads its address and starts loading at once.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}
