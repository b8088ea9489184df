/*
 * Builds the dashboard's screen and view model and connects their subjects to the flows they open.
 * An event from the view model or the router passes through route, which asks a closure for the
 * child flow's observable and subscribes to it, or through runOnEach, which just calls a method.
 * Some events go the other way: a measurement request is handed on to the router, and a shown
 * result or a saved blood pressure is reported back to the view model. Closures hold the
 * coordinator or the view model weakly, and the subscriptions end with the coordinator's dispose
 * bag.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"

#include "Vitalune/Services/Dependencies/AppSettings.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router+Navigator.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/ExplainerVideo/ExplainerVideo.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/OneScreen/HealthKitOneScreenCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestRoute.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/SettingsCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Survey/SurveyCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/FakedoorStartCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareCoordinator.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"
#include "Vitalune/Services/User/UserService.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UINavigationController.hpp"


namespace {

using Event = BaseCoordinator::Event;
using Void = DashboardViewModel::Void;

// Falls back to the built-in defaults both when there is no remote config service and when the
// service has no settings yet. It is a free function because it runs in the constructor's
// initialiser list, before the view model exists.
MediaSourceSettings mediaSourceSettings(const Dependencies& services) {
    const auto settings =
        services.remoteConfigService ? services.remoteConfigService->settings() : nullptr;
    return settings ? settings->mediaSource() : MediaSourceSettings::builtInDefaults();
}

void track(const AnalyticsEvent& event) { AnalyticsService::shared()->track(event); }

} // namespace

// The parameter hides the base class's member of the same name and is read again by the view
// model's initialiser and by the body. It is therefore passed to the base as a copy; moving it
// there would leave those later reads with a null pointer.
DashboardCoordinator::DashboardCoordinator(
    const std::shared_ptr<UINavigationController>& navigationController,
    std::shared_ptr<Dependencies> dependencies)
    : NavigationCoordinator(navigationController, dependencies,
                            NavigationProperties{.animated = false,
                                                 .hidesBottomBarWhenPushed = false}),
      viewController(make<DashboardViewController>()),
      viewModel(DashboardViewModel::make(
          dependencies->userService, dependencies->healthKitService,
          dependencies->sessionService, dependencies->healthMonitorService,
          dependencies->instaContentService, mediaSourceSettings(*dependencies),
          dependencies->remoteConfigService)) {
    viewModel->journalHost = dependencies->appSettings().journalHost;
}

// The view model is set before bindViewModel, which takes no argument and relies on it. The link
// back to the coordinator is made here because shared_from_this() needs a shared pointer that
// already owns the object, which is not yet so in the constructor.
std::shared_ptr<UIViewController> DashboardCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    viewController->bindViewModel();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

std::shared_ptr<DashboardViewController> DashboardCoordinator::dashboardViewController() {
    // Gives null when the controller is missing or of another type.
    return std::dynamic_pointer_cast<DashboardViewController>(controller());
}

// Must run once per coordinator. A second run would add each subscription again, and one tap on
// the settings button would then open two settings flows.
void DashboardCoordinator::setupBindings() {
    bindSingleStepRoutes();
    bindChallengeRoutes();
    bindHeartAgeRoutes();
    bindHealthKitRoutes();
    bindActivityRoutes();
}

// For handlers that return nothing and start their flows themselves; route serves those that
// return an observable. The locked pointer keeps the coordinator alive until the handler has
// returned.
void DashboardCoordinator::runOnEach(Rx::PublishSubject<std::monostate>& subject,
                                     void (DashboardCoordinator::*handler)()) {
    subject.asObservable()
        .subscribe([weak = weakSelf<DashboardCoordinator>(), handler](const std::monostate&) {
            if (const auto self = weak.lock()) ((*self).*handler)();
        })
        .disposed(disposeBag);
}

void DashboardCoordinator::bindSingleStepRoutes() {
    auto& observers = dependencies->_router().observers;
    const auto& vm = *viewModel;
    const auto main = Rx::MainScheduler::instance();
    // The filter comes before skip, so only selections of the feed tab are counted. For the
    // sequence feed, another tab, feed, the first feed is dropped and the view model is told once,
    // at the second.
    observers.tabBar.tabSelectedSubject.asObservable()
        .filter([](const MainTabBarType& tab) { return tab == MainTabBarType::feed; })
        .skip(1)
        .subscribe([weak = std::weak_ptr<DashboardViewModel>(viewModel)](const MainTabBarType&) {
            if (const auto model = weak.lock()) model->tabActiveSubject.onNext({});
        })
        .disposed(disposeBag);
    // The video has no child flow to wait for, but route needs an observable, so an empty one is
    // returned.
    route(vm.openVideoSubject.asObservable(), [](DashboardCoordinator& self, const Void&) {
        self.playExplainerVideo();
        return Rx::Observable<Event>::empty();
    });
    route(vm.settingsButtonTappedSubject.asObservable(), [](DashboardCoordinator& self, const Void&) {
        return self.coordinate(make<SettingsCoordinator>(self.viewController, self.dependencies));
    });
    route(vm.openServeyScreen.asObservable(), [](DashboardCoordinator& self, const Void&) {
        return self.coordinate(make<SurveyCoordinator>(self.viewController, self.dependencies));
    });
    route(vm.openFakedoorScreen.asObservable(), [](DashboardCoordinator& self, const Void&) {
        // This flow presents itself through show() and is not passed to coordinate(), so route
        // receives an empty observable.
        make<FakedoorStartCoordinator>(self.dependencies, self.shared_from_this())
            ->show(ModalTransition::slide());
        return Rx::Observable<Event>::empty();
    });
    // No measurement screen is opened here. The request goes to the router's subject, the same one
    // openReadiness uses when there is no readiness to show.
    vm.takeMeasurementSubject.asObservable()
        .map([](const Void&) { return Event{}; })
        .bind(observers.dashboard.takeMeasurementSubject.asObserver())
        .disposed(disposeBag);
    route(vm.openReadinessSubject.asObservable(),
          [](DashboardCoordinator& self, const bool& isEmpty) { return self.openReadiness(isEmpty); });
    // Builds the handler for both result routes, which differ just in the spot they pass on. The
    // spot is captured by value, since the inner closure runs long after this call has returned.
    const auto openResult = [](HRVResultSpot spot) {
        return [spot](DashboardCoordinator& self, const HealthVariability& item) {
            return self.dependencies->_router().navigator.openResult(
                item, spot, self.shared_from_this(), self.viewController);
        };
    };
    route(vm.openLastMeasurementSubject.asObservable(), openResult(HRVResultSpot::dashboard));
    route(vm.openViewAllMeasurementSubject.asObservable(), openResult(HRVResultSpot::statistics));
    // Shared by two routes: the share action on a measurement opens the same report as the
    // report's own subject.
    const auto openReport = [](DashboardCoordinator& self, const Void&) {
        return self.dependencies->_router().navigator.openHeartHealthReport(self.shared_from_this(),
                                                                            self.viewController);
    };
    route(vm.shareMeasurementSubject.asObservable(), openReport);
    route(vm.openShareSubject.asObservable(),
          [](DashboardCoordinator& self, const DashboardViewModel::ShareRequest& request) {
              return self.coordinate(make<ShareCoordinator>(
                  self.viewController, self.dependencies, ModalTransition::none(),
                  request.isFromResultCard, request.healthVariability));
          });
    route(vm.comparisonOpenSubject.asObservable(), [](DashboardCoordinator& self, const Void&) {
        // The comparison flow is built on the navigation controller, not on the screen. While the
        // screen is in none, the tap does nothing.
        const auto navigation = self.viewController->navigationController();
        if (!navigation) return Rx::Observable<Event>::empty();
        return self.coordinate(make<ComparisonCoordinator>(navigation, self.dependencies));
    });
    route(vm.openHeartScoreHelpScreen.asObservable(), [](DashboardCoordinator& self, const Void&) {
        return self.dependencies->_router().navigator.openHeartScoreHelp(self.shared_from_this(),
                                                                         self.viewController);
    });
    route(vm.heartRiskTappedSubject.asObservable(),
          [](DashboardCoordinator& self, const Void&) { return self.openHeartRisk(); });
    route(vm.openHeartHealthReportSubject.asObservable(), openReport);
    route(vm.addBloodPressureSubject.asObservable().observeOn(main),
          [](DashboardCoordinator& self, const AddBloodPressureSpot& spot) {
              // The time is taken at the tap and handed to the new flow. The tap is tracked before
              // canOpen is asked, so taps that open nothing are reported too.
              const auto now = Foundation::Date::now();
              track(AnalyticsEvent::dashboard(AnalyticsDashboardEvent::addBloodPressureTapped()));
              if (!AddBloodPressureCoordinator::canOpen(self.dependencies))
                  return Rx::Observable<Event>::empty();
              return self.coordinate(make<AddBloodPressureCoordinator>(
                  self.viewController, self.dependencies, now, spot));
          });
    // A result screen that merely appears counts here like a saved blood pressure: either one
    // sends the view model the same signal.
    Rx::Observable<Event>::merge({observers.result.appearedSubject.asObservable(),
                                  observers.addBloodPressure.savedSubject.asObservable()})
        .subscribe([weak = std::weak_ptr<DashboardViewModel>(viewModel)](const Event&) {
            if (const auto model = weak.lock()) model->savedResultSubjectSubject.onNext({});
        })
        .disposed(disposeBag);
    // Only with the dashboard's tab latest: a profile finished from another tab's test route
    // opens that tab's test, not a second one here.
    route(observers.heartRisk.profileScreenDisappearedSubject.asObservable()
              .withLatestFrom(observers.tabBar.tabSelectedSubject.asObservable())
              .filter([](const MainTabBarType& tab) { return tab == MainTabBarType::feed; })
              .map([](const MainTabBarType&) { return Event{}; })
              .delay(0.85, main),
          [](DashboardCoordinator& self, const Event&) {
              // The tab is read when the profile screen goes, before the 0.85 s delay, so a change
              // of tab during the delay does not stop the test from opening. Until the tab subject
              // has emitted once, withLatestFrom has nothing to pair and no test opens.
              return self.coordinate(make<HeartRiskTestCoordinator>(
                  self.viewController, self.dependencies, std::nullopt));
          });
    route(vm.fakeMeasurementButtonTapped.asObservable(), [](DashboardCoordinator& self, const Void&) {
        // The measure flow is shown first and then started, without coordinate(). Route subscribes
        // to the observable start() returns, which keeps that subscription in this coordinator's
        // bag.
        const auto measure =
            make<MeasureCoordinator>(self.dependencies, false, false, self.shared_from_this());
        measure->show(ModalTransition::fullScreen());
        return measure->start();
    });
}

// The two cases share no step. With a readiness, canOpen decides whether the screen opens, and a
// refusal ends quietly. Without one, canOpen is not asked: the tap is tracked and a measurement is
// requested through the router, so there is no child flow to return.
Rx::Observable<BaseCoordinator::Event> DashboardCoordinator::openReadiness(bool isEmpty) {
    if (!isEmpty) {
        if (!ReadinessCoordinator::canOpen(dependencies)) return Rx::Observable<Event>::empty();
        return coordinate(make<ReadinessCoordinator>(viewController, dependencies, std::nullopt));
    }
    track(AnalyticsEvent::readiness(AnalyticsReadinessEvent::readinessEmptyTapped()));
    dependencies->_router().observers.dashboard.takeMeasurementSubject.onNext({});
    return Rx::Observable<Event>::empty();
}

Rx::Observable<BaseCoordinator::Event> DashboardCoordinator::openHeartRisk() {
    // The stored test result is read at each tap, so a test finished since the last tap is taken
    // into account.
    return openHeartRiskTestRoute(
        *this, dependencies, viewController, "dashboard",
        dependencies->sessionService->heartRiskTestResultConfig->heartRiskTestResult());
}

void DashboardCoordinator::playExplainerVideo() {
    ExplainerVideo::play();
}

void DashboardCoordinator::trackExplainerDismissed(std::optional<double> duration,
                                                   std::optional<double> currentTime) {
    ExplainerVideo::trackDismissed(duration, currentTime);
}

void DashboardCoordinator::showReadinessFromNotification() {
    // The notification does nothing unless the readiness feature is set to card or full.
    const auto mode = viewModel->mediaSourceSettings._readinessFeature;
    if (mode != ReadinessType::card && mode != ReadinessType::full) return;
    const auto entries = viewModel->healthMonitorService->readinesses();
    const auto calendar = Foundation::Calendar::current();
    // Only the first entry is looked at, so the list has to start with the newest one for today's
    // readiness to be found. Comparing the starts of the days ignores the time: at 21:00 an entry
    // from 07:10 today counts, one from 23:50 yesterday does not. The check for an empty list
    // comes first because front() needs an entry.
    const bool isEmpty =
        entries.empty() || calendar.startOfDay(entries.front().date) !=
                               calendar.startOfDay(Foundation::Date::now());
    // Goes through the view model's subject, so the notification takes the same route into
    // openReadiness as the dashboard's own readiness events.
    viewModel->openReadinessSubject.onNext(isEmpty);
}
