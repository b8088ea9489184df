/*
 * Drives the application lifecycle through static calls and checks what a delegate and the
 * notification centre get to see. A recording delegate turns each callback into a short string, so
 * a test compares one ordered list instead of separate flags. The fixture launches the process
 * before a test and terminates it afterwards, and the delegate is set before the driver calls
 * whose callbacks are checked.
 */
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/ObservationToken.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIApplication.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Foundation::NotificationCenter;
using Foundation::Process;
using Strings = std::vector<std::string>;

namespace {

class RecordingDelegate : public UIApplicationDelegate {
public:
    // Keeps only the number of options, so a launch without any is recorded as "launch 0".
    bool didFinishLaunching(UIApplication&, const Options& options) override {
        calls.push_back("launch " + std::to_string(options.size()));
        return true;
    }
    void didBecomeActive(UIApplication&) override { calls.push_back("active"); }
    void willResignActive(UIApplication&) override { calls.push_back("resign"); }
    void didEnterBackground(UIApplication&) override { calls.push_back("background"); }
    void willEnterForeground(UIApplication&) override { calls.push_back("foreground"); }
    void willTerminate(UIApplication&) override { calls.push_back("terminate"); }
    bool open(UIApplication&, const Foundation::URL& url, const Options&) override {
        calls.push_back("open " + url.absoluteString());
        return true;
    }
    void didRegisterForRemoteNotifications(UIApplication&, const Foundation::Data& token) override {
        calls.push_back("token " + std::to_string(token.size()));
    }
    // Answers through `done` before returning, which lets the test compare the driver's return
    // value with `newData` straight away.
    void didReceiveRemoteNotification(UIApplication&, const UserInfo&,
                                      std::function<void(UIBackgroundFetchResult)> done) override {
        calls.push_back("push");
        done(UIBackgroundFetchResult::newData);
    }

    // In order of arrival across all callbacks, so a missing, repeated or swapped call makes the
    // comparison fail.
    Strings calls;
};

class ApplicationLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }
};

TEST_F(ApplicationLifecycleTest, TheDriverWalksTheDelegateAndTheNotificationsThroughTheStates) {
    const auto delegate = Foundation::makeShared<RecordingDelegate>();
    UIApplicationLifecycle::setDelegate(delegate);
    Strings posted;
    // The block writes to `posted` by reference; `posted` is declared first and therefore outlives
    // `token`.
    const auto token = NotificationCenter::defaultCenter()->addObserver(
        "", std::nullopt, [&](const Foundation::Notification& n) { posted.push_back(n.name); });

    EXPECT_EQ(UIApplicationLifecycle::state(), UIApplicationState::inactive);
    EXPECT_TRUE(UIApplicationLifecycle::launch());
    UIApplicationLifecycle::becomeActive();
    // One call, two steps: an active application resigns first and then enters the background.
    // `enterForeground` likewise yields "foreground" and then "active".
    UIApplicationLifecycle::enterBackground();
    EXPECT_EQ(UIApplicationLifecycle::state(), UIApplicationState::background);
    UIApplicationLifecycle::enterForeground();
    EXPECT_EQ(UIApplicationLifecycle::state(), UIApplicationState::active);
    UIApplicationLifecycle::terminate();
    // Must leave no trace after termination: both lists below end with the terminate entry.
    UIApplicationLifecycle::becomeActive();

    // Five effective driver calls give seven entries, as the background and foreground calls add
    // two each.
    EXPECT_EQ(delegate->calls, (Strings{"launch 0", "active", "resign", "background", "foreground",
                                        "active", "terminate"}));
    EXPECT_EQ(posted, (Strings{UIApplicationLifecycle::didFinishLaunchingNotification,
                               UIApplicationLifecycle::didBecomeActiveNotification,
                               UIApplicationLifecycle::willResignActiveNotification,
                               UIApplicationLifecycle::didEnterBackgroundNotification,
                               UIApplicationLifecycle::willEnterForegroundNotification,
                               UIApplicationLifecycle::didBecomeActiveNotification,
                               UIApplicationLifecycle::willTerminateNotification}));
}

TEST_F(ApplicationLifecycleTest, TokensArriveOnlyAfterRegistrationAndPushesAreAnswered) {
    const auto delegate = Foundation::makeShared<RecordingDelegate>();
    UIApplicationLifecycle::setDelegate(delegate);
    // A token that comes before registration is dropped, not kept for later: the final list holds
    // a single "token 3", from the second delivery.
    UIApplicationLifecycle::deliverDeviceToken({1, 2, 3});
    EXPECT_TRUE(delegate->calls.empty());
    UIApplicationLifecycle::registerForRemoteNotifications();
    UIApplicationLifecycle::deliverDeviceToken({0, 2, 3});
    EXPECT_EQ(UIApplicationLifecycle::receiveRemoteNotification({}),
              UIBackgroundFetchResult::newData);
    const auto url = Foundation::URL::make("com.vitalune://login");
    // Stops the test here if the URL did not parse, before `*url` is dereferenced.
    ASSERT_TRUE(url);
    EXPECT_TRUE(UIApplicationLifecycle::openURL(*url));
    EXPECT_EQ(delegate->calls, (Strings{"token 3", "push", "open com.vitalune://login"}));

    // The shared application and the static driver work on the same state: a badge set through one
    // is read through the other.
    const auto application = UIApplication::shared();
    EXPECT_EQ(application->delegate(), delegate);
    EXPECT_TRUE(application->isRegisteredForRemoteNotifications());
    application->setApplicationIconBadgeNumber(3);
    EXPECT_EQ(UIApplicationLifecycle::applicationIconBadgeNumber(), 3);
    // Neither registration, a push nor an opened URL activates the application.
    EXPECT_EQ(application->applicationState(), UIApplicationState::inactive);

    Process::relaunch();
    // The local `delegate` still owns the object, so this shows that the driver let go of its
    // reference.
    EXPECT_FALSE(UIApplicationLifecycle::delegate()) << "a relaunch starts without a delegate";
}

} // namespace
