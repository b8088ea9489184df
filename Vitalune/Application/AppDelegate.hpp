#pragma once
// The application delegate: the one object the platform calls at launch and for every
// application-level event. At launch it starts the outside kits, becomes the delegate of the
// notification centre and of cloud messaging, makes the main window and two hidden auxiliary
// windows, builds the service container and starts the app coordinator; afterwards it turns
// platform events into calls on the app coordinator (tapped notifications, recognised links),
// the local-notification service and cloud messaging. Made by the process entry; lives for the
// process. Main thread.

#include "Vitalune/Core/UI/AppWindows.hpp"

#include "Backend/Messaging.hpp"
#include "Foundation/Data.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

#include <memory>
#include <optional>
#include <string>

class AppCoordinator;
class Dependencies;
enum class DeepLinkAction;

class AppDelegate : public UIApplicationDelegate,
                    public UNUserNotificationCenterDelegate,
                    public Backend::MessagingDelegate,
                    public AppWindows,
                    public std::enable_shared_from_this<AppDelegate> {
public:
    // The name the process entry gives the platform.
    static constexpr const char* className = "AppDelegate";

    AppDelegate() = default;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;
    ~AppDelegate() override;

    [[nodiscard]] std::shared_ptr<UIWindow> window() const override { return window_; }
    [[nodiscard]] std::shared_ptr<UIWindow> updateNotificationWindow() const override {
        return updateNotificationWindow_;
    }
    [[nodiscard]] std::shared_ptr<UIWindow> mediaPlayerWindow() const override {
        return mediaPlayerWindow_;
    }
    [[nodiscard]] const std::optional<Options>& launchOptions() const { return launchOptions_; }
    [[nodiscard]] const std::shared_ptr<AppCoordinator>& appCoordinator() const {
        return appCoordinator_;
    }
    [[nodiscard]] const std::shared_ptr<Dependencies>& dependencies() const {
        return dependencies_;
    }
    // A container made before the launch (by a driver that sets its services up first); the
    // launch then keeps it instead of making one.
    void setDependencies(std::shared_ptr<Dependencies> dependencies) {
        dependencies_ = std::move(dependencies);
    }

    bool didFinishLaunching(UIApplication& application, const Options& options) override;
    void didBecomeActive(UIApplication& application) override;
    void didEnterBackground(UIApplication& application) override;
    void willEnterForeground(UIApplication& application) override;
    bool open(UIApplication& application, const Foundation::URL& url,
              const Options& options) override;
    bool continueUserActivity(UIApplication& application, const NSUserActivity& activity) override;
    void didRegisterForRemoteNotifications(UIApplication& application,
                                           const Foundation::Data& deviceToken) override;
    void didReceiveRemoteNotification(
        UIApplication& application, const UserInfo& userInfo,
        std::function<void(UIBackgroundFetchResult)> completion) override;
    void willPresent(const std::shared_ptr<UNUserNotificationCenter>& center,
                     const UNNotification& notification,
                     std::function<void(UNNotificationPresentationOptions)> completion) override;
    void didReceive(const std::shared_ptr<UNUserNotificationCenter>& center,
                    const UNNotificationResponse& response,
                    std::function<void()> completion) override;
    void didReceiveRegistrationToken(Backend::Messaging& messaging,
                                     const std::optional<std::string>& fcmToken) override;

    // The token's bytes as lower-case hex, two digits per byte, no separator.
    [[nodiscard]] static std::string hexString(const Foundation::Data& token);
    // The deep-link word of a universal link's address, when it has one (before the allow-list).
    [[nodiscard]] static std::string linkWord(const Foundation::URL& url,
                                              const std::string& attributionLinkHost);

private:
    void setupUpdateNotificationWindow();
    void setupMediaPlayerWindow();
    void startAppCoordinator();
    void handleDeepLinkWord(const std::string& word);

    std::shared_ptr<UIWindow> window_;
    std::shared_ptr<UIWindow> updateNotificationWindow_;
    std::shared_ptr<UIWindow> mediaPlayerWindow_;
    std::optional<Options> launchOptions_;
    std::shared_ptr<AppCoordinator> appCoordinator_;
    std::shared_ptr<Dependencies> dependencies_;
    Rx::DisposeBag disposeBag;
};

// The process entry: runs the platform's application main with the delegate's class name and
// returns its status. The class is registered on the way.
int vitaluneAppMain(int argc, char** argv);
