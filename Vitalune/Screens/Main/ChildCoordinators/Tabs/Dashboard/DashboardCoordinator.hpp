#pragma once
// The dashboard tab's flow: builds the dashboard's view model and screen (the root of the tab's
// navigation controller) and turns the view model's navigation subjects and the router's
// app-wide subjects into child flows. Every subscription is made once, while the coordinator is
// built, and ends with it. The routes with more logic live in files of their own: the health
// store's heartbeat import and connect prompts (+HealthKit), the heart-age flows (+HeartAge),
// the challenge flows (+Challenge) and the sleep and workout flows (+Activity). Made with
// make<DashboardCoordinator>(navigation, dependencies). Main queue only, but for the import's
// answer, handled on the health store service's scheduler.

#include "Vitalune/Core/Coordinators/NavigationCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewModel.hpp"
#include "Rx/BehaviorSubject.hpp"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

class UINavigationController;

class DashboardCoordinator : public NavigationCoordinator {
public:
    DashboardCoordinator(const std::shared_ptr<UINavigationController>& navigationController,
                         std::shared_ptr<Dependencies> dependencies);

    // The tab's root screen.
    const std::shared_ptr<DashboardViewController> viewController;
    // The screen's view model.
    const std::shared_ptr<DashboardViewModel> viewModel;
    // A heartbeat import is running.
    std::atomic<bool> isFetchingNextPageHeartbeats{false};
    // True once the first measurement screen has closed or the app first went to the background.
    Rx::BehaviorSubject<bool> measureDisappearedOnceSubject{false};

    // The dashboard screen (the same as `viewController`, once made).
    [[nodiscard]] std::shared_ptr<DashboardViewController> dashboardViewController();

    // The readiness notification was opened: opens the readiness screen, or starts a measurement
    // when there is no readiness of today.
    void showReadinessFromNotification();

protected:
    void interactions() override { setupBindings(); }
    std::shared_ptr<UIViewController> createViewController() override;

private:
    // Every subscription of the flow, in order.
    void setupBindings();

    // ---- Heartbeat import and connect prompts (DashboardCoordinator+HealthKit.cpp) ----------
    // The heartbeat import's and the connect prompts' subscriptions.
    void bindHealthKitRoutes();

    // ---- Heart-age flows (DashboardCoordinator+HeartAge.cpp) ---------------------------------
public:
    // When the heart age is not completed, no calculating period is configured (or no end date
    // is stored) and every stored measurement together reaches the required count: marks it
    // completed; `afterHealthKit` (after a health-store import) also makes its tutorial due.
    void markHeartAgeCompletedIfReady(bool afterHealthKit);

private:
    // The heart-age flows' subscriptions.
    void bindHeartAgeRoutes();
    // The heart-age panel tap: the screen the heart age's stage asks for, or nothing.
    void openHeartAgeFlow();
    // The heart-age tutorial through the router.
    void openHeartAgeTutorial();
    // Starts `child` over the dashboard and keeps it until its screen has gone.
    void coordinateChild(const std::shared_ptr<BaseCoordinator>& child);

    // ---- Challenge flows (DashboardCoordinator+Challenge.cpp) --------------------------------
    // The challenge flows' subscriptions.
    void bindChallengeRoutes();
    // The insight card: the challenge tab while the challenge runs, the finish screen after it,
    // the start screen before it.
    void openChallengeFromInsightCard();
    // The invitation banner: the start screen.
    void openChallengeStart();
    // The progress card: the finish, start or progress screen.
    void openChallengeProgress();
    // Selects the challenge tab as a tap on its item would; nothing without one.
    void selectChallengeTab();

    // ---- Sleep and workout flows (DashboardCoordinator+Activity.cpp) -------------------------
    // The sleep and workout flows' subscriptions.
    void bindActivityRoutes();
    // Reports the opening with `spot` (and the night's devices), then the sleep screen.
    void openSleepScreen(const std::shared_ptr<HKSleepHeartRate>& sleep, const std::string& spot);
    // Reports the opening with `spot`, then the workout screen.
    void openWorkoutScreen(const HKWorkoutItem& workout, const std::string& spot);
    // An empty card: the newest stored night or workout (current design only), else a line.
    void openNewestStoredSleep();
    void openNewestStoredWorkout();
    // An activity-list entry: its workout, else its night.
    void openActivityItem(const HKActivityItem& item);
    // The activity connect card: all health types before health data was ever offered, else the
    // activity types.
    void requestActivityPermission();
};
