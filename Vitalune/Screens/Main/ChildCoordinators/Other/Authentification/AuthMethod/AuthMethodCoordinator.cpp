/*
 * Turns the events of the sign-in method screen into navigation and analytics. The constructor
 * makes the screen and its view model, interactions() subscribes to the model's subjects and the
 * screen's appearance events, and createViewController() joins the two and wraps the screen in a
 * navigation controller. Closing runs through the view model's closeSubject: the router's close
 * signal is bound into it, and its subscriber dismisses the flow. The subscriptions live in
 * disposeBag.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodCoordinator.hpp"

#include "Foundation/Date.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/Operators/Creation.hpp"
#include "Rx/Operators/Filtering.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthFlowFinish.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthWithEmail/AuthWithEmailCoordinator.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

namespace {

using AuthType = AuthMethodView::AuthType;

std::string symptomSpotText(SymptomSpot spot) {
    return std::string(rawValue(spot));
}

void trackAuth(const AnalyticsEvent& event) {
    AnalyticsService::shared()->track(event);
}

} // namespace

// The container is copied into the base, not moved, because the view model's arguments below still
// read it.
AuthMethodCoordinator::AuthMethodCoordinator(std::shared_ptr<Dependencies> container,
                                             const std::shared_ptr<BaseCoordinator>& parent,
                                             Spot entrySpot, std::optional<SymptomSpot> symptom)
    : BaseCoordinator(container, parent), viewController(make<AuthMethodViewController>()),
      viewModel(Foundation::makeShared<AuthMethodViewModel>(
          entrySpot, container->remoteConfigService->settings()->mediaSource(),
          container->userService, container->networkService)),
      spot(entrySpot), symptomSpot(symptom) {
    // A flow opened for symptoms skips this event; its own screen-open event is sent when the
    // screen appears.
    if (spot != Spot::symptoms)
        trackAuth(AnalyticsEvent::auth(AnalyticsAuthEvent::signInOpen(std::string(rawValue(spot)))));
}

void AuthMethodCoordinator::interactions() {
    // The coordinator owns the view model and the bag, so a handler holding it strongly would form
    // a cycle and keep the whole flow alive.
    const auto weak = weakSelf<AuthMethodCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss(true, {});
        })
        .disposed(disposeBag);
    viewModel->screenTypeChangedSubject.asObservable()
        .subscribe([weak](const AuthType& type) {
            const auto self = weak.lock();
            if (!self) return;
            const bool signUp = type == AuthType::signUp;
            // The presence of a symptom spot picks the event family, not the value of `spot`.
            // Without one the event goes to the auth family, even when `spot` is `symptoms`.
            if (self->symptomSpot) {
                const auto spot = symptomSpotText(*self->symptomSpot);
                trackAuth(AnalyticsEvent::symptoms(signUp ? AnalyticsSymptomsEvent::signUpScreenOpen(spot)
                                                      : AnalyticsSymptomsEvent::signInScreenOpen(spot)));
            } else {
                const auto spot = std::string(rawValue(self->spot));
                trackAuth(AnalyticsEvent::auth(signUp ? AnalyticsAuthEvent::signUpOpen(spot)
                                                  : AnalyticsAuthEvent::signInOpen(spot)));
            }
        })
        .disposed(disposeBag);
    viewModel->authWithEmailSubject.asObservable()
        .subscribe([weak](const AuthType& type) {
            const auto self = weak.lock();
            if (!self) return;
            // The method screen and the e-mail screen have separate AuthType enums, so the mode is
            // mapped by hand.
            make<AuthWithEmailCoordinator>(self->dependencies, self,
                                           type == AuthType::signUp
                                               ? AuthWithEmailView::AuthType::signUp
                                               : AuthWithEmailView::AuthType::signIn,
                                           Spot::settings)
                ->push(true);
        })
        .disposed(disposeBag);
    // Both providers deliver the same kind of reply, so one subscriber serves them. It passes this
    // coordinator on as the parent of a birthday screen.
    Rx::Observable<AuthProfileResponse>::merge({viewModel->authWithAppleIsCompleted.asObservable(),
                                                viewModel->authWithGoogleIsCompleted.asObservable()})
        .subscribe([weak](const AuthProfileResponse& response) {
            if (const auto self = weak.lock())
                Authentification::finishSignIn(self, self->dependencies, response);
        })
        .disposed(disposeBag);
    auto& router = dependencies->_router();
    // Fed into closeSubject instead of dismissing directly, because the disappearance handler
    // below stays shut until closeSubject has fired.
    router.observers.authentification.closeAuthFlowSubject.asObservable()
        .bind(viewModel->closeSubject)
        .disposed(disposeBag);
    const std::weak_ptr<Dependencies> container = dependencies;
    // The screen also disappears when another one is pushed over it, and skipUntil drops those
    // events. Pushing the e-mail screen reports nothing; after going back, a tap on close fires
    // closeSubject, the dismissal makes the screen disappear, and that event is reported.
    viewController->viewDidDisappearInvoked()
        .skipUntil(viewModel->closeSubject.asObservable())
        .subscribe([weak, container](const bool&) {
            const auto self = weak.lock();
            const auto c = container.lock();
            if (self && c && self->spot == Spot::symptoms)
                c->_router().observers.symptoms.finishedAllFlowSubject.onNext({});
        })
        .disposed(disposeBag);
    viewController->viewDidAppearInvoked()
        .subscribe([weak, container](const bool&) {
            const auto self = weak.lock();
            const auto c = container.lock();
            if (!self || !c || self->spot != Spot::symptoms) return;
            // Returning from a pushed screen is an appearance too, so the date is then overwritten
            // with the later one.
            c->sessionService->symptomsConfig->setSignUpMeasurementDate(Foundation::Date::now());
            if (self->symptomSpot)
                trackAuth(AnalyticsEvent::symptoms(
                    AnalyticsSymptomsEvent::signUpScreenOpen(symptomSpotText(*self->symptomSpot))));
        })
        .disposed(disposeBag);
}

std::shared_ptr<UIViewController> AuthMethodCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    viewController->bind();
    // shared_from_this() needs a coordinator already owned by a shared pointer, so this step
    // cannot move into the constructor.
    viewController->setCoordinator(shared_from_this());
    return make<UINavigationController>(viewController);
}
