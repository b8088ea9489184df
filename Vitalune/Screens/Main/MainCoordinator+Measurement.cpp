// The main coordinator's measurement gate, startup measurement, camera-permission screens and
// consent prompt.

#include "Vitalune/Screens/Main/MainCoordinator.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router+Navigator.hpp"
#include "Vitalune/Screens/Main/MainViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureCoordinator.hpp"
#include "Vitalune/Screens/Placeholder/LaunchFlows.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/Timer.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/UIView.hpp"

#include <algorithm>

namespace {

// The engine's camera permission; not determined while the engine service is missing.
HMHealthMonitor::TrackerResponse cameraPermission(const Dependencies& dependencies) {
    const auto& service = dependencies.healthMonitorService;
    if (!service || !service->hmHealthMonitor())
        return HMHealthMonitor::TrackerResponse::permissionNotDetermined;
    return service->hmHealthMonitor()->cameraPermission();
}

// Only an explicit refusal counts. An undetermined permission, which also stands for a missing
// engine, lets the measurement open.
bool isDenied(const Dependencies& dependencies) {
    return cameraPermission(dependencies) == HMHealthMonitor::TrackerResponse::permissionDenied;
}

// Whether a measurement of the newest measurement's calendar day came from HealthKit.
bool lastMeasuredDayHasImport(const std::vector<HealthVariability>& items) {
    // An empty list has no newest element, and max_element would return end(), which must not be
    // dereferenced below.
    if (items.empty()) return false;
    const auto newest = std::max_element(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return a.date < b.date;
    });
    const auto calendar = Foundation::Calendar::current();
    // The list need not be sorted. With a HealthKit item on Tuesday morning and a camera one on
    // Tuesday evening the answer is true; if the HealthKit item is from Monday and Tuesday has
    // only the camera one, it is false.
    return std::any_of(items.begin(), items.end(), [&](const HealthVariability& item) {
        return calendar.isDate(item.date, newest->date) &&
               item.source.monitor == HMHealthVariability::Source::Monitor::healthKit;
    });
}

} // namespace

// Callers should subscribe to the result on either path. When the camera is refused it is the
// permission screen's own observable; otherwise the measurement has already been shown and started
// by the time this returns, and the result completes at once without an event.
Rx::Observable<BaseCoordinator::Event> MainCoordinator::openMeasurement(bool isAutorun) {
    calls_.push_back(isAutorun ? "measurement autorun" : "measurement");
    if (isDenied(*dependencies))
        return dependencies->_router().navigator.openCameraPermission(shared_from_this(),
                                                                      tabBarViewController);
    const auto measure = make<MeasureCoordinator>(dependencies->_router().navigator.dependencies(),
                                                  isAutorun, isAfterOnboarding, shared_from_this());
    // The screen is shown before the flow is started, and the observable that start() returns is
    // dropped, so callers learn nothing here about how the measurement ends.
    measure->show(ModalTransition::fullScreen());
    (void)measure->start();
    return Rx::Observable<Event>::empty();
}

// Opens a measurement by itself at startup, depending on the remote setting: none blocks it, notAw
// blocks it when the newest measured day has a HealthKit item, and other values let it through.
// With notAw but no monitor service there is nothing to check, so it opens too.
void MainCoordinator::decideStartupMeasurement() {
    // Tested here although openMeasurement() tests it as well: that method would answer a refusal
    // with the permission screen, while startup should then show nothing.
    if (isDenied(*dependencies)) return;
    const auto state = settings()._startupMeasurementState;
    if (state == StartupMeasurementType::none) return;
    if (state == StartupMeasurementType::notAw && dependencies->healthMonitorService) {
        if (lastMeasuredDayHasImport(
                dependencies->healthMonitorService->storageService()->healthVariabilityItems()))
            return;
    }
    openMeasurement(true).subscribe().disposed(disposeBag);
}

void MainCoordinator::subscribeMeasurementEntries() {
    const auto weak = weakSelf();
    auto& router = dependencies->_router();
    const auto main = Rx::MainScheduler::instance();
    // The dashboard's take-measurement action.
    router.observers.dashboard.takeMeasurementSubject.asObservable()
        .observeOn(main)
        .subscribe([weak](const Event&) {
            const auto self = weak.lock();
            if (!self) return;
            // Tracked before the permission is looked at, so the event is also sent when
            // openMeasurement() ends up at the permission screen.
            AnalyticsService::shared()->track(AnalyticsEvent::measure(
                AnalyticsMeasureEvent::shown(AnalyticsMeasureEvent::MeasureSpot::inSession)));
            self->openMeasurement(false).subscribe().disposed(self->disposeBag);
        })
        .disposed(disposeBag);
    // The camera refused inside the measurement.
    router.observers.measure.cameraPermissionDeniedSubject.asObservable()
        .delay(1, main)
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->showCameraPermission();
        })
        .disposed(disposeBag);
}

// Shared by the refusal inside a measurement and the closing of the consent screen; both reach it
// on the main scheduler.
void MainCoordinator::showCameraPermission() {
    dependencies->_router()
        .navigator.openCameraPermission(shared_from_this(), tabBarViewController)
        .subscribe()
        .disposed(disposeBag);
}

// One closing event feeds two chains with opposite filters, so for a given permission only one of
// them acts. Both give the tab bar its touches back: the first a second later, the second at once,
// before it opens the permission screen. If the coordinator is gone, neither filter lets the event
// through.
void MainCoordinator::subscribeConsentClosed() {
    const auto weak = weakSelf();
    const auto main = Rx::MainScheduler::instance();
    const auto closed = dependencies->_router().observers.consent.disappearedSubject.asObservable();
    closed.filter([weak](const Event&) {
              const auto self = weak.lock();
              return self && !isDenied(*self->dependencies);
          })
        .delay(1, main)
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock())
                self->tabBarViewController->view()->setUserInteractionEnabled(true);
        })
        .disposed(disposeBag);
    closed.filter([weak](const Event&) {
              const auto self = weak.lock();
              return self && isDenied(*self->dependencies);
          })
        .doOnNext([weak](const Event&) {
            if (const auto self = weak.lock())
                self->tabBarViewController->view()->setUserInteractionEnabled(true);
        })
        .observeOn(main)
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->showCameraPermission();
        })
        .disposed(disposeBag);
}

// Polls only while a consent screen is due: the first consent was not accepted, or a new one
// should be shown.
void MainCoordinator::startConsentTimerIfNeeded() {
    const auto& consent = *dependencies->sessionService->consentConfig;
    if (consent.userDefaults->boolForKey("acceptedConsent") && !consent.shouldShowNewConsent())
        return;
    // Stops an earlier poll first, since two running timers could each open a prompt.
    if (consentTimer_) consentTimer_->invalidate();
    const auto weak = weakSelf();
    consentTimer_ = Foundation::Timer::scheduledTimer(0.5, true, [weak](Foundation::Timer&) {
        if (const auto self = weak.lock()) self->consentTick();
    });
}

void MainCoordinator::consentTick() {
    // Something is already presented over the tab bar, so the timer is left running and the next
    // tick tries again.
    if (tabBarViewController->presentedViewController()) return;
    const auto& consent = *dependencies->sessionService->consentConfig;
    const auto container = dependencies->_router().navigator.dependencies();
    // The conditions are read again because they may have changed since the timer was started. The
    // first consent comes before the new one; if neither is due any more, the pointer stays null
    // and the timer just ends.
    std::shared_ptr<BaseCoordinator> screen;
    if (!consent.userDefaults->boolForKey("acceptedConsent"))
        screen = make<ConsentCoordinator>(tabBarViewController, container,
                                          ModalTransition::fullScreen());
    else if (consent.shouldShowNewConsent())
        screen = make<NewConsentCoordinator>(tabBarViewController, container,
                                             ModalTransition::fullScreen());
    if (screen) coordinate(screen).subscribe().disposed(disposeBag);
    // Reached once nothing is in the way, whether or not a screen was opened, so one start of the
    // timer opens at most one prompt.
    if (consentTimer_) consentTimer_->invalidate();
    consentTimer_.reset();
}
