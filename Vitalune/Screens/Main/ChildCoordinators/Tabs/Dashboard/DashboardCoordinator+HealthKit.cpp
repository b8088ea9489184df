// The dashboard's heartbeat import from the health store and its connect prompts.
//
// The import flag `isFetchingNextPageHeartbeats` is set on the main thread and cleared on the
// health store service's background scheduler, where the answer is handled; it is atomic, and a
// later import tests and sets it in one step. A failing import stream is taken as an empty answer,
// so the flag is cleared and the next sync runs. The flag that arms the imports can be set twice
// (the first measurement close and the first background); only its flip starts an import, so a
// measurement screen closed by going to the background does not start two first imports.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/TwoScreen/HealthKitTwoScreenCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthKitDevice/Dashboard+HealthKitDevice.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+UnblockContent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UINavigationController.hpp"

#include <string>
#include <unordered_set>
#include <vector>

namespace {

using Event = BaseCoordinator::Event;
using Void = DashboardViewModel::Void;
using HealthSpot = AnalyticsHealthKitEvent::HealthSpot;

void trackHealthKit(const AnalyticsHealthKitEvent& event) {
    AnalyticsService::shared()->track(AnalyticsEvent::healthKit(event));
}

double absoluteNow() { return Foundation::Date::now().timeIntervalSinceReferenceDate; }

Rx::Observable<Event> healthKitApplicationEvents(const char* name) {
    return Rx::notification(Foundation::NotificationCenter::defaultCenter(), name)
        .map([](const Foundation::Notification&) { return Event{}; });
}

// Hands each answer of an import started at `startTime` to the coordinator; a failing import
// counts as an empty answer.
template <class Answer>
Rx::Disposable handOver(const Rx::Observable<Answer>& import,
                        const std::weak_ptr<DashboardCoordinator>& weak, double startTime) {
    return import.subscribe(
        [weak, startTime](const Answer& records) {
            if (const auto self = weak.lock()) self->handleImportedMeasurements(records, startTime);
        },
        [weak, startTime](std::exception_ptr) {
            if (const auto self = weak.lock()) self->handleImportedMeasurements({}, startTime);
        });
}

} // namespace

void DashboardCoordinator::bindHealthKitRoutes() {
    const auto healthKit = dependencies->healthKitService;
    const std::weak_ptr<HealthMonitor::Service> engine = dependencies->healthMonitorService;
    heartbeatImports.first = [healthKit, engine] {
        return healthKit->importBeats(HealthKitService::analyzer(engine),
                                      HealthKitService::HeartbeatPeriodRequest::last3Days(),
                                      heartbeatPageSize);
    };
    heartbeatImports.sync = [healthKit, engine] {
        return healthKit->syncBeatsIfNeeded(HealthKitService::analyzer(engine), heartbeatPageSize);
    };
    // An import that stored records may complete the heart age and make its tutorial due.
    heartbeatImports.afterImport = [weak = weakSelf<DashboardCoordinator>()] {
        if (const auto self = weak.lock()) self->markHeartAgeCompletedIfReady(true);
    };
    bindConnectPrompts();
    bindHeartbeatImportTriggers();
}

void DashboardCoordinator::bindHeartbeatImportTriggers() {
    auto& observers = dependencies->_router().observers;
    const auto weak = weakSelf<DashboardCoordinator>();
    const auto main = Rx::MainScheduler::instance();
    const auto sync = [weak](bool showRefresh) {
        if (const auto self = weak.lock()) self->syncHeartbeats(showRefresh);
    };
    const auto importFirst = [weak](const Event&) {
        if (const auto self = weak.lock()) self->importFirstHeartbeats();
    };
    observers.measure.disappearedSubject.asObservable()
        .take(1)
        .map([](const Event&) { return true; })
        .bind(measureDisappearedOnceSubject.asObserver())
        .disposed(disposeBag);
    auto firstAppearance = Rx::Observable<Event>::empty();
    if (dependencies->isNewOnboardingFlow())
        firstAppearance = viewController->didAppear().observeOn(main).take(1);
    Rx::Observable<Event>::merge({firstAppearance, observers.result.appearedSubject.asObservable(),
                                  observers.healthKit.forceFetchHeartBeatsSubject.asObservable(),
                                  observers.highRiskTest.disappearedSubject.asObservable()})
        .subscribe(importFirst)
        .disposed(disposeBag);
    const auto onceFlag = measureDisappearedOnceSubject;
    Rx::Observable<bool>::merge(
        {measureDisappearedOnceSubject.asObservable().distinctUntilChanged().filter([](const bool& value) {
             return value;
         }),
         healthKitApplicationEvents(UIApplicationLifecycle::didBecomeActiveNotification).map([](const Event&) {
             return false;
         })})
        .filter([onceFlag](const bool&) { return onceFlag.value(); })
        .doOnNext([weak](const bool&) {
            if (const auto self = weak.lock()) self->dependencies->healthKitService->currentPermission();
        })
        .delay(0.5, main)
        .subscribe(sync)
        .disposed(disposeBag);
    healthKitApplicationEvents(UIApplicationLifecycle::didEnterBackgroundNotification)
        .filter([onceFlag](const Event&) { return !onceFlag.value(); })
        .take(1)
        .subscribe([onceFlag](const Event&) { onceFlag.onNext(true); })
        .disposed(disposeBag);
    viewModel->refreshHealthKitSubject.asObservable()
        .subscribe([sync](const Void&) { sync(true); })
        .disposed(disposeBag);
    healthKitApplicationEvents(UIApplicationLifecycle::didEnterBackgroundNotification)
        .subscribe([weak](const Event&) {
            const auto self = weak.lock();
            if (self && self->viewController->isViewLoaded())
                self->viewController->rootView()->hideHealthKitMeasurementBanner();
        })
        .disposed(disposeBag);
}

void DashboardCoordinator::importFirstHeartbeats() {
    const auto& defaults = *dependencies->healthKitService->userDefaults;
    if (defaults.optionalDate(HealthKitService::requestedSyncDateKey)) return;
    isFetchingNextPageHeartbeats = true;
    viewModel->startRefreshingHealthKitSubject.onNext({});
    const double startTime = absoluteNow();
    handOver(heartbeatImports.first(), weakSelf<DashboardCoordinator>(), startTime)
        .disposed(disposeBag);
}

void DashboardCoordinator::syncHeartbeats(bool showRefresh) {
    const auto& defaults = *dependencies->healthKitService->userDefaults;
    if (!defaults.optionalDate(HealthKitService::requestedSyncDateKey)) {
        if (defaults.optionalBool(HealthKitService::acceptedPermissionKey) == true)
            importFirstHeartbeats();
        else
            viewModel->endRefreshingHealthKitSubject.onNext({});
        return;
    }
    if (isFetchingNextPageHeartbeats.exchange(true)) return;
    if (showRefresh) viewModel->startRefreshingHealthKitSubject.onNext({});
    const double startTime = absoluteNow();
    handOver(heartbeatImports.sync(), weakSelf<DashboardCoordinator>(), startTime)
        .disposed(disposeBag);
}

void DashboardCoordinator::handleImportedMeasurements(const ImportedMeasurements& measurements,
                                                      double startTime) {
    isFetchingNextPageHeartbeats = false;
    viewModel->endRefreshingHealthKitSubject.onNext({});
    if (!measurements || measurements->empty()) return;
    // Only records the history does not hold yet are added, counted and reported.
    const auto storage = dependencies->healthMonitorService->storageService();
    std::unordered_set<std::string> storedIds;
    for (const auto& item : storage->healthVariabilityItems()) storedIds.insert(item.id);
    std::vector<HealthVariability> records;
    for (const auto& record : *measurements)
        if (storedIds.insert(record.id).second) records.push_back(record);
    const auto& healthKit = dependencies->healthKitService;
    if (records.empty()) {
        if (healthKit) healthKit->confirmImportStored();
        return;
    }
    const double endTime = absoluteNow();
    // Not stored, they are neither counted nor reported, and the next import reads them again.
    if (!storage->save(records)) return;
    if (healthKit) healthKit->confirmImportStored();
    viewModel->healthKitSyncWithCount.onNext(static_cast<std::int64_t>(records.size()));
    for (const auto& record : records)
        AnalyticsService::shared()->track(
            AnalyticsEvent::newResult(AnalyticsNewResultEvent::saved(record.date, "healthKit")));
    trackHealthKit(AnalyticsHealthKitEvent::measurementsSynced(static_cast<std::int64_t>(records.size()),
                                                      endTime - startTime));
    Foundation::DispatchQueue::main().asyncAfter(1.0, [weak = weakSelf<DashboardCoordinator>()] {
        const auto self = weak.lock();
        if (self && self->heartbeatImports.afterImport) self->heartbeatImports.afterImport();
    });
}

// ---- Connect prompts ---------------------------------------------------------------------------

void DashboardCoordinator::bindConnectPrompts() {
    auto& observers = dependencies->_router().observers;
    const auto weak = weakSelf<DashboardCoordinator>();
    const auto main = Rx::MainScheduler::instance();
    route(observers.fakedoor.disappearedSubject.asObservable(),
          [](DashboardCoordinator& self, const Event&) {
              const auto host = self.presentConnectHost(true);
              trackHealthKit(AnalyticsHealthKitEvent::shown(HealthSpot::inSession));
              return self.openHealthKitConnect(host, HealthKitTwoScreenContent::withConnectedStatus,
                                               HealthKitType::connectWatches, true);
          });
    route(viewModel->healthKitDeviceTappedSubject.asObservable().observeOn(main),
          [](DashboardCoordinator& self, const Void&) {
              trackHealthKit(AnalyticsHealthKitEvent::dashboardConnectDeviceTapped());
              trackHealthKit(AnalyticsHealthKitEvent::shown(HealthSpot::inSession));
              const auto host = self.presentConnectHost(false);
              return self.openHealthKitConnect(host, HealthKitTwoScreenContent::withConnectedStatus,
                                               HealthKitType::connectWatches, true);
          });
    route(viewModel->healthKitConnectFromMeasuringDeviceScreenTappedSubject.asObservable().observeOn(
              main),
          [](DashboardCoordinator& self, const std::shared_ptr<UINavigationController>& navigation) {
              trackHealthKit(AnalyticsHealthKitEvent::dashboardConnectDeviceTapped());
              trackHealthKit(AnalyticsHealthKitEvent::shown(HealthSpot::inSession));
              return self.openHealthKitConnect(navigation,
                                               HealthKitTwoScreenContent::withConnectedStatus,
                                               HealthKitType::connectAppleHealth, true);
          });
    const auto onboarding = dependencies->sessionService->onboardingConfig;
    route(observers.measure.disappearedSubject.asObservable()
              .filter([weak, onboarding](const Event&) {
                  const auto self = weak.lock();
                  return self && self->isHealthKitDeviceCardVisible() && onboarding->onboardingShown;
              })
              .take(1)
              .withLatestFrom(dependencies->healthKitService->permissionSubject.asObservable())
              .filter([](const HealthKitPermission& permission) {
                  return permission == HealthKitPermission::notDetermined;
              })
              .observeOn(main),
          [](DashboardCoordinator& self, const HealthKitPermission&) {
              const auto host = self.presentConnectHost(true);
              trackHealthKit(AnalyticsHealthKitEvent::shown(HealthSpot::afterOnboarding));
              return self.openHealthKitConnect(host, HealthKitTwoScreenContent::noConnectedStatus,
                                               HealthKitType::connectAppleHealth, false);
          });
}

std::shared_ptr<UINavigationController> DashboardCoordinator::presentConnectHost(bool animated) {
    const auto navigation = HealthKitTwoScreenCoordinator::makeContainer();
    viewController->present(navigation, animated);
    return navigation;
}

Rx::Observable<BaseCoordinator::Event> DashboardCoordinator::openHealthKitConnect(
    const std::shared_ptr<UINavigationController>& navigation, HealthKitTwoScreenContent content,
    HealthKitType type, bool isLaterButtonHidden) {
    return coordinate(make<HealthKitTwoScreenCoordinator>(navigation, dependencies, content, type,
                                                          isLaterButtonHidden));
}

bool DashboardCoordinator::isHealthKitDeviceCardVisible() {
    const auto root = viewController->rootView();
    const auto designs = root->designs(); // older first
    const auto& design = root->dashboardNewActivityMeasurementStyle ? designs.back() : designs.front();
    return !design->healthKitDeviceView->isHidden();
}
