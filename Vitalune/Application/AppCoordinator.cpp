/*
 * Runs the launch from the splash to the first screen. start() subscribes the routing to appState_
 * and then begins fetchStartupData(), which waits for login, remote settings, media source and
 * welcome videos together. Their answers pass through logStartupTimings(), which activates the
 * settings, and then through afterLogin(), which stops on a failed login or a required update and
 * otherwise sets up the services and follows launchEntry(). t0_ is the common start for the logged
 * times. A failed login comes back into the same chain through retryLogin(), without fetching the
 * rest again.
 */
#include "Vitalune/Application/AppCoordinator.hpp"

#include "Backend/ServiceKeys.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Core/Coordinators/Background/BackgroundCoordinator.hpp"
#include "Vitalune/Extensions/Bundle+AppVersion.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Alert.hpp"
#include "Vitalune/Extensions/Version.hpp"
#include "Vitalune/Screens/Entry/Splash/Application/SplashViewController.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/FirebaseLogin/FirebaseLoginService.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/MediaSource/MediaSourceService.hpp"
#include "Vitalune/Services/Notification/NotificationService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/SessionAppTrackingTransparencyConfig.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService+Authentication.hpp"
#include "Vitalune/Services/User/UserService.hpp"
#include "Vitalune/Services/Video/VideoPreloaderService.hpp"
#include "Vitalune/Services/Video/VideoService.hpp"
#include "AppTrackingTransparency/ATTrackingManager.hpp"
#include "Backend/Attribution.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/MainScheduler.hpp"
#include "Rx/Operators/Combining.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIWindow.hpp"

#include <sstream>

namespace {

using Foundation::Console;

// Counted from the reference date, the scale on which t0_ and the time of a settings timeout are
// taken, so that differences between them are plain seconds.
Foundation::TimeInterval nowSeconds() {
    return Foundation::Date::now().timeIntervalSinceReferenceDate;
}

std::string seconds(Foundation::TimeInterval value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The welcome videos are waited for at most this long, so a video that never gets ready cannot
// hold the app on the splash.
constexpr Foundation::TimeInterval welcomeVideoTimeout = 5.0;
// The remote settings are waited for at most this long (see fetchStartupData()).
constexpr Foundation::TimeInterval settingsTimeout = 5.0;

// Empty while the user has not decided, or for a value the switch does not know, so a caller takes
// over real decisions only.
std::optional<TrackingAuthorizationStatus> decidedTrackingStatus() {
    switch (ATTrackingManager::trackingAuthorizationStatus()) {
    case ATTrackingManagerAuthorizationStatus::notDetermined: return std::nullopt;
    case ATTrackingManagerAuthorizationStatus::restricted:
        return TrackingAuthorizationStatus::restricted;
    case ATTrackingManagerAuthorizationStatus::denied: return TrackingAuthorizationStatus::denied;
    case ATTrackingManagerAuthorizationStatus::authorized:
        return TrackingAuthorizationStatus::authorized;
    }
    return std::nullopt;
}

} // namespace

// The value of the entry is the index into the table, so the names have to stay in the order of
// the AppLaunchEntry enumerators, and a new enumerator needs a name at its place.
std::ostream& operator<<(std::ostream& out, AppLaunchEntry entry) {
    static constexpr const char* names[] = {"splash",          "update", "onboarding",
                                            "consent",         "measure", "health_connect",
                                            "personalization", "result", "main",
                                            "onboardingQuiz"};
    return out << names[static_cast<int>(entry)];
}

// `container` is copied into the base class rather than moved, because the initialisers after it
// still read their services from it. baseCoordinator_ starts as a BackgroundCoordinator and is
// replaced when the main screen opens.
AppCoordinator::AppCoordinator(std::shared_ptr<UIWindow> window,
                               std::shared_ptr<Dependencies> container)
    : BaseCoordinator(container, nullptr), window_(std::move(window)),
      firebaseLoginService_(container->firebaseLoginService),
      remoteConfigService_(container->remoteConfigService),
      mediaSourceService_(MediaSourceService::make(container->sessionService,
                                                   container->serviceKeys())),
      sessionService_(container->sessionService), videoService_(container->videoService),
      instaContentService_(container->instaContentService),
      baseCoordinator_(make<BackgroundCoordinator>(container)),
      splashViewController_(make<SplashViewController>()) {}

AppCoordinator::~AppCoordinator() = default;

std::shared_ptr<AppCoordinator> AppCoordinator::create(std::shared_ptr<UIWindow> window,
                                                       std::shared_ptr<Dependencies> dependencies) {
    return make<AppCoordinator>(std::move(window), std::move(dependencies));
}

// observeApplicationLifecycle() needs a weak reference to this object, which cannot be had inside
// the constructor, so the work is done here. The base class goes first.
void AppCoordinator::didConstruct() {
    BaseCoordinator::didConstruct();
    dependencies->notificationService->setupPushService(dependencies->launchOptions);
    observeApplicationLifecycle();
}

// The splash is this coordinator's own controller, so installing the coordinator as root is what
// puts the splash on the window.
std::shared_ptr<UIViewController> AppCoordinator::createViewController() {
    return splashViewController_;
}

void AppCoordinator::start(const std::shared_ptr<UIWindow>& window) {
    // Without a window, the one given to the constructor is kept and nothing is installed on it
    // here.
    if (window) {
        window_ = window;
        installAsRoot(window_);
    }
    const auto weak = weakSelf<AppCoordinator>();
    // Subscribed before the fetch starts, so that no entry is missed. withPrevious() supplies the
    // entry being left, which route() needs to tell how main was reached.
    appState_.asObservable()
        .withPrevious()
        .subscribe([weak](const Rx::PreviousAndCurrent<AppLaunchEntry>& change) {
            const auto self = weak.lock();
            if (!self) return;
            // While the entry is splash the window has to stay as it is; preparing it would hide
            // the splash content.
            if (change.current != AppLaunchEntry::splash) self->prepareWindow(change.current);
            self->route(change.previous, change.current);
        })
        .disposed(disposeBag);
    fetchStartupData().subscribe().disposed(disposeBag);
    resetHeartbeatFlagAfterUpdate();
}

Rx::Observable<BaseCoordinator::Event> AppCoordinator::fetchStartupData() {
    const auto identifiers = UserServiceAuthentication::identifiers();
    // Set before login() is called further down, so the user service already has its identifiers
    // when the login answers.
    dependencies->userService->authentication = {identifiers.userId, identifiers.deviceId};
    const auto preloader = videoService_->videoPreloaderService;
    const auto main = Rx::MainScheduler::instance();
    const auto videos =
        Rx::Observable<std::monostate>::merge(
            {preloader->preparedBundleVideoSubject.asObservable(),
             Rx::Observable<std::int64_t>::timer(welcomeVideoTimeout, main).map([](std::int64_t) {
                 return std::monostate{};
             })})
            .take(1);
    // The settings service reports only successes and retries a failed fetch for ever. Without a
    // local copy (a first launch, the first after an update) and without a server that answers,
    // no success ever comes and the launch would stay on the splash for good; no server ships
    // with the app, so that is every first launch here. After this bound the fetch counts as
    // failed and the cached or built-in values serve.
    const auto settings =
        Rx::Observable<RemoteConfigStatus>::merge(
            {remoteConfigService_->fetchedSubject.asObservable(),
             Rx::Observable<std::int64_t>::timer(settingsTimeout, main).map([](std::int64_t) {
                 // The timeout takes the shape of a failed fetch stamped with the current time, so
                 // the log shows it as a response after about 5 s.
                 return RemoteConfigStatus::error(nowSeconds());
             })})
            .take(1);
    preloader->preloadBundleVideos();
    // Taken just before the services are asked; the logged durations are differences from this
    // moment.
    t0_ = nowSeconds();
    const auto weak = weakSelf<AppCoordinator>();
    const auto logged =
        Rx::zip(firebaseLoginService_->login(), settings,
                mediaSourceService_->fetchedSubject.asObservable(), videos,
                Rx::Observable<std::int64_t>::timer(3.0, main))
            .take(1)
            .flatMap([weak](const auto& answers) {
                const auto self = weak.lock();
                if (!self) return Rx::Observable<FIRAuthResponse>::empty();
                return self->logStartupTimings(answers);
            });
    return afterLogin(logged);
}

// The common tail of the first login and of a retry. The order matters: a failed login ends the
// chain before the services are set up, so a retry does not set them up twice, and the update
// check comes before the user gets past the splash.
Rx::Observable<BaseCoordinator::Event>
AppCoordinator::afterLogin(const Rx::Observable<FIRAuthResponse>& responses) {
    const auto weak = weakSelf<AppCoordinator>();
    return responses.observeOn(Rx::MainScheduler::instance())
        .filter([weak](const FIRAuthResponse& response) {
            const auto self = weak.lock();
            return self && self->handleSettingsFetched(response);
        })
        .filter([weak](const FIRAuthResponse&) {
            const auto self = weak.lock();
            if (!self) return false;
            if (!self->isUpdateRequired()) return true;
            // The alert is then the only way on, as the dropped response opens no screen.
            self->showUpdateAlert();
            return false;
        })
        .doOnNext([weak](const FIRAuthResponse&) {
            // Has to come before launchEntry(), because screens routed from there use what it sets
            // up; openResult(), for one, reads from the health monitor service.
            if (const auto self = weak.lock()) self->didFetchSettings();
        })
        .flatMapLatest([weak](const FIRAuthResponse&) {
            const auto self = weak.lock();
            if (!self) return Rx::Observable<Event>::empty();
            // The entry has already gone into appState_ inside launchEntry(); the event only fits
            // the return type. The subscription stays open, so later flag changes keep moving the
            // launch on.
            return self->launchEntry().map([](AppLaunchEntry) { return Event{}; });
        });
}

// Used by the first login and by retries. The user is loaded or created on success only. After a
// retry the time still counts from t0_, so it includes the wait on the alert.
void AppCoordinator::logLogin(const FIRAuthResponse& response) {
    if (const auto* success = response.success()) {
        dependencies->userService->loadOrCreateUser();
        Console::shared().print("LoginResponse firebase uid " + success->state);
    }
    Console::shared().print("LoginResponse time: " + seconds(response.responseTime() - t0_));
}

Rx::Observable<FIRAuthResponse> AppCoordinator::logStartupTimings(const StartupAnswers& answers) {
    // The names follow the order of the sources in the zip of fetchStartupData(); a change in one
    // place needs the same change in the other.
    const auto& [login, remoteConfig, mediaSourceTime, videos, timer] = answers;
    (void)videos, (void)timer;
    logLogin(login);
    auto& console = Console::shared();
    console.print("RemoteConfigResponse time: " + seconds(remoteConfig.responseTime - t0_));
    console.print("MediaSourceResponse time: " + seconds(mediaSourceTime - t0_));
    const auto t1 = nowSeconds();
    // Held by value: `login` refers into `answers`, which need not live until the activation
    // finishes.
    const auto response = login;
    // The response is passed on only after the activation, so the update check and the launch
    // entry read the activated settings.
    return remoteConfigService_->activate().map([t1, response](const std::monostate&) {
        Console::shared().print("RemoteConfigActivate time: " + seconds(nowSeconds() - t1));
        return response;
    });
}

// Returns whether the launch may go on. On a failed login it shows an alert whose button starts
// the retry, and the false it returns ends the current chain.
bool AppCoordinator::handleSettingsFetched(const FIRAuthResponse& response) {
    Console::shared().print("All settings fetched in " + seconds(nowSeconds() - t0_));
    if (response.isSuccess()) return true;
    const auto weak = weakSelf<AppCoordinator>();
    showAlert(*splashViewController_, "Login Error", "Something is wrong. Please try again.", "Ok",
              UIAlertActionStyle::default_, [weak](UIAlertAction&) {
                  if (const auto self = weak.lock()) self->retryLogin();
              });
    return false;
}

// Repeats the login alone. The response goes through afterLogin() again, so another failure brings
// the alert back and a success continues the launch as usual.
void AppCoordinator::retryLogin() {
    const auto weak = weakSelf<AppCoordinator>();
    const auto retried = firebaseLoginService_->login().doOnNext([weak](const FIRAuthResponse& r) {
        if (const auto self = weak.lock()) self->logLogin(r);
    });
    afterLogin(retried).subscribe().disposed(disposeBag);
}

void AppCoordinator::didFetchSettings() {
    // First, because the lines below use the services: the notification service, for one, needs
    // the storage of the health monitor, if there is one.
    dependencies->setupServices();
    dependencies->identifyUser();
    if (const auto& engine = dependencies->healthMonitorService) {
        dependencies->notificationService->configure(engine->storageService());
    }
    const auto tracking = sessionService_->appTrackingTransparencyConfig;
    // A decision the system made without the record storing it (made before this version, or
    // elsewhere) is taken over, so the relay does not wait for a prompt that never comes.
    if (tracking->state() == AppTrackingTransparencyState::unknown) {
        if (const auto status = decidedTrackingStatus()) tracking->handleTrackingAuthorization(*status);
    }
    // The relay belongs to this same object, so a strong reference in its subscriber would make
    // the two keep each other alive.
    const std::weak_ptr<SessionAppTrackingTransparencyConfig> weakTracking = tracking;
    tracking->trackingAuthorizationStatusRelay.asObservable()
        .subscribe([weakTracking](const AppTrackingTransparencyState& state) {
            // An undecided state asks the user. The answer then comes through the relay as a new
            // state, and attribution starts at that point and not earlier.
            if (state != AppTrackingTransparencyState::unknown) {
                Backend::Attribution::shared()->start();
                return;
            }
            if (const auto record = weakTracking.lock()) record->requestTrackingAuthorization();
        })
        .disposed(disposeBag);
    trackSession();
    instaContentService_->loadCourses();
}

// The stored number counts finished calls, and a missing one reads as 0. The first launch logs
// "Session 1" and stores 1; a stored 4 logs "Session 5" and is tracked as an ordinary session
// start.
void AppCoordinator::trackSession() {
    const auto& defaults = sessionService_->userDefaults;
    const auto number = defaults->integer(SessionService::sessionNumberKey);
    auto& console = Console::shared();
    if (number == 0) {
        console.print("First launch application");
        // Only the options' keys: their values may carry an opened address or a payload.
        std::string options;
        // Two options with the keys a and b become "key:a;key:b"; no options give an empty text.
        if (const auto& launchOptions = dependencies->launchOptions) {
            for (const auto& [key, value] : *launchOptions) {
                (void)value;
                if (!options.empty()) options += ";";
                options += "key:" + key;
            }
        }
        AnalyticsService::shared()->track(
            AnalyticsEvent::launch(AnalyticsLaunchEvent::firstOpen(options)));
        // Stored before installDate() is read for the user property at the end, so the first
        // session can already report it.
        defaults->set(Foundation::Date::now(), SessionService::installDateKey);
    } else {
        AnalyticsService::shared()->track(
            AnalyticsEvent::launch(AnalyticsLaunchEvent::sessionStart()));
    }
    defaults->set(number + 1, SessionService::sessionNumberKey);
    console.print("Session " + std::to_string(number + 1));
    sessionService_->checkAppVersion();
    AnalyticsService::shared()->setUserProperty(
        AnalyticsUserProperty::installDate(sessionService_->installDate()));
}

void AppCoordinator::resetHeartbeatFlagAfterUpdate() {
    const auto bundle = Version::parse(appVersion());
    if (!bundle) return;
    auto storedText = sessionService_->userDefaults->string(SessionService::appVersionKey);
    // No stored version counts as 1.0.0, which never equals 2.2.9, so a fresh install keeps its
    // flag.
    if (storedText.empty()) storedText = "1.0.0";
    const auto stored = Version::parse(storedText);
    if (!stored) return;
    if (*stored == *Version::parse("2.2.9") && *bundle >= *Version::parse("2.3.0")) {
        dependencies->healthKitService->userDefaults->set(false, HealthKitService::hasNewBeatsKey);
    }
}

void AppCoordinator::showSplashSpinner() { splashViewController_->rootView()->spinner->setHidden(false); }
