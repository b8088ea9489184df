/*
 * Drives the push service in a launched process and checks permission changes, clicks, user tags
 * and what it logs. One recorder serves as both permission observer and click listener, and the
 * request helper adds its completion results to the same event list, so a comparison of that list
 * also checks the order in which the calls came. The service answers through the main run loop, so
 * the tests run it until idle before they look at what was recorded. The process is launched
 * before and terminated after each test, which keeps service state from passing between them.
 */
#include "Backend/PushService.hpp"

#include "Foundation/Shared.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

using Backend::PushNotification;
using Backend::PushPermissionState;
using Backend::PushService;
using Foundation::Process;
using Foundation::RunLoop;

namespace {

// Turns callbacks into plain data. Permission changes become text such as "permission true", which
// can be compared with completion results in one vector, while clicks are kept whole so that
// absent fields can be examined.
class RecordingPushObserver : public Backend::PushPermissionObserver,
                              public Backend::PushClickListener {
public:
    void onNotificationPermissionDidChange(bool permission) override {
        events.push_back(std::string("permission ") + (permission ? "true" : "false"));
    }
    void onClickNotification(const PushNotification& notification) override {
        clicks.push_back(notification);
    }
    std::vector<std::string> events;
    std::vector<PushNotification> clicks;
};

class PushServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        Foundation::Console::shared().setEcho(false);
        kit = PushService::shared();
        kit->addPermissionObserver(observer);
        kit->addClickListener(observer);
        kit->initialize("00000000-0000-4000-8000-000000000000", std::nullopt);
    }
    void TearDown() override { Process::terminate(); }

    // Asks for permission and runs the main loop until idle, so the completion and any observer
    // call have been recorded when this returns.
    void request() {
        kit->requestPermission([this](bool accepted) {
            observer->events.push_back(std::string("completion ") + (accepted ? "true" : "false"));
        });
        RunLoop::main().runUntilIdle();
    }

    std::shared_ptr<PushService> kit;
    std::shared_ptr<RecordingPushObserver> observer =
        Foundation::makeShared<RecordingPushObserver>();
};

TEST_F(PushServiceTest, PermissionRequestGoesThroughTheDeviceCentreAndTellsObserversOfChanges) {
    EXPECT_EQ(kit->permissionNative(), PushPermissionState::notDetermined);
    request();
    request();
    // Two requests leave three events: the first reports the change and then its completion, the
    // second reports its completion alone because the permission stayed true. The device was asked
    // once.
    EXPECT_EQ(observer->events,
              (std::vector<std::string>{"permission true", "completion true", "completion true"}));
    EXPECT_EQ(kit->permissionNative(), PushPermissionState::authorized);
    EXPECT_EQ(UNUserNotificationCenter::current()->authorizationPromptCount(), 1);

    observer->events.clear();
    UNUserNotificationCenter::current()->setAuthorizationStatus(UNAuthorizationStatus::denied);
    // The status was changed at the notification centre, behind the service's back, so the service
    // has to read it again before it can report the change.
    kit->refreshPermission();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(observer->events, (std::vector<std::string>{"permission false"}));
    EXPECT_EQ(kit->permissionNative(), PushPermissionState::denied);
}

TEST_F(PushServiceTest, RefusalReportsFalse) {
    // The answer has to be in place before the request, because the request helper does not return
    // until the prompt has been answered.
    UNUserNotificationCenter::current()->setSimulatedUserAnswer(false);
    request();
    EXPECT_EQ(observer->events, (std::vector<std::string>{"completion false"}))
        << "false was already the known permission";
    EXPECT_FALSE(kit->permission());
}

TEST_F(PushServiceTest, ClicksReachListenersWithMissingFieldsAbsent) {
    kit->simulateClick({.notificationId = "n-1",
                        .title = "Hello",
                        .subtitle = std::nullopt,
                        .body = "Measure now"});
    EXPECT_TRUE(observer->clicks.empty()) << "listeners hear of it on the kit's queue";
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(observer->clicks.size(), 1u);
    EXPECT_FALSE(observer->clicks[0].subtitle.has_value());

    // Removal goes by the observer's address. The empty click that follows must leave the count at
    // the 1 reached above.
    kit->removeClickListener(observer.get());
    kit->simulateClick({});
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(observer->clicks.size(), 1u);
}

TEST_F(PushServiceTest, LoginAndTagsBelongToThePushUser) {
    kit->login("user-1");
    kit->sendTag("age_range", "34");
    kit->sendTag("gender", "male");
    // A second value for a tag replaces the first, so age_range ends as 35, and with gender
    // deleted one tag is left. Logout then clears the tags together with the id.
    kit->sendTag("age_range", "35");
    kit->deleteTag("gender");
    EXPECT_EQ(kit->externalId(), "user-1");
    EXPECT_EQ(kit->tags(), (std::map<std::string, std::string>{{"age_range", "35"}}));
    kit->logout();
    EXPECT_FALSE(kit->externalId().has_value());
    EXPECT_TRUE(kit->tags().empty());
}

TEST_F(PushServiceTest, RedactedTokenHidesAllButTheLastFourCharacters) {
    // The number is the length of the token: 20 characters show their last four, while the 5 of
    // "short" show none, since a tail would give most of them away.
    EXPECT_EQ(PushService::redacted("0123456789abcdef0123"), "<redacted 20 …0123>");
    EXPECT_EQ(PushService::redacted("short"), "<redacted 5>");
    EXPECT_EQ(PushService::redacted(""), "<redacted 0>");
}

TEST_F(PushServiceTest, VerboseLogNamesNeitherTheAppIdNorThePushToken) {
    const std::string appId = "6f1c2d3e-4a5b-4c6d-8e7f-90a1b2c3d4e5";
    const std::string token = "a1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4";
    kit->setLogLevel(Backend::PushLogLevel::verbose);
    kit->initialize(appId, std::nullopt);
    kit->setPushToken(token);
    kit->login("user-1");
    kit->sendTag("points", "3");
    request();

    const auto lines = Foundation::Console::shared().lines();
    EXPECT_TRUE(Foundation::Console::shared().contains("PushService: initialized"));
    EXPECT_TRUE(
        Foundation::Console::shared().contains("PushService: push token <redacted 40 …c3d4>"));
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(appId), std::string::npos) << line;
        // Searching for the first eight characters also catches a token that was cut short in the
        // log. The permitted tail, c3d4, is too short to match.
        EXPECT_EQ(line.find(token.substr(0, 8)), std::string::npos) << line;
    }
    EXPECT_EQ(kit->pushToken(), token) << "the kit itself keeps the token";
}

} // namespace
