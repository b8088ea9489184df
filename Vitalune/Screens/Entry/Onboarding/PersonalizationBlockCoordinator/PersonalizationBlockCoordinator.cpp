/*
 * Runs the personalization page as a modal flow and decides when it ends. createViewController
 * joins page, model and coordinator, and interactions subscribes to the events that drive the
 * flow. A completed sign-in, an answer to the push request and the close behaviour all lead to
 * finish, the one place that dismisses. Progress is recorded in two stages: onboarding counts as
 * shown when interactions runs, personalization as passed only when dismissSubject emits.
 */
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Models/OnboardingBehavior.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockViewController.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockViewModel.hpp"
#include "Vitalune/Screens/Shared/PushPermissionPlan.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/Notification/NotificationService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

namespace {

// Builds a new user object from storage on each call, so callers see the state of that moment;
// none when nothing is stored.
std::optional<VitaluneUser> storedProfile(const Dependencies& container) {
    const auto stored = container.userService->storedUserObject();
    if (!stored) return std::nullopt;
    return VitaluneUser(*stored);
}

} // namespace

// The model receives the profile as stored at construction. A sign-in that happens later does not
// pass through this argument, which is why signInClosed reads storage again.
PersonalizationBlockCoordinator::PersonalizationBlockCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    const std::shared_ptr<Dependencies>& container, ModalTransition transition)
    : ModalCoordinator(parentViewController, container, std::move(transition)),
      viewController(make<PersonalizationBlockViewController>()),
      viewModel(Foundation::makeShared<PersonalizationBlockViewModel>(
          container->remoteConfigService->settings()->mediaSource(), container->userService,
          storedProfile(*container), container->notificationService, container->healthKitService)) {
}

std::shared_ptr<UIViewController> PersonalizationBlockCoordinator::createViewController() {
    // The model is set before bind, so that the bindings have it to work with.
    viewController->setViewModel(viewModel);
    viewController->bind();
    // shared_from_this needs an owner, so this cannot move into the constructor.
    viewController->setCoordinator(shared_from_this());
    return make<UINavigationController>(viewController);
}

void PersonalizationBlockCoordinator::interactions() {
    auto& session = *dependencies->sessionService;
    // Set at the start rather than at the end, so leaving the flow halfway still counts as having
    // seen it.
    session.onboardingConfig->onboardingShown = true;
    session.symptomsConfig->userDefaults->set(true, "symptomsOnboardingChanceDidRequest");
    // The subscriptions below live in this object's bag; strong captures would form a cycle and
    // keep the coordinator alive.
    const auto weak = weakSelf<PersonalizationBlockCoordinator>();
    dependencies->_router().observers.authentification.closeAuthFlowSubject.asObservable()
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->signInClosed();
        })
        .disposed(disposeBag);
    viewModel->requestPushNotificationPermissionSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->requestPushPermission();
        })
        .disposed(disposeBag);
    viewModel->continueButtonTapped.asObservable()
        .subscribe([weak](const OnboardingBehavior& behavior) {
            if (const auto self = weak.lock()) self->continueTapped(behavior);
        })
        .disposed(disposeBag);
    dismissSubject.asObservable()
        .subscribe([weak](const Event&) {
            const auto self = weak.lock();
            if (!self) return;
            // The key is the stored name of the flag: renaming it would lose the value already
            // saved on devices.
            self->dependencies->sessionService->newOnboardingFlowConfig->userDefaults->set(
                true, "passedPersonalization");
        })
        .disposed(disposeBag);
}

void PersonalizationBlockCoordinator::signInClosed() {
    const auto user = storedProfile(*dependencies);
    // The close event alone does not tell whether the user signed in. Without a stored profile
    // that has a token, the page stays open and the flow goes on.
    if (!user || !user->token) return;
    // The wait holds only a weak pointer, so nothing happens if the coordinator is gone before the
    // 0.7 s are over.
    Async::main(0.7, [weak = weakSelf<PersonalizationBlockCoordinator>()] {
        if (const auto self = weak.lock()) self->finish();
    });
}

void PersonalizationBlockCoordinator::requestPushPermission() {
    // Tracked before the request is made, so the event goes out whether the user accepts or
    // refuses.
    AnalyticsService::shared()->track(
        AnalyticsEvent::notification(AnalyticsNotificationEvent::pushPopupShown()));
    // The plan is made before asking and captured by value, so a settings change while the prompt
    // is open does not affect it. The measurement count comes from the remote settings: a
    // configured 5 is passed on as 5, a missing value as 3.
    const auto plan = PushPermissionPlan::make(
        dependencies->healthMonitorService,
        dependencies->remoteConfigService->settings()->mediaSource()._heartAgeMeasurementCount.value_or(
            3));
    const auto weak = weakSelf<PersonalizationBlockCoordinator>();
    viewModel->notificationService->requestPushPermission(
        [weak, plan](bool accepted) {
            // The answer may come on the push kit's queue; the dismissal belongs on main.
            Foundation::DispatchQueue::main().async([weak, accepted, plan] {
                // The weak pointer is locked only here, on main, so an answer that arrives after
                // the coordinator is gone is ignored.
                if (const auto self = weak.lock()) self->permissionAnswered(accepted, plan);
            });
        });
}

void PersonalizationBlockCoordinator::permissionAnswered(bool accepted,
                                                         const PushPermissionPlan& plan) {
    // A refusal skips only the scheduling; the flow ends either way. Scheduling comes first,
    // before the dismissal starts.
    if (accepted) plan.schedule();
    finish();
}

void PersonalizationBlockCoordinator::continueTapped(OnboardingBehavior behavior) {
    // Only close ends the flow from here. Other behaviours leave the page up and at most block
    // touches on it.
    if (behavior == OnboardingBehavior::close) {
        finish();
        return;
    }
    const auto settings = dependencies->remoteConfigService->settings()->mediaSource();
    // A missing setting counts as false, so the page stays responsive unless the remote settings
    // switch this on.
    if (settings._isAttDuringOnboardingEnabled.value_or(false))
        viewController->view()->setUserInteractionEnabled(false);
}

// Shared by the three ways out, so they dismiss alike, with the same argument.
void PersonalizationBlockCoordinator::finish() { dismiss(true); }
