// The dashboard's heart-age flows: the panel tap opens the screen of the heart age's stage, a
// saved result (or a health-store import) completes the heart age when enough measurements are
// stored and no calculating period runs, and the tutorial follows an import's completion once.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/MainScheduler.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router+Navigator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/HeartAgeCalculatingTimerCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeLeftMeasurements/HeartAgeLeftMeasurementsCoordinator.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

namespace {

// The strings are the names under which the flags are stored. A renamed key reads as false until
// it is set again, so a completed heart age would count as open and a tutorial already shown could
// come back.
constexpr const char* completedKey = "didHeartAgeScreenCompleted";
constexpr const char* tutorialDueKey = "shouldShowHeartAgeTutorialScreenAfterHK";
constexpr const char* tutorialShownKey = "shownOnceHeartAgeTutorialScreenAfterHK";
constexpr const char* healthKitTutorialAppearedKey = "didHealthKitTutorialFlowAppeared";
constexpr const char* healthKitTutorialShowingKey = "healthKitTutorialShowing";

// Needs a container whose session service and defaults both exist, as neither pointer is checked
// here.
Foundation::UserDefaults& sessionDefaults(const Dependencies& container) {
    return *container.sessionService->userDefaults;
}

} // namespace

void DashboardCoordinator::coordinateChild(const std::shared_ptr<BaseCoordinator>& child) {
    // The bag ties the child's flow to this coordinator: when the coordinator goes, the
    // subscription is disposed with it. Events the child emits are not used.
    coordinate(child).subscribe().disposed(disposeBag);
}

void DashboardCoordinator::bindHeartAgeRoutes() {
    // The closures below sit in this coordinator's own dispose bag, so a strong capture would form
    // a cycle and the coordinator would never be freed.
    const auto weak = weakSelf<DashboardCoordinator>();
    auto& router = dependencies->_router();
    const auto main = Rx::MainScheduler::instance();
    // The heart-age panel.
    runOnEach(viewModel->heartAgeTappedSubject, &DashboardCoordinator::openHeartAgeFlow);
    // The panel's countdown ended while the dashboard is on top.
    viewModel->openHeartAgeCalculatedScreen.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock())
                self->coordinateChild(make<HeartAgeCalculatingTimerCoordinator>(
                    self->viewController, self->dependencies));
        })
        .disposed(disposeBag);
    // The tutorial, held back while the HealthKit tutorial shows.
    const auto pendingHeartAgeTutorial = Foundation::makeShared<bool>(false);
    // Both tutorial subscriptions are delivered on the main scheduler, so the flag they share
    // needs no lock.
    router.observers.heartAgeAds.completedSubject.asObservable()
        .observeOn(main)
        .subscribe([weak, pendingHeartAgeTutorial](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // The request is remembered as a flag, not counted: two completions while the
            // HealthKit tutorial shows open one heart-age tutorial when it closes.
            if (sessionDefaults(*self->dependencies).boolForKey(healthKitTutorialShowingKey)) {
                *pendingHeartAgeTutorial = true;
                return;
            }
            self->openHeartAgeTutorial();
        })
        .disposed(disposeBag);
    router.observers.healthKit.closeTutorialSubject.asObservable()
        .observeOn(main)
        .subscribe([weak, pendingHeartAgeTutorial](const std::monostate&) {
            const auto self = weak.lock();
            // The flag is cleared before the tutorial opens, so a later close of the HealthKit
            // tutorial does not open it again.
            if (!self || !*pendingHeartAgeTutorial) return;
            *pendingHeartAgeTutorial = false;
            self->openHeartAgeTutorial();
        })
        .disposed(disposeBag);
    // Any return to the dashboard, once the tutorial is due after an import.
    const auto container = std::weak_ptr(dependencies);
    // Reads as false once the container has gone. The weak pointer keeps these filters from owning
    // the container through which the router calling them is reached.
    const auto flag = [container](const char* key) {
        const auto strong = container.lock();
        return strong && sessionDefaults(*strong).boolForKey(key);
    };
    // The first filter is checked at the moment of the return, the second one a second later, so a
    // completion stored within that second still counts. Returns that fail a filter do not use up
    // take(1), which ends the subscription at the first one that passes both.
    Rx::Observable<Event>::merge({router.observers.measure.disappearedSubject.asObservable(),
                                  router.observers.result.disappearedSubject.asObservable(),
                                  router.observers.tabBar.backToDashboardSubject.asObservable(),
                                  viewModel->detailViewCloseSubject.asObservable()})
        .filter([flag](const Event&) { return flag(healthKitTutorialAppearedKey); })
        .delay(1, main)
        .filter([flag](const Event&) {
            return flag(completedKey) && flag(tutorialDueKey) && !flag(tutorialShownKey);
        })
        .take(1)
        .subscribe([weak](const Event&) {
            const auto self = weak.lock();
            if (!self) return;
            self->viewModel->forceCloseDetailScreenSubject.onNext({});
            // Sent through the router's subject instead of opening the tutorial directly, so the
            // subscription above can still hold it back while the HealthKit tutorial shows. The
            // detail screen is asked to close first, as the tutorial opens over the dashboard.
            self->dependencies->_router().observers.heartAgeAds.completedSubject.onNext({});
            // take(1) covers just this coordinator's lifetime; the stored flag also stops a
            // coordinator built later.
            sessionDefaults(*self->dependencies).set(true, tutorialShownKey);
        })
        .disposed(disposeBag);
    // A saved result's screen closed.
    router.observers.result.disappearedAfterSavedSubject.asObservable()
        .delay(1, main)
        .subscribe([weak](const HealthVariability&) {
            // Passing false completes the heart age without making the import's tutorial due.
            if (const auto self = weak.lock()) self->markHeartAgeCompletedIfReady(false);
        })
        .disposed(disposeBag);
}

void DashboardCoordinator::openHeartAgeFlow() {
    auto& config = *dependencies->sessionService->heartAgeConfig;
    if (sessionDefaults(*dependencies).boolForKey(completedKey)) return;
    // Every stored measurement counts, so a required count above seven can be reached.
    const auto count = static_cast<std::int64_t>(viewModel->storedMeasurementCount());
    const auto required = config.heartAgeMeasurementCount().value_or(
        DashboardViewModel::defaultHeartAgeMeasurementCount);
    const auto minutes = config.heartAgeCalculationTime().value_or(0);
    // A stored end date decides the tap alone, whatever the measurement count: a past one opens
    // the timer flow, one still ahead opens nothing. It also keeps a second tap from starting the
    // period anew.
    if (const auto end = config.heartAgeCalculatingEndDate()) {
        if (*end < Foundation::Date::now())
            coordinateChild(make<HeartAgeCalculatingTimerCoordinator>(viewController, dependencies));
        return;
    }
    // With 10 required, 9 stored measurements lead to the left-measurements screen, and the tenth
    // lets the tap start the calculating period.
    if (count < required) {
        if (HeartAgeLeftMeasurementsCoordinator::canOpen(dependencies))
            coordinateChild(make<HeartAgeLeftMeasurementsCoordinator>(viewController, dependencies));
        return;
    }
    // With 30 minutes configured, a tap at 10:00 stores 10:30. Without a configured time the end
    // is the current moment, so the next tap finds it past. The timer flow opens even if the
    // calendar yields no date.
    if (const auto end = Foundation::Calendar::current().date(
            Foundation::Calendar::Component::minute, static_cast<int>(minutes),
            Foundation::Date::now()))
        config.setHeartAgeCalculatingEndDate(*end);
    coordinateChild(make<HeartAgeCalculatingTimerCoordinator>(viewController, dependencies));
}

void DashboardCoordinator::markHeartAgeCompletedIfReady(bool afterHealthKit) {
    auto& defaults = sessionDefaults(*dependencies);
    if (defaults.boolForKey(completedKey)) return;
    const auto& config = *dependencies->sessionService->heartAgeConfig;
    const auto minutes = config.heartAgeCalculationTime();
    // Any stored end date blocks completion here while a non-zero time is configured, even one
    // that has passed. With a time of 0 or none, the end date is ignored and the count alone
    // decides.
    if (minutes && *minutes != 0 && config.heartAgeCalculatingEndDate()) return;
    const auto required = config.heartAgeMeasurementCount().value_or(
        DashboardViewModel::defaultHeartAgeMeasurementCount);
    if (static_cast<std::int64_t>(viewModel->storedMeasurementCount()) < required) return;
    defaults.set(true, completedKey);
    // Reached just on the call that completes the heart age, because a completed one returns at
    // the top. An import after that no longer makes the tutorial due.
    if (afterHealthKit) defaults.set(true, tutorialDueKey);
}

void DashboardCoordinator::openHeartAgeTutorial() {
    dependencies->_router()
        .navigator.openHeartAgeTutorial(shared_from_this(), viewController)
        .subscribe()
        .disposed(disposeBag);
}
