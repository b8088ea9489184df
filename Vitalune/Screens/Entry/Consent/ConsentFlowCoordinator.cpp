/*
 * Carries one accept tap through to recorded consent in two steps. interactions() makes the view
 * model's tap relay call dismiss(), and makes the event on dismissSubject run completeConsent().
 * Nothing is tracked or stored on the tap itself.
 */
#include "Vitalune/Screens/Entry/Consent/ConsentFlowCoordinator.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Entry/Consent/NewUser/ConsentViewModel.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

ConsentFlowCoordinator::ConsentFlowCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    const std::shared_ptr<Dependencies>& dependencies, ModalTransition transition,
    std::shared_ptr<ConsentViewModel> model, AnalyticsConsentEvent agreeEvent)
    : ModalCoordinator(parentViewController, dependencies, std::move(transition)),
      viewModel(std::move(model)), agreeEvent_(std::move(agreeEvent)) {}

void ConsentFlowCoordinator::interactions() {
    // The subscriptions rest in this object's own disposeBag, so capturing it strongly would form
    // a cycle that keeps the coordinator alive.
    const auto weak = weakSelf<ConsentFlowCoordinator>();
    viewModel->acceptButtonTapped.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss();
        })
        .disposed(disposeBag);
    dismissSubject.asObservable()
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->completeConsent();
        })
        .disposed(disposeBag);
}

void ConsentFlowCoordinator::completeConsent() {
    AnalyticsService::shared()->track(AnalyticsEvent::consent(agreeEvent_));
    // Stored before the router's subject emits, so that a listener reacting there can already read
    // the consent as given.
    dependencies->sessionService->consentConfig->storeConsent(true);
    dependencies->_router().observers.consent.disappearedSubject.onNext({});
}
