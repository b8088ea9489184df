#pragma once
// The application object: a shared instance of the Process, touched on the main queue only. It
// holds what the app sets on it (the idle timer: a measurement keeps the screen awake) and the
// log of addresses the app opened. Its life cycle (delegate, state, badge, remote-notification
// registration) and the system's side of it are in UIApplication+Lifecycle.hpp.

#include "Foundation/URL.hpp"
#include "UIKit/UIStatusBarStyle.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class UIApplicationDelegate;
class UIWindow;
enum class UIApplicationState;

class UIApplication {
public:
    // `UIApplication.shared`.
    [[nodiscard]] static std::shared_ptr<UIApplication> shared();
    // The address of the app's page in the system settings (openable).
    static constexpr const char* openSettingsURLString = "app-settings:";

    [[nodiscard]] bool isIdleTimerDisabled() const { return idleTimerDisabled_; }
    void setIdleTimerDisabled(bool disabled);

    // The status bar's style the app set for itself; `default_` (the start) leaves it to the
    // controllers on screen (UIWindow::statusBarStyle()).
    [[nodiscard]] UIStatusBarStyle statusBarStyle() const { return statusBarStyle_; }
    void setStatusBarStyle(UIStatusBarStyle style, bool animated = false);

    // Opening an address hands it to whatever handles its scheme; here it is written to the
    // opened-addresses log when its scheme is openable. `completion` gets whether it was opened,
    // on the main queue in a later turn.
    void open(const Foundation::URL& url, std::function<void(bool)> completion = {});
    // Whether the address's scheme (compared without case) is openable.
    [[nodiscard]] bool canOpenURL(const Foundation::URL& url) const;
    // Schemes that something on the device handles; "http" and "https" unless a test sets others.
    void setOpenableSchemes(std::set<std::string> schemes) {
        openableSchemes_ = std::move(schemes);
    }
    // The addresses opened in this process, oldest first.
    [[nodiscard]] const std::vector<Foundation::URL>& openedURLs() const { return openedURLs_; }

    // ---- Life cycle (kept by UIApplicationLifecycle).
    [[nodiscard]] std::shared_ptr<UIApplicationDelegate> delegate() const;
    void setDelegate(std::shared_ptr<UIApplicationDelegate> delegate);
    [[nodiscard]] UIApplicationState applicationState() const;
    [[nodiscard]] std::int64_t applicationIconBadgeNumber() const;
    void setApplicationIconBadgeNumber(std::int64_t number);
    void registerForRemoteNotifications();
    [[nodiscard]] bool isRegisteredForRemoteNotifications() const;
    // The process's windows, lowest level first, and the key window.
    [[nodiscard]] std::vector<std::shared_ptr<UIWindow>> windows() const;
    [[nodiscard]] std::shared_ptr<UIWindow> keyWindow() const;

private:
    bool idleTimerDisabled_ = false;
    UIStatusBarStyle statusBarStyle_ = UIStatusBarStyle::default_;
    std::set<std::string> openableSchemes_{"http", "https", "app-settings"};
    std::vector<Foundation::URL> openedURLs_;
};
