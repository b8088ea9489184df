/*
 * Turns platform events into calls on the outside kits, the local-notification service and the app
 * coordinator. Launch builds things in dependency order: the main window, the service container,
 * the ad set-up that reads the container's settings, and finally the coordinator, which takes both
 * window and container. Links come in either as opened URLs or as web browsing activities, and
 * both paths reduce to one word that must match a known action before the coordinator sees it.
 * Push payloads are read through small look-up helpers that turn absent entries into null or empty
 * text.
 */
#include "Vitalune/Application/AppDelegate.hpp"

#include "Ads/MobileAds.hpp"
#include "Backend/PushService.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/URLComponents.hpp"
#include "Foundation/UserDefaults.hpp"
#include "SocialKits/SocialKits.hpp"
#include "UIKit/ImageCache.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIApplicationMain.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Application/AppCoordinator.hpp"
#include "Vitalune/Application/DeepLinkAction.hpp"
#include "Vitalune/Application/Dependencies+Launch.hpp"
#include "Vitalune/Services/Dependencies/AppSettings.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Core/Ads/AdCoordinator.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"

#include <cstdio>
#include <map>

namespace {

using Foundation::Console;
using Foundation::PropertyListValue;

// Gives null both for a missing key and for a value that isn't text. The pointer refers into the
// map, so it must not outlive it.
const std::string* textEntry(const PropertyListValue::Dictionary& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second.getIf<std::string>();
}

const PropertyListValue::Dictionary* dictionaryEntry(const PropertyListValue::Dictionary& map,
                                                     const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second.getIf<PropertyListValue::Dictionary>();
}

// Takes a null map so that the result of dictionaryEntry can be passed straight in without a
// check.
std::string textOrEmpty(const PropertyListValue::Dictionary* map, const std::string& key) {
    if (!map) return "";
    const auto* text = textEntry(*map, key);
    return text ? *text : "";
}

// A window over the whole screen that keeps content clear of the device's status area, notch and
// home indicator.
std::shared_ptr<UIWindow> screenSizedWindow() {
    return Foundation::makeShared<UIWindow>();
}

} // namespace

AppDelegate::~AppDelegate() = default;

bool AppDelegate::didFinishLaunching(UIApplication& application, const Options& options) {
    (void)application;
    const auto social = SocialKits::SocialNetworkKit::shared();
    social->applicationDidFinishLaunching(options);
    social->setAutoLogAppEventsEnabled(false);
    launchOptions_ = options;
    // The platform wants this delegate set before launching ends, or the tap that opened the app
    // may not be delivered. shared_from_this needs a shared owner, which the factory in
    // vitaluneAppMain provides.
    LocalNotificationService::shared()->currentCenter()->setDelegate(shared_from_this());
    LocalNotificationService::shared()->scheduleMeasurementReminders();
    Backend::Messaging::messaging()->setDelegate(shared_from_this());
    UIApplicationLifecycle::registerForRemoteNotifications();
    window_ = screenSizedWindow();
    // Keeps a container set beforehand. The launch options must already be stored, because a new
    // container is made from them.
    if (!dependencies_) dependencies_ = makeDependencies(launchOptions_);
    AdCoordinator::shared()->setAdUnitID(dependencies_->appSettings().adUnitID);
    const auto cache = ImageCache::shared();
    // Both limits hold together: a total cost of 314,572,800 (300 x 1024 x 1024) and 300 images.
    cache->setTotalCostLimit(300ull * 1024 * 1024);
    cache->setCountLimit(300);
    setupUpdateNotificationWindow();
    Ads::AdsNetwork::shared()->start(dependencies_->appSettings().adsNetworkAppID,
                                     dependencies_->appSettings().adsNetworkSignature, [] {});
    setupMediaPlayerWindow();
    Ads::MobileAds::shared()->start();
    startAppCoordinator();
    return true;
}

void AppDelegate::setupUpdateNotificationWindow() {
    updateNotificationWindow_ = screenSizedWindow();
    updateNotificationWindow_->setTag(100);
    // One level above the status bar, so the window covers it once shown.
    updateNotificationWindow_->setWindowLevel(UIWindowLevel::statusBar + 1);
    updateNotificationWindow_->setRootViewController(Foundation::makeShared<UIViewController>());
    updateNotificationWindow_->setHidden(true);
}

void AppDelegate::setupMediaPlayerWindow() {
    mediaPlayerWindow_ = screenSizedWindow();
    // Pinned to light, so the system's dark mode doesn't change this window.
    mediaPlayerWindow_->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::light);
    mediaPlayerWindow_->setWindowLevel(UIWindowLevel::normal);
    mediaPlayerWindow_->setRootViewController(Foundation::makeShared<UIViewController>());
    mediaPlayerWindow_->setHidden(true);
}

// Having no window is fatal, while a repeated call or a missing container returns quietly, so at
// most one coordinator is made. The member is assigned before start runs, so a handler called
// during start already finds it.
void AppDelegate::startAppCoordinator() {
    if (!window_) fatalProgrammingError("Window not created");
    if (appCoordinator_ || !dependencies_) return;
    appCoordinator_ = AppCoordinator::create(window_, dependencies_);
    appCoordinator_->start(window_);
}

void AppDelegate::didBecomeActive(UIApplication&) {
    UIApplicationLifecycle::setApplicationIconBadgeNumber(0);
}

void AppDelegate::didEnterBackground(UIApplication&) {
    Foundation::UserDefaults::standard()->synchronize();
}

void AppDelegate::willEnterForeground(UIApplication&) {
    LocalNotificationService::shared()->scheduleMeasurementReminders();
}

// A word that matches no action is dropped, and so is any link that arrives before the coordinator
// exists.
void AppDelegate::handleDeepLinkWord(const std::string& word) {
    const auto action = deepLinkAction(word);
    if (action && appCoordinator_) appCoordinator_->handleDeepLink(*action);
}

// The social kit is offered every URL and its answer is ignored. The app's own scheme is then
// claimed even without a host; with one, the host is the word. For any other scheme the sign-in
// kit's answer is returned.
bool AppDelegate::open(UIApplication&, const Foundation::URL& url, const Options& options) {
    const auto* source = textEntry(options, "sourceApplication");
    const auto* annotation = textEntry(options, "annotation");
    (void)SocialKits::SocialNetworkKit::shared()->open(
        url, source ? std::optional(*source) : std::nullopt,
        annotation ? std::optional(*annotation) : std::nullopt);
    if (url.scheme() && *url.scheme() == "com.vitalune") {
        if (url.host()) handleDeepLinkWord(*url.host());
        return true;
    }
    return SocialKits::SignInKit::shared()->handle(url);
}

std::string AppDelegate::linkWord(const Foundation::URL& url,
                                  const std::string& attributionLinkHost) {
    // Once the address has a query, the query alone decides: without deep_link_value the result is
    // empty and the path isn't consulted.
    if (const auto components = Foundation::URLComponents::make(url, true);
        components && components->queryItems) {
        std::map<std::string, std::string> items;
        // The last duplicate wins, and a later one without a value removes the entry:
        // "deep_link_value=a&deep_link_value" gives an empty word.
        for (const auto& item : *components->queryItems) {
            if (item.value) {
                items[item.name] = *item.value;
            } else {
                items.erase(item.name);
            }
        }
        const auto found = items.find("deep_link_value");
        return found == items.end() ? "" : found->second;
    }
    const auto path = url.path();
    // On the attribution host the word is the last path segment: "/abc/plan" gives "plan", and
    // "/abc/" gives an empty word. An empty configured host never matches.
    if (url.host() && !attributionLinkHost.empty() && *url.host() == attributionLinkHost) {
        const auto slash = path.rfind('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }
    // On other hosts the segments are run together without slashes, so "/a/b" becomes "ab".
    std::string joined;
    for (const char c : path) {
        if (c != '/') joined += c;
    }
    return joined;
}

bool AppDelegate::continueUserActivity(UIApplication&, const NSUserActivity& activity) {
    if (activity.activityType != NSUserActivity::browsingWebType) return false;
    if (!activity.webpageURL) return false;
    const auto host = dependencies_ ? dependencies_->appSettings().attributionLinkHost : "";
    // The activity counts as handled even if the word turns out to be unknown.
    handleDeepLinkWord(linkWord(*activity.webpageURL, host));
    return true;
}

std::string AppDelegate::hexString(const Foundation::Data& token) {
    std::string hex;
    hex.reserve(token.size() * 2);
    for (const auto byte : token) {
        // Room for two digits and the terminating zero; a byte of 10 is written as "0a".
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02hhx", byte);
        hex += digits;
    }
    return hex;
}

void AppDelegate::didRegisterForRemoteNotifications(UIApplication&,
                                                    const Foundation::Data& deviceToken) {
    // The token identifies the device to the push service: only a redacted form is logged.
    Console::shared().print("Device token: " +
                            Backend::PushService::redacted(hexString(deviceToken)));
    Backend::Messaging::messaging()->setAPNSToken(deviceToken);
}

void AppDelegate::didReceiveRemoteNotification(
    UIApplication&, const UserInfo& userInfo,
    std::function<void(UIBackgroundFetchResult)> completion) {
    Backend::Messaging::messaging()->appDidReceiveMessage(userInfo);
    const auto id = textOrEmpty(dictionaryEntry(userInfo, "custom"), "i");
    const auto* aps = dictionaryEntry(userInfo, "aps");
    // A payload may carry the alert as plain text instead of a dictionary; this is then null and
    // the title, subtitle and body are tracked as empty.
    const auto* alert = aps ? dictionaryEntry(*aps, "alert") : nullptr;
    AnalyticsService::shared()->track(AnalyticsEvent::push(
        AnalyticsPushEvent::received(id, textOrEmpty(alert, "title"),
                                     textOrEmpty(alert, "subtitle"), textOrEmpty(alert, "body"))));
    completion(UIBackgroundFetchResult::newData);
}

void AppDelegate::willPresent(const std::shared_ptr<UNUserNotificationCenter>&,
                              const UNNotification& notification,
                              std::function<void(UNNotificationPresentationOptions)> completion) {
    const auto& info = notification.request.content.userInfo;
    const auto found = info.find("isOnlyInBackground");
    const auto* onlyInBackground = found == info.end() ? nullptr : found->second.getIf<bool>();
    // Called while the app is in the foreground. Only a boolean true silences the notification; an
    // absent flag or one of another type still shows it with sound.
    if (onlyInBackground && *onlyInBackground) {
        completion(UNNotificationPresentationOptions::none);
        return;
    }
    completion(UNNotificationPresentationOptions::alert | UNNotificationPresentationOptions::sound);
}

void AppDelegate::didReceive(const std::shared_ptr<UNUserNotificationCenter>&,
                             const UNNotificationResponse& response,
                             std::function<void()> completion) {
    if (appCoordinator_) appCoordinator_->handle(response.notification.request);
    completion();
}

void AppDelegate::didReceiveRegistrationToken(Backend::Messaging&,
                                              const std::optional<std::string>& fcmToken) {
    Console::shared().print(
        "Firebase registration token: " +
        (fcmToken ? "Optional(\"" + Backend::PushService::redacted(*fcmToken) + "\")" : "nil"));
    // A missing token is posted as empty text, so observers find the "token" key either way.
    Foundation::NotificationCenter::defaultCenter()->post(
        "FCMToken", nullptr, {{"token", PropertyListValue(fcmToken.value_or(""))}});
}

int vitaluneAppMain(int argc, char** argv) {
    // The class must be registered before UIApplicationMain, which is given the delegate only by
    // name.
    UIApplicationRegisterDelegateClass(AppDelegate::className,
                                       [] { return Foundation::makeShared<AppDelegate>(); });
    return UIApplicationMain(argc, argv, std::nullopt, AppDelegate::className);
}
