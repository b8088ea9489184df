// The main coordinator's heart-age screens: after each saved measurement the missing-measurement
// screen or the start of the calculating period, and the poll for its end.

#include "Vitalune/Screens/Main/MainCoordinator.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Core/UI/UIViewController+TopMost.hpp"
#include "Vitalune/Screens/Main/MainViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/HeartAgeCalculatingTimerCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeLeftMeasurements/HeartAgeLeftMeasurementsCoordinator.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Timer.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"
#include "UIKit/UIWindow.hpp"

namespace {

constexpr const char* endDateKey = "heartAgeCalculatingEndDate";

// The end date lives in the heart-age config's defaults, while the completed flag below is read
// from the session's own defaults. The two stores must not be mixed up when a key is added or
// cleared.
const std::shared_ptr<Foundation::UserDefaults>& heartAgeDefaults(const Dependencies& dependencies) {
    return dependencies.sessionService->heartAgeConfig->userDefaults;
}

bool isHeartAgeCompleted(const Dependencies& dependencies) {
    return dependencies.sessionService->userDefaults->boolForKey("didHeartAgeScreenCompleted");
}

} // namespace

// Does nothing until an end date is stored, so a caller starting a new period must write the date
// first. Calling it again is harmless to the count of timers: the running one is replaced.
void MainCoordinator::startHeartAgeTimerIfNeeded() {
    if (!heartAgeDefaults(*dependencies)->optionalDate(endDateKey) ||
        isHeartAgeCompleted(*dependencies))
        return;
    // A repeating timer goes on firing until it is invalidated; replacing the pointer alone could
    // leave two timers ticking.
    if (heartScoreTimer_) heartScoreTimer_->invalidate();
    const auto weak = weakSelf();
    // The weak capture keeps the repeating timer from holding the coordinator alive.
    heartScoreTimer_ = Foundation::Timer::scheduledTimer(0.5, true, [weak](Foundation::Timer&) {
        if (const auto self = weak.lock()) self->heartAgeTick();
    });
}

// Each tick ends in one of three ways: it stops the timer because the period is completed or has
// no end date, it leaves the timer running to look again in half a second, or it announces the
// ready screen and stops.
void MainCoordinator::heartAgeTick() {
    const auto stop = [this] {
        if (heartScoreTimer_) heartScoreTimer_->invalidate();
        heartScoreTimer_.reset();
    };
    const auto end = heartAgeDefaults(*dependencies)->optionalDate(endDateKey);
    if (isHeartAgeCompleted(*dependencies) || !end) {
        stop();
        return;
    }
    // Still inside the period, or exactly at its end: wait for the next tick.
    if (!(*end < Foundation::Date::now())) return;
    const auto window = UIWindow::keyWindow();
    const auto top = topMostViewController(window ? window->rootViewController() : nullptr);
    // The ready screen may open only over the dashboard. With another screen on top the timer is
    // deliberately left running, so the announcement comes within about half a second of the
    // dashboard being on top again.
    if (!std::dynamic_pointer_cast<DashboardViewController>(top)) return;
    // subscribeHeartAge() listens to this subject and opens the screen.
    viewModel->openHeartAgeReadyScreenSubject.onNext({});
    stop();
}

namespace {

// With the notification centre's current settings, on the main queue.
void withNotificationSettings(std::function<void(const UNNotificationSettings&)> plan) {
    const auto service = LocalNotificationService::shared();
    // The settings arrive through a callback, so the plan is moved into it and must own what it
    // uses; the callers capture plain values.
    service->currentCenter()->getNotificationSettings(
        [service, plan = std::move(plan)](const UNNotificationSettings& settings) { plan(settings); });
}

} // namespace

// Without the monitor service no subscription is made at all, and a service that appears later is
// not picked up unless this is called again.
void MainCoordinator::subscribeHeartScoreNotifications() {
    const auto service = dependencies->healthMonitorService;
    if (!service) return;
    const auto weak = weakSelf();
    const auto main = Rx::MainScheduler::instance();
    // Measurements still missing until the target, which is 3 when the config gives none. With 2
    // stored the result is 1; with 5 stored it is -2, so users of the value must expect zero and
    // negatives. It is also 0 once the coordinator is gone.
    const auto remainingOf = [weak](std::int64_t count) -> std::int64_t {
        const auto self = weak.lock();
        if (!self) return 0;
        return self->dependencies->sessionService->heartAgeConfig->heartAgeMeasurementCount()
                   .value_or(3) -
               count;
    };
    const auto planLeft = [remainingOf](std::int64_t count) {
        const auto remaining = remainingOf(count);
        withNotificationSettings([remaining, count](const UNNotificationSettings& settings) {
            LocalNotificationService::shared()->scheduleFeaturePushes(
                settings, static_cast<int>(remaining), static_cast<int>(count));
        });
    };
    // The number of stored measurements after each change of the store, taken where the change
    // arrives: only the count crosses to the main queue.
    const auto storage = service->storageService();
    const auto counts = storage->observeChanges()
                            .map([weakStorage = std::weak_ptr(storage)](std::uint64_t) {
                                // The store is held weakly so that this step does not keep it
                                // alive by itself; a store already gone counts as 0.
                                const auto storage = weakStorage.lock();
                                return static_cast<std::int64_t>(
                                    storage ? storage->healthVariabilityCount() : 0);
                            })
                            .observeOn(main);
    // The heart-score-left notification: on every stored list (the replayed one too) and on
    // every move to the background.
    counts.subscribe([planLeft](std::int64_t count) { planLeft(count); }).disposed(disposeBag);
    Rx::notification(Foundation::NotificationCenter::defaultCenter(),
                     UIApplicationLifecycle::didEnterBackgroundNotification)
        .subscribe([weak, planLeft](const Foundation::Notification&) {
            // The service is looked up afresh on each event instead of captured, and a missing one
            // skips the planning.
            const auto self = weak.lock();
            if (!self || !self->dependencies->healthMonitorService) return;
            planLeft(static_cast<std::int64_t>(self->dependencies->healthMonitorService
                                                   ->storageService()
                                                   ->healthVariabilityItems()
                                                   .size()));
        })
        .disposed(disposeBag);
    // The heart-score changed or ready notification, on every stored list after the first.
    counts.skip(1)
        .subscribe([weak, remainingOf](std::int64_t count) {
            const auto self = weak.lock();
            if (!self || !self->dependencies->healthMonitorService) return;
            const auto remaining = remainingOf(count);
            const auto scores = self->dependencies->healthMonitorService->updateHeartScores();
            // The ready flag is cleared only while measurements are missing, for example when the
            // stored count drops from 3 to 2 against a target of 3. At zero or below it keeps its
            // value.
            if (remaining > 0) Foundation::UserDefaults::standard()->set(false, "heartScoreReadyIsSetup");
            // The last two scores: changed when the earlier differs from the later.
            const bool changed =
                scores.size() >= 2 &&
                scores[scores.size() - 2].heartScore != scores.back().heartScore;
            withNotificationSettings([changed, remaining](const UNNotificationSettings& settings) {
                LocalNotificationService::shared()->scheduleHeartScorePushes(
                    settings, changed, static_cast<int>(remaining));
            });
        })
        .disposed(disposeBag);
}

void MainCoordinator::subscribeHeartAge() {
    const auto weak = weakSelf();
    // The ready screen, unless the HealthKit tutorial has been shown.
    viewModel->openHeartAgeReadyScreenSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self ||
                self->dependencies->sessionService->userDefaults->boolForKey(
                    "didHealthKitTutorialFlowAppeared"))
                return;
            self->coordinate(make<HeartAgeCalculatingTimerCoordinator>(
                                 self->tabBarViewController,
                                 self->dependencies->_router().dependencies()))
                .subscribe()
                .disposed(self->disposeBag);
        })
        .disposed(disposeBag);
    // After a saved measurement, with the HealthKit sync state (nothing until it says).
    const auto sync = dependencies->healthKitService->syncSubject.asObservable().startWith(
        HealthKitBeatsState::nothing);
    // withLatestFrom lets nothing through until its other source has a value, which is why the
    // sync state is seeded above. It also stands before the delay, so the state is the one at the
    // moment the result screen disappeared, not 1.2 seconds later.
    dependencies->_router()
        .observers.result.disappearedAfterSavedSubject.asObservable()
        .withLatestFrom(sync)
        .delay(1.2, Rx::MainScheduler::instance())
        .subscribe([weak](const HealthKitBeatsState& state) {
            if (const auto self = weak.lock())
                self->afterSavedMeasurement(state == HealthKitBeatsState::refresh);
        })
        .disposed(disposeBag);
}

// Chooses what follows a saved measurement from the stored count, the target n and the end date.
// With n = 3 and no end date yet, the first measurement opens nothing, the second opens the
// measurements-left screen unless a sync is refreshing or the popup was skipped, and the third
// stores the end date and starts the period.
void MainCoordinator::afterSavedMeasurement(bool isRefreshing) {
    const auto& service = dependencies->healthMonitorService;
    if (!service) return;
    // Every stored measurement counts, so a target above eight can be reached.
    const auto count =
        static_cast<std::int64_t>(service->storageService()->healthVariabilityCount());
    const auto& defaults = heartAgeDefaults(*dependencies);
    const auto n = dependencies->sessionService->heartAgeConfig->heartAgeMeasurementCount().value_or(3);
    if (count == n + 1 || isHeartAgeCompleted(*dependencies)) return;
    const auto minutes =
        dependencies->sessionService->heartAgeConfig->heartAgeCalculationTime().value_or(0);
    const auto container = dependencies->_router().dependencies();
    // Captures the local container by reference, so it may only be called before this method
    // returns.
    const auto showCountdown = [this, &container] {
        coordinate(make<HeartAgeCalculatingTimerCoordinator>(tabBarViewController, container))
            .subscribe()
            .disposed(disposeBag);
    };
    const auto end = defaults->optionalDate(endDateKey);
    if (!end) {
        // A first measurement opens no measurements-left screen; a target of one measurement
        // still starts the calculating period with it.
        if (count < n) {
            if (count <= 1 || isRefreshing ||
                dependencies->sessionService->userDefaults->boolForKey("skippedHeartScorePopup"))
                return;
            coordinate(make<HeartAgeLeftMeasurementsCoordinator>(tabBarViewController, container))
                .subscribe()
                .disposed(disposeBag);
            return;
        }
        const auto now = Foundation::Date::now();
        // The calendar adds the minutes; if it gives no date, the same span is added as seconds,
        // so 10 minutes become 600.
        const auto endDate = Foundation::Calendar::current()
                                 .date(Foundation::Calendar::Component::minute,
                                       static_cast<int>(minutes), now)
                                 .value_or(now.addingTimeInterval(60.0 * minutes));
        // The date must be stored before the timer is started, because
        // startHeartAgeTimerIfNeeded() returns early without one.
        defaults->set(endDate, endDateKey);
        startHeartAgeTimerIfNeeded();
        // A period under a minute gets no countdown. At 0 minutes the end date is the present
        // moment, so the timer's next ticks already find it past and go on to the ready screen.
        if (minutes >= 1) showCountdown();
        return;
    }
    // A period is already stored, perhaps from an earlier launch, so its timer is started again
    // even if the end has passed. The countdown shows only while time remains and the count is
    // exactly the target.
    startHeartAgeTimerIfNeeded();
    if (Foundation::Date::now() < *end && count == n) showCountdown();
}
