/*
 * Drives the application delegate through launch, opened links, universal links, push tokens and
 * incoming pushes, then checks the results in the coordinator, the kits and the log. A test
 * creates a Launch object to bring the app up and sends most events through
 * UIApplicationLifecycle, as the system would. The kits are shared across the process, so the
 * fixture starts and ends the process around each test, and Launch objects exist only in between.
 */
#include "LaunchHarness.hpp"

#include "Vitalune/Application/DeepLinkAction.hpp"
#include "Vitalune/Screens/Entry/Splash/Application/SplashViewController.hpp"
#include "Ads/MobileAds.hpp"
#include "Backend/Messaging.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "SocialKits/SocialKits.hpp"
#include "UIKit/ImageCache.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIWindow.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

#include <gtest/gtest.h>

namespace app_delegate_test {

using launch_harness::Launch;
using launch_harness::LaunchOptions;

class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }

    // Gives the first line that starts with the prefix, or the size of the list when there is
    // none. That result is not a valid index, but it compares greater than every real one, which
    // the order checks below make use of.
    static std::size_t indexOf(const std::vector<std::string>& lines, const std::string& prefix) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].rfind(prefix, 0) == 0) return i;
        }
        return lines.size();
    }
};

TEST_F(AppDelegateTest, LaunchSetsUpTheKitsTheThreeWindowsAndTheRootCoordinator) {
    LaunchOptions options;
    options.prepareContainer = false;
    const Launch app(options);
    const auto& delegate = *app.delegate;

    EXPECT_TRUE(SocialKits::SocialNetworkKit::shared()->didFinishLaunching());
    EXPECT_FALSE(SocialKits::SocialNetworkKit::shared()->autoLogAppEventsEnabled());
    EXPECT_EQ(Backend::Messaging::messaging()->delegate(), app.delegate);
    EXPECT_TRUE(UIApplicationLifecycle::isRegisteredForRemoteNotifications());
    // 314572800 is 300 × 1024 × 1024. The 300 on the next line is a separate limit on the number
    // of entries.
    EXPECT_EQ(ImageCache::shared()->totalCostLimit(), 314572800u);
    EXPECT_EQ(ImageCache::shared()->countLimit(), 300u);
    EXPECT_TRUE(Ads::MobileAds::shared()->isStarted());
    EXPECT_TRUE(Ads::AdsNetwork::shared()->isStarted());

    ASSERT_NE(delegate.window(), nullptr);
    EXPECT_EQ(delegate.window()->rootViewController(), app.coordinator()->splashViewController());
    EXPECT_TRUE(delegate.window()->isKeyWindow());
    const auto& update = delegate.updateNotificationWindow();
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->tag(), 100);
    // One level above the status bar lets this window cover it once shown. After launch it must
    // stay hidden, with its root controller already in place.
    EXPECT_EQ(update->windowLevel(), UIWindowLevel::statusBar + 1);
    EXPECT_TRUE(update->isHidden());
    EXPECT_NE(update->rootViewController(), nullptr);
    const auto& media = delegate.mediaPlayerWindow();
    ASSERT_NE(media, nullptr);
    EXPECT_EQ(media->windowLevel(), UIWindowLevel::normal);
    EXPECT_EQ(media->overrideUserInterfaceStyle(), UIUserInterfaceStyle::light);
    EXPECT_TRUE(media->isHidden());
    EXPECT_NE(media->rootViewController(), nullptr);

    // The container's log lines come in its order, after the reminders were scheduled.
    const auto lines = Launch::lines();
    const auto project = indexOf(lines, "Project directory: ");
    const auto device = indexOf(lines, "Device info: iPhone 13 Pro, iOS");
    // A missing device line would still pass this comparison, since its index would be the list
    // size. The next check rules that out, and the two together show that both lines exist.
    EXPECT_LT(project, device);
    EXPECT_LT(device, lines.size());
    EXPECT_NE(lines[device].find(", wideCamera: "), std::string::npos);
}

TEST_F(AppDelegateTest, CustomSchemeLinksPassOnlyTheAllowedWords) {
    const Launch app;
    struct Case {
        const char* url;
        std::optional<DeepLinkAction> action;
        bool answer;
    };
    // With the sign-in kit answering yes, a link handed on to it returns true. Once this is
    // switched off at the end, a web link returns false.
    SocialKits::SignInKit::shared()->setHandlesURLs(true);
    // Words are matched with case, so LOGIN sets no action while login does. The answer is true
    // even for an unknown word or a link with no word at all, so it says nothing about whether an
    // action was found.
    const Case cases[] = {
        {"com.vitalune://LOGIN", std::nullopt, true},
        {"com.vitalune://login", DeepLinkAction::login, true},
        {"com.vitalune://smc80bn8", DeepLinkAction::onelink, true},
        {"com.vitalune://other", std::nullopt, true},
        {"com.vitalune:", std::nullopt, true},
        {"https://example.org/login", std::nullopt, true}, // the sign-in kit's answer
    };
    // On the splash a link waits; the waiting one is the last recognised.
    std::optional<DeepLinkAction> waiting;
    // The rows depend on their order, as one app instance takes them all. LOGIN comes first, while
    // nothing is waiting; login is then replaced by onelink, and the later rows must leave onelink
    // in place.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto url = Foundation::URL::make(c.url);
        ASSERT_TRUE(url);
        EXPECT_EQ(UIApplicationLifecycle::openURL(*url), c.answer);
        if (c.action) waiting = c.action;
        EXPECT_EQ(app.coordinator()->deepLinkAction(), waiting);
    }
    SocialKits::SignInKit::shared()->setHandlesURLs(false);
    EXPECT_FALSE(UIApplicationLifecycle::openURL(*Foundation::URL::make("https://example.org/x")));
}

TEST_F(AppDelegateTest, UniversalLinksTakeTheQueryValueOrThePath) {
    const std::string host = "links.example.com";
    struct Case {
        const char* url;
        std::string word;
    };
    // On the attribution host the leading path part is dropped, so /a/smc80bn8 gives smc80bn8. On
    // other hosts the parts are run together: /lo/gin gives login, /x/login gives xlogin. If there
    // is a query, only deep_link_value counts and its last occurrence wins, even one without a
    // value; the path is not used as a fallback, so /login?other=1 yields no word.
    const Case cases[] = {
        {"https://links.example.com/a/smc80bn8", "smc80bn8"},
        {"https://other.example.org/login", "login"},
        {"https://other.example.org/lo/gin", "login"},
        {"https://other.example.org/x/login", "xlogin"},
        {"https://any.example.org/path?deep_link_value=download", "download"},
        {"https://any.example.org/path?a=1&deep_link_value=x&deep_link_value=login", "login"},
        {"https://any.example.org/path?deep_link_value=login&deep_link_value", ""},
        {"https://any.example.org/login?other=1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(AppDelegate::linkWord(*Foundation::URL::make(c.url), host), c.word);
    }

    const Launch app;
    // The link to links.example.com further down needs the app to use this same host. Treated as
    // any other host, /q/smc80bn8 would become qsmc80bn8 and no action would follow.
    ASSERT_EQ(app.dependencies().appSettings().attributionLinkHost, host);
    const auto web = [](const char* url) {
        return NSUserActivity{NSUserActivity::browsingWebType, Foundation::URL::make(url)};
    };
    // The link holds a known word, so it is the activity type alone that gets it refused.
    EXPECT_FALSE(UIApplicationLifecycle::continueUserActivity({"other", Foundation::URL::make(
                                                                            "https://x.org/login")}));
    EXPECT_EQ(app.coordinator()->deepLinkAction(), std::nullopt);
    EXPECT_FALSE(UIApplicationLifecycle::continueUserActivity({NSUserActivity::browsingWebType, {}}));
    // A browsing activity with a URL is accepted even when it yields no action; only the
    // coordinator shows the difference.
    EXPECT_TRUE(UIApplicationLifecycle::continueUserActivity(web("https://x.org/?a=b")));
    EXPECT_EQ(app.coordinator()->deepLinkAction(), std::nullopt);
    EXPECT_TRUE(UIApplicationLifecycle::continueUserActivity(web("https://links.example.com/q/smc80bn8")));
    EXPECT_EQ(app.coordinator()->deepLinkAction(), DeepLinkAction::onelink);
}

TEST_F(AppDelegateTest, TokensAreLoggedRedactedAndTheHexKeepsLeadingZeros) {
    // Each byte must give two digits. Without the padding, these five bytes would print as 1ab0fff
    // instead of 01ab000fff.
    EXPECT_EQ(AppDelegate::hexString({0x01, 0xab, 0x00, 0x0f, 0xff}), "01ab000fff");
    EXPECT_EQ(AppDelegate::hexString({}), "");

    const Launch app;
    // As hex this is 0a1b2c3d4e5f6071, the text searched for in the log below. The messaging kit
    // still has to receive the bytes unchanged.
    const Foundation::Data token{0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f, 0x60, 0x71};
    UIApplicationLifecycle::deliverDeviceToken(token);
    EXPECT_EQ(Backend::Messaging::messaging()->apnsToken(), token);

    // Declared before the observer, whose callback writes to it by reference, so it outlives the
    // observer.
    std::optional<std::string> posted;
    const auto observer = Foundation::NotificationCenter::defaultCenter()->addObserver(
        "FCMToken", std::nullopt, [&](const Foundation::Notification& note) {
            // The pointer from getIf is dereferenced unchecked, so the token entry has to be a
            // string in each post, including the one for a missing token.
            posted = *note.userInfo.at("token").getIf<std::string>();
        });
    Backend::Messaging::messaging()->deliverRegistrationToken("fcm-secret-token-1234");
    EXPECT_EQ(posted, "fcm-secret-token-1234");
    // A missing token is still posted and replaces the earlier one, so listeners learn that it is
    // gone.
    Backend::Messaging::messaging()->deliverRegistrationToken(std::nullopt);
    EXPECT_EQ(posted, "");

    for (const auto& line : Launch::lines()) {
        EXPECT_EQ(line.find("0a1b2c3d4e5f6071"), std::string::npos) << line;
        // The search text stops before -1234, so a log line may show the ending of the token but
        // not its main part.
        EXPECT_EQ(line.find("fcm-secret-token"), std::string::npos) << line;
    }
    EXPECT_TRUE(Launch::logged("Device token: "));
    EXPECT_TRUE(Launch::logged("Firebase registration token: nil"));
}

TEST_F(AppDelegateTest, PushesAreCountedAndForegroundPresentationFollowsTheFlag) {
    const Launch app;
    using Dictionary = Foundation::PropertyListValue::Dictionary;
    const Dictionary push{{"custom", Dictionary{{"i", "push-7"}}},
                          {"aps", Dictionary{{"alert", Dictionary{{"title", "T"}, {"body", "B"}}}}}};
    EXPECT_EQ(UIApplicationLifecycle::receiveRemoteNotification(push),
              UIBackgroundFetchResult::newData);
    // A custom entry of the wrong type must not stop the push from being passed on: both pushes
    // are counted and both answer newData.
    EXPECT_EQ(UIApplicationLifecycle::receiveRemoteNotification({{"custom", "not a map"}}),
              UIBackgroundFetchResult::newData);
    EXPECT_EQ(Backend::Messaging::messaging()->messages().size(), 2u);
    EXPECT_TRUE(Launch::logged("[TRACK EVENT]: Push_received"));

    struct Case {
        const char* name;
        Dictionary info;
        UNNotificationPresentationOptions expected;
    };
    const auto shown = UNNotificationPresentationOptions::alert | UNNotificationPresentationOptions::sound;
    // Only a real boolean true holds back the alert and sound. False, a missing key and the text
    // "yes" all lead to normal presentation.
    const Case cases[] = {
        {"only in background", {{"isOnlyInBackground", true}}, UNNotificationPresentationOptions::none},
        {"false", {{"isOnlyInBackground", false}}, shown},
        {"absent", {}, shown},
        {"not a flag", {{"isOnlyInBackground", "yes"}}, shown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UNNotification notification;
        notification.request.content.userInfo = c.info;
        // Starts empty, so a handler that is never called fails the check. The handler must also
        // run before willPresent returns, because the answer is read straight afterwards.
        std::optional<UNNotificationPresentationOptions> answer;
        app.delegate->willPresent(nullptr, notification,
                                  [&](UNNotificationPresentationOptions o) { answer = o; });
        EXPECT_EQ(answer, c.expected);
    }
}

TEST_F(AppDelegateTest, NoSettingValueReachesTheLog) {
    const Launch app;
    // Time moves on before the log is read, so lines written by work due in that span are searched
    // too.
    Launch::advance(10);
    const auto& settings = app.dependencies().appSettings();
    for (const auto& value : {settings.adUnitID, settings.attributionLinkHost, settings.appStorePage,
                              settings.appStoreID}) {
        // An empty text is found at position 0 of any line, so an unset value would fail every
        // search below for the wrong reason. The assertion stops the test first.
        ASSERT_FALSE(value.empty());
        for (const auto& line : Launch::lines()) {
            EXPECT_EQ(line.find(value), std::string::npos) << line;
        }
    }
}

} // namespace app_delegate_test
