// The dashboard controller's sleep and workout panels: today's values from the health store while
// the activity permission was given, again after each activation, and the panel's state from both.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService+SleepService.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService+WorkoutService.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"

#include "Rx/MainScheduler.hpp"
#include "Rx/Operators/Combining.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"

namespace dashboard_controller {

using Void = std::monostate;

// The application's notification `name` as a stream (DashboardViewController.cpp).
Rx::Observable<Void> applicationEvents(const char* name);

} // namespace dashboard_controller

// Sets up the subscriptions that drive both panels. They live until disposeBag is released, so a
// second call on the same controller would add a second set. The callbacks hold the controller
// weakly, so the subscriptions do not keep it alive.
void DashboardViewController::bindActivityPanels() {
    const auto& model = *viewModel();
    const auto& healthKit = model.healthKitService;
    const auto activity = healthKit ? healthKit->activityService : nullptr;
    const auto weak = weakSelf();
    const auto main = Rx::MainScheduler::instance();
    const auto authored = model.isAuthoredBefore();
    // This comes before the service check below, so the permission request can appear even when
    // the activity services are absent.
    authored.filter([](const bool& yes) { return !yes; })
        .observeOn(main)
        .subscribe([weak](const bool&) {
            if (const auto self = weak.lock()) self->rootView()->showActivityPermissionRequest();
        })
        .disposed(disposeBag);
    if (!activity || !activity->sleepService || !activity->workoutService) return;
    using Sleeps = HKActivityService::SleepService::TodayValue;
    using Workouts = HKActivityService::WorkoutService::TodayValue;
    // Today's values while the activity permission was given, again 1 s after each activation.
    const auto whileAuthored = [&](const auto& today) {
        using Value = std::decay_t<decltype(today.asObservable())>;
        // The permission is read when a value arrives. A value that comes while it is false, or
        // before it is first known, is dropped and not sent later when the permission is given;
        // the next value is needed.
        const Value kept =
            today.asObservable()
                .withLatestFrom(authored, [](const auto& value, const bool& yes) {
                    return std::pair(value, yes);
                })
                .filter([](const auto& pair) { return pair.second; })
                .map([](const auto& pair) { return pair.first; });
        // The value is picked at activation and then held for 1 s, so one arriving during that
        // second is not in this replay but comes through kept itself. Without an earlier permitted
        // value, an activation yields nothing.
        const Value again = dashboard_controller::applicationEvents(
                                UIApplicationLifecycle::didBecomeActiveNotification)
                                .withLatestFrom(kept)
                                .delay(1, main);
        return std::pair(kept, again);
    };
    const auto [s1, sa] = whileAuthored(activity->sleepService->todaySubject);
    const auto [w1, wa] = whileAuthored(activity->workoutService->todaySubject);
    const auto s2 = Rx::Observable<Sleeps>::merge({s1, sa});
    const auto w2 = Rx::Observable<Workouts>::merge({w1, wa});
    // Here the delay comes first, so the workouts are read when the 2 s are over: a refresh at 0 s
    // followed by new workouts at 1 s delivers the new ones.
    const auto wr = model.refreshActivitySubject.asObservable().delay(2, main).withLatestFrom(w1);
    s2.observeOn(main)
        .subscribe([weak](const Sleeps& sleeps) {
            if (const auto self = weak.lock()) self->showLatestSleep(sleeps.first);
        })
        .disposed(disposeBag);
    Rx::Observable<Workouts>::merge({w1, wa, wr})
        .observeOn(main)
        .subscribe([weak](const Workouts& workouts) {
            if (const auto self = weak.lock()) self->showLatestWorkout(workouts.first);
        })
        .disposed(disposeBag);
    // Fires only once both sleep and workouts have delivered a value, then on each change of
    // either, paired with the latest of the other.
    Rx::combineLatest(s2, w2)
        .observeOn(main)
        .subscribe([weak](const std::tuple<Sleeps, Workouts>& latest) {
            const auto self = weak.lock();
            if (!self) return;
            const auto& [sleeps, workouts] = latest;
            self->updateActivityPanel(sleeps.first, sleeps.second, workouts.first, workouts.second);
        })
        .disposed(disposeBag);
    // The unfiltered subjects are used, so a refresh is sent without regard to the permission; the
    // workouts it leads to still come from w1, which is filtered. Refreshing does not feed back
    // into todaySubject, so no loop arises.
    Rx::combineLatest(activity->sleepService->todaySubject.asObservable(),
                      activity->workoutService->todaySubject.asObservable())
        .observeOn(main)
        .map([](const std::tuple<Sleeps, Workouts>&) { return dashboard_controller::Void{}; })
        .bind(model.refreshActivitySubject)
        .disposed(disposeBag);
}
