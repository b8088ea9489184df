/*
 * Keeps one record per process and moves it between inactive, active and background, calling the
 * delegate first and posting the notification second. The four transitions return early when the
 * move does not apply, and write the new state before telling anyone, so a callback that asks for
 * the state reads the new one. Delegate calls go through one helper that does nothing when no
 * delegate is set, which leaves the caller's default answer standing. The UIApplication members at
 * the end forward to the same record or to UIWindow.
 */
#include "UIKit/UIApplication+Lifecycle.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIWindow.hpp"

#include <cassert>

using Foundation::NotificationCenter;

namespace {

// The life-cycle state of the process's application.
struct LifecycleState {
    std::shared_ptr<UIApplicationDelegate> delegate;
    UIApplicationState state = UIApplicationState::inactive;
    std::int64_t badge = 0;
    bool registered = false;
    // Set before the delegate hears of the launch and not reset, so the assert in launch() also
    // catches a launch made from inside didFinishLaunching.
    bool launched = false;
    // Once set, the four transitions return at once and state keeps its last value.
    bool terminated = false;
};

// The returned reference owns nothing: it relies on the Process holding on to the record.
LifecycleState& lifecycle() {
    return *Foundation::Process::current().shared<LifecycleState>();
}

// Posts with the application as sender and no user info; launch() posts for itself because it also
// passes the options.
void post(const char* name) {
    NotificationCenter::defaultCenter()->post(name, UIApplication::shared());
}

// The local copy of the pointer keeps the delegate alive until the call returns, even if the
// callback installs another one through setDelegate().
template <class Call> void tellDelegate(Call&& call) {
    if (const auto delegate = lifecycle().delegate) call(*delegate, *UIApplication::shared());
}

} // namespace

std::shared_ptr<UIApplicationDelegate> UIApplicationLifecycle::delegate() {
    return lifecycle().delegate;
}

void UIApplicationLifecycle::setDelegate(std::shared_ptr<UIApplicationDelegate> delegate) {
    lifecycle().delegate = std::move(delegate);
}

UIApplicationState UIApplicationLifecycle::state() {
    return lifecycle().state;
}

std::int64_t UIApplicationLifecycle::applicationIconBadgeNumber() {
    return lifecycle().badge;
}

void UIApplicationLifecycle::setApplicationIconBadgeNumber(std::int64_t number) {
    lifecycle().badge = number;
}

void UIApplicationLifecycle::registerForRemoteNotifications() {
    lifecycle().registered = true;
}

bool UIApplicationLifecycle::isRegisteredForRemoteNotifications() {
    return lifecycle().registered;
}

// A false answer is handed back but stops neither the notification nor the activation. Without a
// delegate the answer is true.
bool UIApplicationLifecycle::launch(const UIApplicationDelegate::Options& options) {
    assert(!lifecycle().launched && "an application launches once per process");
    lifecycle().launched = true;
    bool answer = true;
    tellDelegate([&](UIApplicationDelegate& d, UIApplication& a) {
        answer = d.didFinishLaunching(a, options);
    });
    NotificationCenter::defaultCenter()->post(didFinishLaunchingNotification,
                                              UIApplication::shared(), options);
    // Comes last so that didFinishLaunching and the notification's observers run while the state
    // is still inactive; if one of them has already activated the application, this returns early.
    becomeActive();
    return answer;
}

void UIApplicationLifecycle::becomeActive() {
    auto& state = lifecycle();
    if (state.terminated || state.state == UIApplicationState::active) return;
    if (state.state == UIApplicationState::background) enterForeground();
    state.state = UIApplicationState::active;
    tellDelegate([](UIApplicationDelegate& d, UIApplication& a) { d.didBecomeActive(a); });
    post(didBecomeActiveNotification);
}

void UIApplicationLifecycle::resignActive() {
    auto& state = lifecycle();
    if (state.terminated || state.state != UIApplicationState::active) return;
    state.state = UIApplicationState::inactive;
    tellDelegate([](UIApplicationDelegate& d, UIApplication& a) { d.willResignActive(a); });
    post(willResignActiveNotification);
}

void UIApplicationLifecycle::enterBackground() {
    auto& state = lifecycle();
    if (state.terminated || state.state == UIApplicationState::background) return;
    // Must run before the state becomes background, or resignActive() would return without telling
    // anyone. From active the delegate hears willResignActive, then didEnterBackground; from
    // inactive only the second.
    resignActive();
    state.state = UIApplicationState::background;
    tellDelegate([](UIApplicationDelegate& d, UIApplication& a) { d.didEnterBackground(a); });
    post(didEnterBackgroundNotification);
}

void UIApplicationLifecycle::enterForeground() {
    auto& state = lifecycle();
    if (state.terminated || state.state != UIApplicationState::background) return;
    // Leaving background before the callbacks matters: becomeActive() calls this function whenever
    // it finds the state at background.
    state.state = UIApplicationState::inactive;
    tellDelegate([](UIApplicationDelegate& d, UIApplication& a) { d.willEnterForeground(a); });
    post(willEnterForegroundNotification);
    becomeActive();
}

// Does not pass through resignActive(), so an active application hears willTerminate alone.
void UIApplicationLifecycle::terminate() {
    auto& state = lifecycle();
    if (state.terminated) return;
    tellDelegate([](UIApplicationDelegate& d, UIApplication& a) { d.willTerminate(a); });
    post(willTerminateNotification);
    state.terminated = true;
}

// Brings an address into the app, so nothing is added to UIApplication::openedURLs(). False means
// the delegate declined or there is none.
bool UIApplicationLifecycle::openURL(const Foundation::URL& url,
                                     const UIApplicationDelegate::Options& options) {
    bool handled = false;
    tellDelegate(
        [&](UIApplicationDelegate& d, UIApplication& a) { handled = d.open(a, url, options); });
    return handled;
}

bool UIApplicationLifecycle::continueUserActivity(const NSUserActivity& activity) {
    bool handled = false;
    tellDelegate([&](UIApplicationDelegate& d, UIApplication& a) {
        handled = d.continueUserActivity(a, activity);
    });
    return handled;
}

std::optional<UIBackgroundFetchResult>
UIApplicationLifecycle::receiveRemoteNotification(const UIApplicationDelegate::UserInfo& userInfo) {
    // Shared with the completion by value, since the delegate may keep the completion and call it
    // after this function has returned.
    auto result = Foundation::makeShared<std::optional<UIBackgroundFetchResult>>();
    tellDelegate([&](UIApplicationDelegate& d, UIApplication& a) {
        d.didReceiveRemoteNotification(a, userInfo, [result](UIBackgroundFetchResult r) {
            // The first result wins: newData followed by failed leaves newData.
            if (!*result) *result = r;
        });
    });
    // A delegate that keeps the default implementation completes during the call, giving noData.
    // One that completes later, or no delegate at all, gives an empty optional.
    return *result;
}

// A token that arrives before registration is dropped, not kept for later.
void UIApplicationLifecycle::deliverDeviceToken(const Foundation::Data& token) {
    if (!lifecycle().registered) return;
    tellDelegate([&](UIApplicationDelegate& d, UIApplication& a) {
        d.didRegisterForRemoteNotifications(a, token);
    });
}

// Leaves the registered flag set, so a token can still be delivered after a failure.
void UIApplicationLifecycle::failToRegisterForRemoteNotifications(std::exception_ptr error) {
    if (!lifecycle().registered) return;
    tellDelegate([&](UIApplicationDelegate& d, UIApplication& a) {
        d.didFailToRegisterForRemoteNotifications(a, error);
    });
}

std::shared_ptr<UIApplicationDelegate> UIApplication::delegate() const {
    return UIApplicationLifecycle::delegate();
}

void UIApplication::setDelegate(std::shared_ptr<UIApplicationDelegate> delegate) {
    UIApplicationLifecycle::setDelegate(std::move(delegate));
}

UIApplicationState UIApplication::applicationState() const {
    return UIApplicationLifecycle::state();
}

std::int64_t UIApplication::applicationIconBadgeNumber() const {
    return UIApplicationLifecycle::applicationIconBadgeNumber();
}

void UIApplication::setApplicationIconBadgeNumber(std::int64_t number) {
    UIApplicationLifecycle::setApplicationIconBadgeNumber(number);
}

void UIApplication::registerForRemoteNotifications() {
    UIApplicationLifecycle::registerForRemoteNotifications();
}

bool UIApplication::isRegisteredForRemoteNotifications() const {
    return UIApplicationLifecycle::isRegisteredForRemoteNotifications();
}

std::vector<std::shared_ptr<UIWindow>> UIApplication::windows() const {
    return UIWindow::windows();
}

std::shared_ptr<UIWindow> UIApplication::keyWindow() const {
    return UIWindow::keyWindow();
}
