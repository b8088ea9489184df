/*
 * Runs the symptom screen's flow by following three signals: close requests, disappearances and
 * appearances. A close request sets a flag and dismisses the screen; the disappearance that
 * follows finds the flag set and tells the router. Appearances store the date and send the
 * analytics event, whether or not a close was asked for. The subscriptions hold the coordinator
 * weakly and do nothing once it is gone.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Symptom/SymptomCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include "Foundation/Date.hpp"
#include "Rx/Rx.hpp"

#include <memory>

// dependencies is passed to the base as a copy, not moved, because the view model's initializer
// still reads it afterwards.
SymptomCoordinator::SymptomCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> dependencies, Spot spot)
    : ModalCoordinator(parentViewController, dependencies, ModalTransition::fullScreen()),
      viewController(make<SymptomViewController>()),
      viewModel(Foundation::makeShared<SymptomViewModel>(dependencies ? dependencies->userService
                                                                      : nullptr)),
      spot(spot) {}

std::shared_ptr<UIViewController> SymptomCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

void SymptomCoordinator::interactions() {
    const auto weak = weakSelf<SymptomCoordinator>();
    // On the heap and shared, since two closures use it after this method has returned. It is
    // never set back to false.
    const auto closed = Foundation::makeShared<bool>(false);
    viewModel->closeSubject.asObservable()
        .subscribe([weak, closed](const std::monostate&) {
            *closed = true;
            if (const auto self = weak.lock()) self->dismiss();
        })
        .disposed(disposeBag);
    // Handled as the platform calls them, on the main queue: by a later turn the parent may
    // already have let the dismissed flow go, and the notice would be lost.
    viewController->viewDidDisappearInvoked()
        .filter([closed](bool) { return *closed; })
        .subscribe([weak](bool) {
            const auto self = weak.lock();
            if (!self || !self->dependencies) return;
            self->dependencies->_router().observers.symptoms.disappearedSubject.onNext(self->spot);
        })
        .disposed(disposeBag);
    viewController->viewDidAppearInvoked()
        .subscribe([weak](bool) {
            const auto self = weak.lock();
            if (!self || !self->dependencies) return;
            // Runs again when the screen comes back after being covered, so the stored date is
            // that of the latest appearance.
            self->dependencies->sessionService->symptomsConfig->setSymptomsMeasurementDate(
                Foundation::Date::now());
            AnalyticsService::shared()->track(AnalyticsEvent::symptoms(
                AnalyticsSymptomsEvent::measureSymptomsOpen(std::string(rawValue(self->spot)))));
        })
        .disposed(disposeBag);
}
