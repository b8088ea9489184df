#pragma once
// The main screen's coordinator. It owns the tab-bar screen with its custom tab bar, one
// navigation controller per tab with the tabs' long-lived flows, and every flow the main screen
// starts by itself: the measurement (behind the camera-permission gate), the startup
// measurement, the consent prompt, the heart-age screens, the symptoms and sign-up prompts, the
// HealthKit tutorial overlays and the challenge screens. The root coordinator makes it when the
// launch reaches the main screen or a notification or link is handled there, and installs its
// screen as the window's root. Main queue only; every closure holds it weakly.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Models/MainTabBarType.hpp"
#include "Vitalune/Models/SymptomSpot.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DashboardCoordinator;
class MainTabBarItemNavigationController;
class MainViewController;
class MainViewModel;
class UIWindow;
struct MediaSourceSettings;

namespace Foundation {
class Timer;
}

class MainCoordinator : public BaseCoordinator {
public:
    // The dependencies must hold the engine service already.
    MainCoordinator(std::shared_ptr<Dependencies> dependencies, bool isAfterOnboarding);
    ~MainCoordinator() override;

    const std::shared_ptr<MainViewController> tabBarViewController;
    const std::shared_ptr<MainViewModel> viewModel;
    const bool isAfterOnboarding;
    // The feed tab's coordinator, once the tabs exist.
    std::shared_ptr<DashboardCoordinator> dashboardCoordinator;
    std::vector<std::shared_ptr<MainTabBarItemNavigationController>> allTabBarChildControllers;
    bool shouldSendAICoachTabTapped = true;

    // The container this coordinator was made with.
    [[nodiscard]] const std::shared_ptr<Dependencies>& container() const { return dependencies; }

    // Installs the main screen in `window` (when given), then decides the startup measurement.
    void start(const std::shared_ptr<UIWindow>& window);
    // Installs the main screen only: children dropped up the chain, root, key and visible, 0.3 s
    // cross-dissolve.
    void installRoot(const std::shared_ptr<UIWindow>& window);
    // Installs the main screen and selects the challenge tab.
    void startContinuingChallenge(const std::shared_ptr<UIWindow>& window);
    // The measurement, or the camera-permission screen when the camera is denied.
    Rx::Observable<Event> openMeasurement(bool isAutorun);
    void openDashboardTrends();
    void openLastSleep();
    void openLastWorkout();
    void openStartChallengeFromInsightCard();

    // The tab construction.
    void setupTabBar();
    void updateVisibleTabs();
    [[nodiscard]] std::vector<std::shared_ptr<MainTabBarItemNavigationController>>
    makeTabControllers(const std::vector<MainTabBarType>& tabs);
    [[nodiscard]] std::shared_ptr<BaseCoordinator>
    makeChildCoordinator(MainTabBarType type,
                         const std::shared_ptr<MainTabBarItemNavigationController>& navigation);
    // The visible tabs now; with `byChallengeDate`, without the challenge tab while no challenge
    // start date is stored.
    [[nodiscard]] std::vector<MainTabBarType> tabList(bool byChallengeDate) const;

    [[nodiscard]] bool hasConsentTimer() const { return consentTimer_ != nullptr; }
    [[nodiscard]] bool hasHeartScoreTimer() const { return heartScoreTimer_ != nullptr; }

    // The entry points the root coordinator called, oldest first ("start", "trends", ...).
    [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }

protected:
    // After the subscriptions: the timers, the tab-entered event and the measurement sync.
    void didConstruct() override;
    std::shared_ptr<UIViewController> createViewController() override;
    void interactions() override;

private:
    [[nodiscard]] std::weak_ptr<MainCoordinator> weakSelf();
    [[nodiscard]] MediaSourceSettings settings() const;

    // Tabs (MainCoordinator.cpp).
    void handleTabTap(std::size_t index, std::optional<std::size_t> previous);
    void selectTab(std::size_t index, MainTabBarType type);
    void challengeStartChanged(bool hasDate);
    // Measurement entry and consent (MainCoordinator+Measurement.cpp).
    void decideStartupMeasurement();
    void startConsentTimerIfNeeded();
    void consentTick();
    void subscribeMeasurementEntries();
    void subscribeConsentClosed();
    // The camera-permission card over the tab bar.
    void showCameraPermission();
    // Heart age (MainCoordinator+HeartAge.cpp).
    void startHeartAgeTimerIfNeeded();
    void heartAgeTick();
    void subscribeHeartAge();
    // The heart-score-left and heart-score notifications, planned from the stored measurements.
    void subscribeHeartScoreNotifications();
    void afterSavedMeasurement(bool isRefreshing);
    // Prompts after a measurement (MainCoordinator+Prompts.cpp).
    void subscribePrompts();
    Rx::Observable<Event> showSymptomsOrSignUp(SymptomSpot spot);
    Rx::Observable<Event> showSignUp(SymptomSpot spot);

    std::shared_ptr<Foundation::Timer> heartScoreTimer_;
    std::shared_ptr<Foundation::Timer> consentTimer_;
    std::vector<std::string> calls_;
};
