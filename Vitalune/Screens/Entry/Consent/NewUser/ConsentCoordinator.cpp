/*
 * Makes the new user's consent screen for the shared accept flow. The constructor creates the view
 * model and the controller and tracks the shown event; createViewController() then joins the two
 * and returns the controller.
 */
#include "Vitalune/Screens/Entry/Consent/NewUser/ConsentCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Entry/Consent/NewUser/ConsentViewController.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

// The media source is read from the remote config settings here, once, so those settings must be
// available before the flow is made.
ConsentCoordinator::ConsentCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    const std::shared_ptr<Dependencies>& dependencies, ModalTransition transition)
    : ConsentFlowCoordinator(parentViewController, dependencies, std::move(transition),
                             Foundation::makeShared<ConsentViewModel>(
                                 dependencies->remoteConfigService->settings()->mediaSource()),
                             AnalyticsConsentEvent::agreeTapped()),
      viewController(make<ConsentViewController>()) {
    AnalyticsService::shared()->track(AnalyticsEvent::consent(AnalyticsConsentEvent::shown()));
}

std::shared_ptr<UIViewController> ConsentCoordinator::createViewController() {
    viewController->setModalInPresentation(true);
    // The model goes in ahead of bind(), since ConsentScreen::bind connects the accept taps to the
    // controller's viewModel().
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}
