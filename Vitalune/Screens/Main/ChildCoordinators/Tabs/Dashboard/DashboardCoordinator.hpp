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
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Rx/BehaviorSubject.hpp"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // Emits when a challenge card asks for the challenge tab; the flow that owns the tab bar
    // selects it as a tap on its item would.
    Rx::PublishSubject<Event> challengeTabRequestedSubject;
    // Emits when the progress card asks for the running challenge's screen; the flow that owns
    // the challenge tab shows it full screen as this coordinator's child.
    Rx::PublishSubject<Event> challengeProgressRequestedSubject;

    // The dashboard screen (the same as `viewController`, once made).
    [[nodiscard]] std::shared_ptr<DashboardViewController> dashboardViewController();

    // The readiness notification was opened: opens the readiness screen, or starts a measurement
    // when there is no readiness of today.
    void showReadinessFromNotification();

    // ---- Screens its controller opens itself ---------------------------------------------------
    // The services the dashboard hands to the screens it opens without a coordinator of theirs.
    [[nodiscard]] const std::shared_ptr<Dependencies>& screenDependencies() const {
        return dependencies;
    }

    // ---- Single-step routes (DashboardCoordinator.cpp) ---------------------------------------
    // Plays the explainer video in the media window; stops silently when the file or the window
    // is missing, with a console line when the audio session refuses playback.
    static void playExplainerVideo();
    // The explainer closed after `currentTime` of `duration` seconds: "closed" below 80 % watched,
    // "seen" from 80 %; nothing without both values or for a duration that is not positive and
    // finite.
    static void trackExplainerDismissed(std::optional<double> duration,
                                        std::optional<double> currentTime);

    // ---- Heartbeat import (DashboardCoordinator+HealthKit.cpp) -------------------------------
    using ImportedMeasurements = std::optional<std::vector<HealthVariability>>;
    // Where the imports read from and what follows a stored import. Defaults: the health store
    // service's first import of the last three days and its later import, both through the
    // engine, at most `heartbeatPageSize` series; after an import nothing yet. Tests replace them.
    struct HeartbeatImports {
        std::function<Rx::Observable<std::vector<HealthVariability>>()> first;
        std::function<Rx::Observable<ImportedMeasurements>()> sync;
        // Runs on the main queue 1 s after an import stored records (the heart-age check).
        std::function<void()> afterImport;
    };
    static constexpr int heartbeatPageSize = 100;
    HeartbeatImports heartbeatImports;

    // The first import, once no import was ever requested.
    void importFirstHeartbeats();
    // A later import (or the first one, once access was accepted); skipped while one runs.
    void syncHeartbeats(bool showRefresh);
    // The answer of either import, on the thread it arrives on; `startTime` in absolute seconds.
    void handleImportedMeasurements(const ImportedMeasurements& measurements, double startTime);

protected:
    void interactions() override { setupBindings(); }
    std::shared_ptr<UIViewController> createViewController() override;

private:
    // Every subscription of the flow, in order.
    void setupBindings();

    // ---- Single-step routes (DashboardCoordinator.cpp) ---------------------------------------
    void bindSingleStepRoutes();
    // Each value of `source` opens the flow `open` returns for it (nothing once this coordinator
    // has gone); a new value opens a new flow even while an earlier one is open.
    template <class T, class F> void route(const Rx::Observable<T>& source, F open);
    // Each event of `subject` runs `handler` on this coordinator (nothing once it has gone).
    void runOnEach(Rx::PublishSubject<std::monostate>& subject,
                   void (DashboardCoordinator::*handler)());
    [[nodiscard]] Rx::Observable<Event> openReadiness(bool isEmpty);
    [[nodiscard]] Rx::Observable<Event> openHeartRisk();

    // ---- Heartbeat import and connect prompts (DashboardCoordinator+HealthKit.cpp) ----------
    // The heartbeat import's and the connect prompts' subscriptions.
    void bindHealthKitRoutes();
    void bindHeartbeatImportTriggers();
    void bindConnectPrompts();
    // Presents an empty connect host (root view tagged for the connect flow) in a navigation
    // controller over the dashboard screen and returns that navigation controller.
    [[nodiscard]] std::shared_ptr<UINavigationController> presentConnectHost(bool animated);
    [[nodiscard]] Rx::Observable<Event>
    openHealthKitConnect(const std::shared_ptr<UINavigationController>& navigation,
                         HealthKitTwoScreenContent content, HealthKitType type,
                         bool isLaterButtonHidden);
    // Whether the health store device card of the design on screen is shown.
    [[nodiscard]] bool isHealthKitDeviceCardVisible();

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
    // The stored activity entries in the current design; none in the older one.
    [[nodiscard]] std::vector<HKActivityItem> storedActivityItems() const;
    // An activity-list entry: its workout, else its night.
    void openActivityItem(const HKActivityItem& item);
    // The activity connect card: all health types before health data was ever offered, else the
    // activity types.
    void requestActivityPermission();
};

template <class T, class F>
void DashboardCoordinator::route(const Rx::Observable<T>& source, F open) {
    source
        .flatMap([weak = weakSelf<DashboardCoordinator>(), open](const T& value) {
            const auto self = weak.lock();
            if (!self) return Rx::Observable<Event>::empty();
            return open(*self, value);
        })
        .subscribe()
        .disposed(disposeBag);
}
