/*
 * Drives the finish-challenge screen and decides what becomes of the stored challenge when it is
 * left. Close and next arrive through the view model's subjects, and the app entering the
 * background through a notification; each has its own handler. The handlers share one pattern:
 * settle the start date in the config, fire finishedChallengeSubject, then dismiss. The date call
 * comes first, so subscribers are notified after it.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/FinishChallengeCoordinator.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Services/Analytics/AnalyticsContentEvents.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

namespace {

// The presence of a start date under startDateKey is the sign that a challenge is stored; its
// value is not looked at.
bool challengeStored() {
    return Foundation::UserDefaults::standard()->optionalDate(ChallengeConfig::startDateKey).has_value();
}

} // namespace

FinishChallengeCoordinator::FinishChallengeCoordinator(
    const std::shared_ptr<Dependencies>& dependencies,
    const std::shared_ptr<BaseCoordinator>& parent)
    : BaseCoordinator(dependencies, parent), viewController(make<FinishChallengeViewController>()),
      viewModel(Foundation::makeShared<FinishChallengeViewModel>(
          dependencies ? dependencies->sessionService : nullptr)) {}

std::shared_ptr<UIViewController> FinishChallengeCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

// Yields nullptr when the dependencies or the session service are missing, so each caller checks
// the result before use.
std::shared_ptr<ChallengeConfig> FinishChallengeCoordinator::challenge() const {
    return dependencies && dependencies->sessionService ? dependencies->sessionService->challengeConfig : nullptr;
}

void FinishChallengeCoordinator::interactions() {
    // The subscriptions live in the coordinator's own disposeBag, so a strong capture would keep
    // it alive through itself.
    const auto weak = weakSelf<FinishChallengeCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->close();
        })
        .disposed(disposeBag);
    viewModel->nextSubject.asObservable()
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->next();
        })
        .disposed(disposeBag);
    Rx::notification(Foundation::NotificationCenter::defaultCenter(),
                     UIApplicationLifecycle::didEnterBackgroundNotification)
        .subscribe([weak](const Foundation::Notification&) {
            if (const auto self = weak.lock()) self->enteredBackground();
        })
        .disposed(disposeBag);
}

void FinishChallengeCoordinator::close() {
    const auto config = challenge();
    if (config && challengeStored()) config->setChallengeStartDate(std::nullopt);
    if (config) config->finishedChallengeSubject.onNext({});
    dismiss(true, {});
}

// Next has two outcomes. With a start date stored it ends that challenge; without one it tracks a
// start and sets the current time as the new date. Without a config it just dismisses.
void FinishChallengeCoordinator::next() {
    const auto config = challenge();
    if (config) {
        if (challengeStored()) {
            config->setChallengeStartDate(std::nullopt);
        } else {
            AnalyticsService::shared()->track(AnalyticsEvent::challenge(AnalyticsChallengeEvent::started()));
            config->setChallengeStartDate(Foundation::Date::now());
        }
        config->finishedChallengeSubject.onNext({});
    }
    dismiss(true, {});
}

// Unlike close, this leaves the screen open and sends no event when no start date is stored.
void FinishChallengeCoordinator::enteredBackground() {
    const auto config = challenge();
    if (!config || !challengeStored()) return;
    config->setChallengeStartDate(std::nullopt);
    config->finishedChallengeSubject.onNext({});
    dismiss(true, {});
}
