#pragma once
// The root coordinator: everything between the application delegate and the first real screen.
// It shows the splash as the window's root, waits for the start-up answers (hosted login, remote
// settings, install attribution, welcome videos, and at least 3 s), activates the settings, runs
// the post-start-up set-up and then routes on the stored first-run flags: each finished flow
// writes its flag, the launch entry is decided again and the next route runs, up to the main
// screen. It takes tapped notifications and links from the delegate and keeps the five-day
// challenge in order across the app's life cycle. Made once by the delegate; main thread.
//
// Launch entries: splash -> (update | onboarding | consent | measure | health_connect |
// personalization | result | onboardingQuiz)* -> main. A login error stops on the splash with
// an alert whose "Ok" signs in again; a required update stops with the update notice.

#include "Vitalune/Application/AppLaunchEntry.hpp"
#include "Vitalune/Application/DeepLinkAction.hpp"
#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Services/FirebaseLogin/FIRAuthResponse.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigStatus.hpp"
#include "Foundation/Date.hpp"
#include "Rx/BehaviorRelay.hpp"
#include "UserNotifications/UNNotificationRequest.hpp"

#include <memory>
#include <optional>
#include <string>
#include <tuple>

class BackgroundCoordinator;
class FirebaseLoginService;
class InstaContentService;
class MediaSourceService;
class RemoteConfigService;
class SessionService;
class SplashViewController;
class UIWindow;
class VideoService;

class AppCoordinator : public BaseCoordinator {
public:
    AppCoordinator(std::shared_ptr<UIWindow> window, std::shared_ptr<Dependencies> dependencies);
    ~AppCoordinator() override;

    // `AppCoordinator.init(window:dependencies:)`: two-phase, then the push kit and the life-cycle
    // handlers.
    [[nodiscard]] static std::shared_ptr<AppCoordinator>
    create(std::shared_ptr<UIWindow> window, std::shared_ptr<Dependencies> dependencies);

    // Shows the splash in `window`, follows the launch entry and runs the start-up chain.
    void start(const std::shared_ptr<UIWindow>& window);

    // A tapped notification: acted on at the main entry, kept until then.
    void handle(const UNNotificationRequest& notificationRequest);
    // A recognised link: opens the sign-in flow for a user who is not signed in.
    void handleDeepLink(DeepLinkAction action);

    [[nodiscard]] AppLaunchEntry appState() const { return appState_.value(); }
    // The current state, then each change.
    [[nodiscard]] Rx::Observable<AppLaunchEntry> appStateChanges() const {
        return appState_.asObservable();
    }
    [[nodiscard]] const std::shared_ptr<SplashViewController>& splashViewController() const {
        return splashViewController_;
    }
    [[nodiscard]] const std::shared_ptr<BaseCoordinator>& baseCoordinator() const {
        return baseCoordinator_;
    }
    [[nodiscard]] const std::optional<UNNotificationRequest>& notificationRequest() const {
        return notificationRequest_;
    }
    [[nodiscard]] const std::optional<DeepLinkAction>& deepLinkAction() const {
        return deepLinkAction_;
    }
    [[nodiscard]] const std::shared_ptr<MediaSourceService>& mediaSourceService() const {
        return mediaSourceService_;
    }
    void showSplashSpinner();

    // The decision for one combination of the flags (writes "newOnboardingCompleted" where the
    // sequence says so).
    struct LaunchFlags {
        bool didUpdateOldVersion = false;
        bool passedOnboarding = false;
        bool passedNewFlowOnboarding = false;
        bool acceptedConsent = false;
        bool passedMeasure = false;
        bool passedHealth = false;
        bool passedPersonalization = false;
        bool passedResult = false;
        bool passedQuiz = false;
    };
    [[nodiscard]] AppLaunchEntry resolveLaunchEntry(const LaunchFlags& flags);

    // Whether the bundle's version is below the configured minimum (versions by components).
    [[nodiscard]] bool isUpdateRequired() const;
    [[nodiscard]] bool isForceUpdate(const std::string& currentVersion) const;

protected:
    void didConstruct() override;
    std::shared_ptr<UIViewController> createViewController() override;

private:
    Rx::Observable<Event> fetchStartupData();
    using StartupAnswers = std::tuple<FIRAuthResponse, RemoteConfigStatus,
                                      Foundation::TimeInterval, std::monostate, std::int64_t>;
    Rx::Observable<FIRAuthResponse> logStartupTimings(const StartupAnswers& answers);
    // Steps from the login answer on: the alert on an error, the update check, the set-up and
    // the launch entry.
    Rx::Observable<Event> afterLogin(const Rx::Observable<FIRAuthResponse>& responses);
    void logLogin(const FIRAuthResponse& response);
    bool handleSettingsFetched(const FIRAuthResponse& response);
    void retryLogin();
    void didFetchSettings();
    void trackSession();
    void resetHeartbeatFlagAfterUpdate();
    void observeApplicationLifecycle();
    void finishCompletedChallenge();
    void refreshChallengeNotifications();

    // Launch routing.
    Rx::Observable<AppLaunchEntry> launchEntry();
    void prepareWindow(AppLaunchEntry entry);
    void route(std::optional<AppLaunchEntry> previous, AppLaunchEntry current);
    void openOnboarding();
    void openConsent();
    void openMeasure();
    void openHealthConnect();
    void openFlow(const std::shared_ptr<BaseCoordinator>& flow);
    void openResult();
    void routeToMain(std::optional<AppLaunchEntry> previous);
    void openMain(std::optional<AppLaunchEntry> afterOnboarding);
    void preloadInterstitialIfShown();
    void showUpdateAlert();
    void openAppStore();

    // Links and notifications.
    void openSignInIfNeeded();
    [[nodiscard]] bool hasSignedInUser() const;

    std::shared_ptr<UIWindow> window_;
    std::shared_ptr<FirebaseLoginService> firebaseLoginService_;
    std::shared_ptr<RemoteConfigService> remoteConfigService_;
    std::shared_ptr<MediaSourceService> mediaSourceService_;
    std::shared_ptr<SessionService> sessionService_;
    std::shared_ptr<VideoService> videoService_;
    std::shared_ptr<InstaContentService> instaContentService_;
    Rx::BehaviorRelay<AppLaunchEntry> appState_{AppLaunchEntry::splash};
    std::optional<UNNotificationRequest> notificationRequest_;
    std::optional<DeepLinkAction> deepLinkAction_;
    std::shared_ptr<BaseCoordinator> baseCoordinator_;
    std::shared_ptr<SplashViewController> splashViewController_;
    std::shared_ptr<BaseCoordinator> currentCoordinator_;
    std::weak_ptr<BaseCoordinator> onboardingCoordinator_;
    bool baseCoordinatorLoaded_ = false;
    Foundation::TimeInterval t0_ = 0;
};
