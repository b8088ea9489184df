/*
 * Joins the view model's two outputs, the router's observers and the profile flow into one run of
 * the offer. A skip, or an answer that still needs profile data, opens the profile flow from the
 * offer's controller. An answer also goes through handleConnection(), which may send the end of
 * the profile step to the router; start() listens to those same router subjects, so the message
 * comes back and leads to close(). connected_ carries the one thing close() has to remember:
 * whether an answer came before the end.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/OneScreen/HealthKitOneScreenCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/MainScheduler.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileCoordinator.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

HealthKitOneScreenCoordinator::HealthKitOneScreenCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    const std::shared_ptr<Dependencies>& dependencies, std::optional<HealthVariability> measurement,
    HRVResultSpot resultSpot)
    : ModalCoordinator(parentViewController, dependencies, ModalTransition::fullScreen()),
      viewController(make<HealthKitOneScreenViewController>()),
      viewModel(Foundation::makeShared<HealthKitOneScreenViewModel>(
          dependencies ? dependencies->healthKitService : nullptr)),
      item(std::move(measurement)), spot(resultSpot) {}

std::shared_ptr<UIViewController> HealthKitOneScreenCoordinator::createViewController() {
    // bind() reads the view model, so it has to be set first. The navigation controller gives the
    // offer a bar for its later button.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return make<UINavigationController>(viewController);
}

Rx::Observable<BaseCoordinator::Event> HealthKitOneScreenCoordinator::start() {
    // The subscriptions are in place before the base class starts the flow, since a PublishSubject
    // does not replay what was sent earlier. The handlers hold the coordinator weakly: they sit in
    // its own bag, and a strong reference there would form a cycle.
    const auto weak = weakSelf<HealthKitOneScreenCoordinator>();
    const auto profileStep = [weak] {
        const auto self = weak.lock();
        return self ? self->showProfileStep() : Rx::Observable<Event>::empty();
    };
    viewModel->skipButtonTapped.asObservable()
        .flatMap([profileStep](const std::monostate&) { return profileStep(); })
        .subscribe()
        .disposed(disposeBag);
    // The filter looks at the profile and not at the answer's value, so a refusal leads to the
    // questions just as a grant does.
    viewModel->connectedSubject.asObservable()
        .filter([weak](const bool&) {
            const auto self = weak.lock();
            return self && self->needsProfileStep();
        })
        .flatMap([profileStep](const bool&) { return profileStep(); })
        .subscribe()
        .disposed(disposeBag);
    viewModel->connectedSubject.asObservable()
        .subscribe([weak](const bool&) {
            if (const auto self = weak.lock()) self->handleConnection();
        })
        .disposed(disposeBag);
    if (dependencies) {
        auto& observers = dependencies->_router().observers;
        const auto resultEnded =
            observers.result.profileScreenDisappearedSubject.asObservable().map(
                [](const std::pair<HealthVariability, HRVResultSpot>&) { return Event{}; });
        Rx::Observable<Event>::merge(
            {resultEnded, observers.heartRisk.profileScreenDisappearedSubject.asObservable()})
            .delay(closingDelay, Rx::MainScheduler::instance())
            .subscribe([weak](const Event&) {
                if (const auto self = weak.lock()) self->close();
            })
            .disposed(disposeBag);
    }
    return ModalCoordinator::start();
}

void HealthKitOneScreenCoordinator::close() {
    // Questions still open over the offer go first, or the dismissal would take only them.
    const auto above = controller()->presentedViewController();
    if (!above) {
        dismiss(connected_);
        return;
    }
    const auto weak = weakSelf<HealthKitOneScreenCoordinator>();
    above->dismiss(false, [weak] {
        if (const auto self = weak.lock()) self->dismiss(self->connected_);
    });
}

Rx::Observable<BaseCoordinator::Event> HealthKitOneScreenCoordinator::showProfileStep() {
    const auto profile = make<HRVProfileCoordinator>(
        viewController, dependencies, item, spot,
        ModalTransition::animation(ModalTransitionStyle::fromLeftToRight));
    return coordinate(profile);
}

bool HealthKitOneScreenCoordinator::isPersonalizedOnboarding() const {
    if (!dependencies || !dependencies->remoteConfigService) return false;
    return dependencies->remoteConfigService->settings()
        ->mediaSource()
        ._personalized_screen_onboarding.value_or(false);
}

// An absent service or stored user counts as incomplete, so needsProfileStep() falls on the side
// of asking. A user with an age but no gender is incomplete too.
bool HealthKitOneScreenCoordinator::isProfileComplete() const {
    if (!dependencies || !dependencies->userService) return false;
    const auto stored = dependencies->userService->storedUserObject();
    if (!stored) return false;
    const VitaluneUser user(*stored);
    return user.age && user.gender;
}

// Returning false also logs the account details as saved from "apple", so a second call for the
// same answer would log them twice. handleConnection() repeats the two checks for itself instead
// of calling this.
bool HealthKitOneScreenCoordinator::needsProfileStep() {
    if (isPersonalizedOnboarding() || !isProfileComplete()) return true;
    AnalyticsService::shared()->track(
        AnalyticsEvent::settings(AnalyticsSettingsEvent::profileAccountDetailsSaved("apple")));
    return false;
}

void HealthKitOneScreenCoordinator::handleConnection() {
    // Set for a refusal as well: the flag says that an answer came, not that access was given. It
    // is set before the router is told, so close() finds it.
    connected_ = true;
    if (!dependencies) return;
    auto& observers = dependencies->_router().observers;
    switch (spot) {
    case HRVResultSpot::statistics:
    case HRVResultSpot::readiness:
    case HRVResultSpot::dashboard:
        return;
    case HRVResultSpot::heartRiskTest:
        observers.heartRisk.profileScreenDisappearedSubject.onNext({});
        return;
    case HRVResultSpot::afterOnboarding:
    case HRVResultSpot::afterMeasure:
        // The subject's payload needs a measurement, so without one nothing is sent. The spot sent
        // is afterMeasure in both cases, afterOnboarding included.
        if (item && !isPersonalizedOnboarding() && isProfileComplete())
            observers.result.profileScreenDisappearedSubject.onNext(
                {*item, HRVResultSpot::afterMeasure});
        return;
    }
}
