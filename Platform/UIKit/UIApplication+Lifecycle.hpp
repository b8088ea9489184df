#pragma once
// The application's life cycle: its delegate, its state, its icon badge and its registration for
// remote notifications, kept per process (a relaunch starts afresh), and the entry points through
// which a test or the command-line driver plays the system: launch, activation, background and
// foreground, termination, opened addresses, continued activities, push payloads and device
// tokens. Each entry point calls the delegate and posts the matching notification on the default
// centre. Main queue only.

#include "Foundation/Data.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/URL.hpp"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class UIApplication;

enum class UIApplicationState { active, inactive, background };
enum class UIBackgroundFetchResult { newData, noData, failed };

// What the system hands over when it continues something the user began elsewhere (a link
// opened from the web).
struct NSUserActivity {
    static constexpr const char* browsingWebType = "NSUserActivityTypeBrowsingWeb";

    std::string activityType;
    std::optional<Foundation::URL> webpageURL;
};

class UIWindow;

class UIApplicationDelegate {
public:
    using UserInfo = Foundation::Notification::UserInfo;
    // Launch options and open-address options, keyed as the system keys them ("url",
    // "sourceApplication", "annotation", "remoteNotification").
    using Options = Foundation::Notification::UserInfo;

    virtual ~UIApplicationDelegate() = default;

    // The app's main window, for delegates that keep one; none by default.
    [[nodiscard]] virtual std::shared_ptr<UIWindow> window() const { return nullptr; }

    virtual bool didFinishLaunching(UIApplication& application, const Options& options) {
        (void)application, (void)options;
        return true;
    }
    virtual void didBecomeActive(UIApplication& application) { (void)application; }
    virtual void willResignActive(UIApplication& application) { (void)application; }
    virtual void didEnterBackground(UIApplication& application) { (void)application; }
    virtual void willEnterForeground(UIApplication& application) { (void)application; }
    virtual void willTerminate(UIApplication& application) { (void)application; }
    virtual bool open(UIApplication& application, const Foundation::URL& url,
                      const Options& options) {
        (void)application, (void)url, (void)options;
        return false;
    }
    virtual bool continueUserActivity(UIApplication& application, const NSUserActivity& activity) {
        (void)application, (void)activity;
        return false;
    }
    virtual void didRegisterForRemoteNotifications(UIApplication& application,
                                                   const Foundation::Data& deviceToken) {
        (void)application, (void)deviceToken;
    }
    virtual void didFailToRegisterForRemoteNotifications(UIApplication& application,
                                                         std::exception_ptr error) {
        (void)application, (void)error;
    }
    // The delegate calls `completion` once it has handled the payload.
    virtual void
    didReceiveRemoteNotification(UIApplication& application, const UserInfo& userInfo,
                                 std::function<void(UIBackgroundFetchResult)> completion) {
        (void)application, (void)userInfo;
        completion(UIBackgroundFetchResult::noData);
    }
};

class UIApplicationLifecycle {
public:
    UIApplicationLifecycle() = delete;

    // Names of the notifications posted on the default centre.
    static constexpr const char* didFinishLaunchingNotification =
        "UIApplicationDidFinishLaunchingNotification";
    static constexpr const char* didBecomeActiveNotification =
        "UIApplicationDidBecomeActiveNotification";
    static constexpr const char* willResignActiveNotification =
        "UIApplicationWillResignActiveNotification";
    static constexpr const char* didEnterBackgroundNotification =
        "UIApplicationDidEnterBackgroundNotification";
    static constexpr const char* willEnterForegroundNotification =
        "UIApplicationWillEnterForegroundNotification";
    static constexpr const char* willTerminateNotification =
        "UIApplicationWillTerminateNotification";

    // The app's delegate, held strongly for the process (as the process entry holds it).
    [[nodiscard]] static std::shared_ptr<UIApplicationDelegate> delegate();
    static void setDelegate(std::shared_ptr<UIApplicationDelegate> delegate);
    // Inactive until the launch has finished.
    [[nodiscard]] static UIApplicationState state();
    [[nodiscard]] static std::int64_t applicationIconBadgeNumber();
    static void setApplicationIconBadgeNumber(std::int64_t number);
    // Asks for a device token; it arrives when the driver delivers one.
    static void registerForRemoteNotifications();
    [[nodiscard]] static bool isRegisteredForRemoteNotifications();

    // ---- The system's side, played by tests and the driver.
    // didFinishLaunching, its notification, then activation. Returns the delegate's answer.
    static bool launch(const UIApplicationDelegate::Options& options = {});
    // Each moves the state and tells the delegate and the notification's observers; a call that
    // would not change the state does nothing.
    static void becomeActive();
    static void resignActive();
    // Resigns active first when needed.
    static void enterBackground();
    // Foreground, then active.
    static void enterForeground();
    static void terminate();
    static bool openURL(const Foundation::URL& url,
                        const UIApplicationDelegate::Options& options = {});
    static bool continueUserActivity(const NSUserActivity& activity);
    // The delegate's completion result (none while it has not called it).
    static std::optional<UIBackgroundFetchResult>
    receiveRemoteNotification(const UIApplicationDelegate::UserInfo& userInfo);
    // Only after registerForRemoteNotifications().
    static void deliverDeviceToken(const Foundation::Data& token);
    static void failToRegisterForRemoteNotifications(std::exception_ptr error);
};
