// The dashboard's sleep and workout flows: the cards, the notifications about a new record and
// the activity list open the sleep or workout screen of their record (an empty card the newest
// stored one), each opening reported with where it came from; the connect card asks the health
// store for access.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ActivityWorkoutCoordinator.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService+SleepService.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService+WorkoutService.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/MainScheduler.hpp"

namespace {

// The raw device types of the night's groups, in order, joined with ", ".
std::string deviceList(const HKSleepHeartRate& sleep) {
    std::string list;
    for (const auto& group : sleep.sleepRange.groups) {
        if (!list.empty()) list += ", ";
        list += rawValue(group.deviceType);
    }
    return list;
}

void trackActivity(AnalyticsHealthKitActivityEvent event) {
    AnalyticsService::shared()->track(AnalyticsEvent::healthKitActivity(std::move(event)));
}

// Each event of `subject` with the latest today list (dropped before the list has a value):
// `open` with its last element, or `empty` when the list is empty.
template <class Element, class Open, class Empty>
Rx::Disposable routeToNewest(Rx::PublishSubject<std::monostate>& subject,
                             const Rx::Observable<std::pair<std::vector<Element>, bool>>& today,
                             Open open, Empty empty) {
    return subject.asObservable().withLatestFrom(today).subscribe(
        [open, empty](const std::pair<std::vector<Element>, bool>& value) {
            if (value.first.empty())
                empty();
            else
                open(value.first.back());
        });
}

} // namespace

void DashboardCoordinator::bindActivityRoutes() {
    const auto weak = weakSelf<DashboardCoordinator>();
    // The activity card asks for HealthKit permission.
    runOnEach(viewModel->requestPermissionActivitySubject,
              &DashboardCoordinator::requestActivityPermission);
    const auto& activity = dependencies->healthKitService->activityService;
    // Each card or notification with the latest imported list; nothing before it has one.
    // An empty list on the card opens the newest stored record.
    const auto bindNewest = [this, weak](const auto& today, Rx::PublishSubject<std::monostate>& card,
                                         Rx::PublishSubject<std::monostate>& push,
                                         auto openScreen,
                                         void (DashboardCoordinator::*openStored)()) {
        const auto open = [weak, openScreen](const std::string& spot) {
            return [weak, openScreen, spot](const auto& record) {
                if (const auto self = weak.lock()) ((*self).*openScreen)(record, spot);
            };
        };
        routeToNewest(card, today, open("dashboard"), [weak, openStored] {
            if (const auto self = weak.lock()) ((*self).*openStored)();
        }).disposed(disposeBag);
        routeToNewest(push, today, open("push"), [] {}).disposed(disposeBag);
    };
    if (activity && activity->sleepService)
        bindNewest(activity->sleepService->todaySubject.asObservable(),
                   viewModel->openLastSleepSubject, viewModel->pushLastSleepSubject,
                   &DashboardCoordinator::openSleepScreen, &DashboardCoordinator::openNewestStoredSleep);
    if (activity && activity->workoutService)
        bindNewest(activity->workoutService->todaySubject.asObservable(),
                   viewModel->openLastWorkoutSubject, viewModel->pushLastWorkoutSubject,
                   &DashboardCoordinator::openWorkoutScreen,
                   &DashboardCoordinator::openNewestStoredWorkout);
    // An activity item opens its screen.
    viewModel->openActivityItemSubject.asObservable()
        .observeOn(Rx::MainScheduler::instance())
        .subscribe([weak](const HKActivityItem& item) {
            if (const auto self = weak.lock()) self->openActivityItem(item);
        })
        .disposed(disposeBag);
}

void DashboardCoordinator::openSleepScreen(const std::shared_ptr<HKSleepHeartRate>& sleep,
                                           const std::string& spot) {
    if (!sleep) return;
    trackActivity(AnalyticsHealthKitActivityEvent::sleepScreenOpened(spot, deviceList(*sleep)));
    coordinateChild(make<ActivitySleepCoordinator>(sleep, viewController, dependencies));
}

void DashboardCoordinator::openWorkoutScreen(const HKWorkoutItem& workout, const std::string& spot) {
    trackActivity(AnalyticsHealthKitActivityEvent::workoutScreenOpened(spot));
    coordinateChild(make<ActivityWorkoutCoordinator>(viewController, workout, dependencies));
}

std::vector<HKActivityItem> DashboardCoordinator::storedActivityItems() const {
    const auto& activity = dependencies->healthKitService->activityService;
    if (!viewModel->mediaSourceSettings._dashboardNewActivityMeasurementStyle.value_or(false) ||
        !activity)
        return {};
    return activity->activityItems();
}

void DashboardCoordinator::openNewestStoredSleep() {
    const auto newestSleep = DashboardViewController::latestSleep({}, storedActivityItems(), true);
    if (!newestSleep) {
        Foundation::print("Sleep empty state");
        return;
    }
    openSleepScreen(newestSleep, "dashboard");
}

void DashboardCoordinator::openNewestStoredWorkout() {
    const auto newestWorkout =
        DashboardViewController::latestWorkout({}, storedActivityItems(), true);
    if (!newestWorkout) {
        Foundation::print("Workout empty state");
        return;
    }
    openWorkoutScreen(*newestWorkout, "dashboard");
}

void DashboardCoordinator::openActivityItem(const HKActivityItem& item) {
    if (item.workout)
        openWorkoutScreen(*item.workout, "measurements");
    else if (item.sleep)
        openSleepScreen(item.sleep, "measurements");
}

void DashboardCoordinator::requestActivityPermission() {
    trackActivity(AnalyticsHealthKitActivityEvent::connectDashboardTapped());
    const auto& healthKit = dependencies->healthKitService;
    if (!healthKit->userDefaults->optionalBool(HealthKitService::acceptedPermissionKey)) {
        healthKit->requestAuthorization();
        return;
    }
    if (healthKit->activityService) healthKit->activityService->requestAuthorization();
}
