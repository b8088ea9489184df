/*
 * Sets up the updated consent flow in two stages: the constructor gives the base flow its view
 * model and agree event, and createViewController connects that model to the controller made here.
 */
#include "Vitalune/Screens/Entry/Consent/OldUser/NewConsentCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Entry/Consent/OldUser/NewConsentViewController.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

NewConsentCoordinator::NewConsentCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    const std::shared_ptr<Dependencies>& dependencies, ModalTransition transition)
    : ConsentFlowCoordinator(parentViewController, dependencies, std::move(transition),
                             Foundation::makeShared<NewConsentViewModel>(
                                 dependencies->remoteConfigService->settings()->mediaSource()),
                             AnalyticsConsentEvent::updateAgreeTapped()),
      viewController(make<NewConsentViewController>()) {
    AnalyticsService::shared()->track(
        AnalyticsEvent::consent(AnalyticsConsentEvent::updateShown()));
}

std::shared_ptr<UIViewController> NewConsentCoordinator::createViewController() {
    viewController->setModalInPresentation(true);
    // The base keeps the model under a less specific type; the unchecked cast holds because the
    // constructor passes it a NewConsentViewModel.
    viewController->setViewModel(std::static_pointer_cast<NewConsentViewModel>(viewModel));
    viewController->bind();
    // shared_from_this needs a shared pointer that already owns the flow, so this link cannot be
    // made in the constructor.
    viewController->setCoordinator(shared_from_this());
    return viewController;
}
