/*
 * Drives the notification centre through adding, replacing, firing, opening, permission and
 * relaunch on a simulated clock. The fixture starts that clock at a fixed instant in Berlin time,
 * and tests move it with RunLoop::advance, so fire dates can be compared exactly. Completions and
 * delegate calls arrive through the run loop, which is why tests run it until idle before reading
 * what a callback stored. A recording delegate answers the presentation question from a flag that
 * the request helper puts into userInfo, which links a request to the presentation expected for
 * it.
 */
#include "UserNotifications/UNUserNotificationCenter.hpp"

#include "BerlinSpringDates.hpp"
#include "Foundation/Shared.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/TimeZone.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using Foundation::Date;
using Foundation::Process;
using Foundation::RunLoop;

namespace {


// Keeps what the centre passes to it in call order and completes both callbacks at once, so a test
// can read the vectors as soon as the run loop has turned.
class RecordingDelegate : public UNUserNotificationCenterDelegate {
public:
    void willPresent(const std::shared_ptr<UNUserNotificationCenter>& /*center*/,
                     const UNNotification& notification,
                     std::function<void(UNNotificationPresentationOptions)> completion) override {
        presented.push_back(notification);
        // Stays null when the key is absent, and the completion below tests the pointer before
        // reading it, so a notification without the flag is presented with alert and sound.
        const auto* onlyInBackground =
            notification.request.content.userInfo.contains("isOnlyInBackground")
                ? notification.request.content.userInfo.at("isOnlyInBackground").getIf<bool>()
                : nullptr;
        completion(onlyInBackground && *onlyInBackground
                       ? UNNotificationPresentationOptions::none
                       : UNNotificationPresentationOptions::alert |
                             UNNotificationPresentationOptions::sound);
    }
    void didReceive(const std::shared_ptr<UNUserNotificationCenter>& /*center*/,
                    const UNNotificationResponse& response,
                    std::function<void()> completion) override {
        opened.push_back(response.notification.request.identifier);
        completion();
    }
    std::vector<UNNotification> presented;
    std::vector<std::string> opened;
};

// Builds a request whose title and body derive from its identifier. The flag is written to
// userInfo even when false, so the key is present in whatever this helper makes.
UNNotificationRequest request(std::string identifier,
                              std::shared_ptr<const UNNotificationTrigger> trigger,
                              bool onlyInBackground = false) {
    UNMutableNotificationContent content;
    content.title = identifier + " title";
    content.body = identifier + " body";
    content.sound = UNNotificationSound::defaultSound();
    content.userInfo = {{"isOnlyInBackground", onlyInBackground}};
    // The identifier is moved last, because the title and body above still read it.
    return {std::move(identifier), std::move(content), std::move(trigger)};
}

std::shared_ptr<const UNNotificationTrigger> daily0830() {
    return UNCalendarNotificationTrigger::make({.hour = 8, .minute = 30}, true);
}

class UNUserNotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::ProcessOptions options;
        // Noon on the day before the clocks go forward: the next 08:30 in Berlin is 70200 seconds
        // away, so tests that advance by a few hours never reach a daily request.
        options.startReferenceTime = spring29Noon;
        Process::launch(options);
        Foundation::TimeZone::setCurrent(*Foundation::TimeZone::make("Europe/Berlin"));
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Process::terminate(); }

    // Applies the zone and the console setting again after the relaunch, so that tests need not
    // rely on either surviving it. The start time is not set again.
    static void relaunch() {
        Process::relaunch();
        Foundation::TimeZone::setCurrent(*Foundation::TimeZone::make("Europe/Berlin"));
        Foundation::Console::shared().setEcho(false);
    }
};

TEST_F(UNUserNotificationCenterTest, AddReplacesByIdentifierAndRemovesOnlyTheNamedRequests) {
    const auto center = UNUserNotificationCenter::current();
    center->add(request("a", daily0830()));
    center->add(request("b", daily0830()));
    center->add(request("c", UNTimeIntervalNotificationTrigger::make(60, false)));
    auto replacement = request("b", UNTimeIntervalNotificationTrigger::make(3600, false));
    replacement.content.title = "new b";
    center->add(replacement);
    // The replaced "b" keeps its place between "a" and "c" instead of moving to the end, although
    // both its trigger and its title changed.
    EXPECT_EQ(center->pendingIdentifiers(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(center->pendingRequests()[1].content.title, "new b");

    // An identifier that matches nothing is passed over and does not stop the others from being
    // removed.
    center->removePendingNotificationRequests({"a", "c", "not there"});
    std::vector<UNNotificationRequest> seen;
    bool called = false;
    center->getPendingNotificationRequests([&](std::vector<UNNotificationRequest> requests) {
        seen = std::move(requests);
        called = true;
    });
    // Must be checked before the run loop turns; after runUntilIdle the same flag has to be true.
    EXPECT_FALSE(called) << "completions come on a later turn";
    RunLoop::main().runUntilIdle();
    ASSERT_TRUE(called);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].identifier, "b");

    center->removeAllPendingNotificationRequests();
    EXPECT_TRUE(center->pendingIdentifiers().empty());
    RunLoop::main().advance(7200);
    EXPECT_TRUE(center->deliveries().empty()) << "removed requests never fire";
}

TEST_F(UNUserNotificationCenterTest, DeliversAtTheFireDateAndAsksTheDelegateToPresent) {
    const auto center = UNUserNotificationCenter::current();
    center->setAuthorizationStatus(UNAuthorizationStatus::authorized);
    const auto delegate = Foundation::makeShared<RecordingDelegate>();
    center->setDelegate(delegate);
    center->add(request("shown", UNTimeIntervalNotificationTrigger::make(1.0, false)));
    center->add(request("quiet", UNTimeIntervalNotificationTrigger::make(1.0, false), true));

    RunLoop::main().advance(0.5);
    EXPECT_TRUE(center->deliveries().empty());
    // The two halves add up to exactly 1.0, so this also shows that a request fires when the clock
    // reaches its date, not just after passing it.
    RunLoop::main().advance(0.5);
    ASSERT_EQ(delegate->presented.size(), 2u);
    EXPECT_EQ(delegate->presented[0].date, Date{spring29Noon + 1});
    const auto deliveries = center->deliveries();
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[0].presentation,
              UNNotificationPresentationOptions::alert | UNNotificationPresentationOptions::sound);
    // A notification presented with none is still recorded as a delivery, which is what lets
    // "quiet" be opened below.
    EXPECT_EQ(deliveries[1].presentation, UNNotificationPresentationOptions::none);
    // Neither request repeats, so firing takes both off the pending list.
    EXPECT_TRUE(center->pendingIdentifiers().empty());

    // The return value tells at once whether such a delivery exists, but the delegate's record is
    // read after the loop has run.
    EXPECT_TRUE(center->simulateOpen("quiet"));
    EXPECT_FALSE(center->simulateOpen("never delivered"));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(delegate->opened, (std::vector<std::string>{"quiet"}));

    center->removeDeliveredNotifications({"quiet"});
    ASSERT_EQ(center->deliveries().size(), 1u);
    EXPECT_EQ(center->deliveries()[0].notification.request.identifier, "shown");
}

TEST_F(UNUserNotificationCenterTest, ReplacedRequestFiresOnlyAtItsNewDate) {
    const auto center = UNUserNotificationCenter::current();
    center->setAuthorizationStatus(UNAuthorizationStatus::authorized);
    center->add(request("r", UNTimeIntervalNotificationTrigger::make(1.0, false)));
    center->add(request("r", UNTimeIntervalNotificationTrigger::make(10.0, false)));
    // Passes the first date at 1 second but not the second at 10, so a leftover timer from the
    // replaced request would show up here as a delivery.
    RunLoop::main().advance(5);
    EXPECT_TRUE(center->deliveries().empty());
    EXPECT_EQ(center->nextFireDate("r"), Date{spring29Noon + 10});
    RunLoop::main().advance(5);
    ASSERT_EQ(center->deliveries().size(), 1u);
    EXPECT_EQ(center->deliveries()[0].notification.date, Date{spring29Noon + 10});
}

TEST_F(UNUserNotificationCenterTest, RepeatingCalendarRequestFiresEachDayAtItsLocalTime) {
    const auto center = UNUserNotificationCenter::current();
    center->setAuthorizationStatus(UNAuthorizationStatus::authorized);
    center->add(request("daily", daily0830()));
    EXPECT_EQ(center->nextFireDate("daily"), Date{spring30At0830});

    // Ends at 13:00 on 31 March, past the 08:30 firings of the 30th and 31st. The one delivery
    // left carries the later date, and the next firing is on 1 April.
    RunLoop::main().advance(2 * 86400);
    const auto deliveries = center->deliveries();
    ASSERT_EQ(deliveries.size(), 1u) << "a repeat replaces the earlier delivery of its request";
    EXPECT_EQ(deliveries[0].notification.date, Date{spring30At0830 + 86400});
    EXPECT_EQ(center->nextFireDate("daily"), Date{spring30At0830 + 2 * 86400});
}

TEST_F(UNUserNotificationCenterTest, NothingIsDeliveredWithoutPermission) {
    const auto center = UNUserNotificationCenter::current();
    center->setAuthorizationStatus(UNAuthorizationStatus::denied);
    center->add(request("once", UNTimeIntervalNotificationTrigger::make(1.0, false)));
    RunLoop::main().advance(2);
    EXPECT_TRUE(center->deliveries().empty());
    // The one-shot is used up when its date passes, even though nothing was shown; it does not
    // wait for permission to be given later.
    EXPECT_TRUE(center->pendingIdentifiers().empty());
}

TEST_F(UNUserNotificationCenterTest, AuthorisationPromptsOnceAndSettingsFollowTheAnswer) {
    const auto center = UNUserNotificationCenter::current();
    center->setSimulatedUserAnswer(false);
    std::vector<bool> answers;
    // Captures answers by reference, so the run loop has to deliver the completions while this
    // test body is still running.
    const auto ask = [&] {
        center->requestAuthorization(UNAuthorizationOptions::alert | UNAuthorizationOptions::sound,
                                     [&](bool granted, std::optional<UNError> error) {
                                         EXPECT_FALSE(error.has_value());
                                         answers.push_back(granted);
                                     });
    };
    ask();
    EXPECT_TRUE(answers.empty());
    RunLoop::main().runUntilIdle();
    ask();
    RunLoop::main().runUntilIdle();
    // The second request gets the stored refusal without asking again, hence two answers but a
    // prompt count of 1.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(center->authorizationPromptCount(), 1);

    std::optional<UNNotificationSettings> settings;
    center->getNotificationSettings([&](UNNotificationSettings value) { settings = value; });
    RunLoop::main().runUntilIdle();
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->authorizationStatus, UNAuthorizationStatus::denied);

    // Changes the status directly, as if the user had switched it in settings; the next request
    // then reports true, still without a new prompt.
    center->setAuthorizationStatus(UNAuthorizationStatus::authorized);
    ask();
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(answers.back());
    EXPECT_EQ(center->authorizationPromptCount(), 1);
}

TEST_F(UNUserNotificationCenterTest, ProvisionalRequestIsGrantedWithoutPrompt) {
    const auto center = UNUserNotificationCenter::current();
    // With a refusal prepared, a granted result cannot have come from the simulated prompt.
    center->setSimulatedUserAnswer(false);
    // Starts empty, so a completion that never ran fails the comparison with true instead of
    // passing as a plain false would allow.
    std::optional<bool> granted;
    center->requestAuthorization(UNAuthorizationOptions::provisional,
                                 [&](bool value, std::optional<UNError>) { granted = value; });
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(granted, true);
    EXPECT_EQ(center->authorizationStatus(), UNAuthorizationStatus::provisional);
    EXPECT_EQ(center->authorizationPromptCount(), 0);
}

TEST_F(UNUserNotificationCenterTest, FailedAddReportsTheErrorAndStoresNothing) {
    const auto center = UNUserNotificationCenter::current();
    // Applies to one add: the first call takes the error and the second succeeds, which its empty
    // optional reports.
    center->failNextAdd({"No space left"});
    std::vector<std::optional<UNError>> results;
    const auto add = [&](const char* identifier) {
        center->add(request(identifier, daily0830()),
                    [&](std::optional<UNError> error) { results.push_back(error); });
    };
    add("first");
    add("second");
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0], UNError{"No space left"});
    EXPECT_FALSE(results[1].has_value());
    EXPECT_EQ(center->pendingIdentifiers(), (std::vector<std::string>{"second"}));
}

TEST_F(UNUserNotificationCenterTest, RelaunchKeepsPermissionAndPendingRequestsAndStillFires) {
    {
        const auto center = UNUserNotificationCenter::current();
        center->setAuthorizationStatus(UNAuthorizationStatus::authorized);
        center->add(request("daily", daily0830(), true));
        center->add(request("soon", UNTimeIntervalNotificationTrigger::make(3600, false)));
        center->add(request("gone", daily0830()));
        center->removePendingNotificationRequests({"gone"});
    }
    // The block above has let go of its local pointer to the centre by now, so the test holds no
    // handle from before the relaunch and has to fetch the centre again.
    relaunch();
    const auto center = UNUserNotificationCenter::current();
    EXPECT_EQ(center->authorizationStatus(), UNAuthorizationStatus::authorized);
    EXPECT_EQ(center->pendingIdentifiers(), (std::vector<std::string>{"daily", "soon"}));
    const auto daily = center->pendingRequests()[0];
    // Compares with a boolean property-list value, so the flag must come back from the store with
    // its type as well as its content.
    EXPECT_EQ(daily.content.userInfo.at("isOnlyInBackground"), Foundation::PropertyListValue(true));
    ASSERT_TRUE(daily.trigger && daily.trigger->repeats());
    // The interval still counts from the original add: the due date is the same absolute instant
    // as before the relaunch.
    EXPECT_EQ(center->nextFireDate("soon"), Date{spring29Noon + 3600});

    // Reaches "soon" exactly, while "daily" is still 66600 seconds away, so one delivery is
    // expected.
    RunLoop::main().advance(3600);
    ASSERT_EQ(center->deliveries().size(), 1u);
    EXPECT_EQ(center->deliveries()[0].notification.request.identifier, "soon");
}

TEST_F(UNUserNotificationCenterTest, DamagedStoreIsSetAsideAndTheCentreStartsEmpty) {
    const auto directory = Process::current().sandboxRoot() / "Library" / "UserNotifications";
    std::filesystem::create_directories(directory);
    // The text breaks off inside a key, after a complete authorised status; the status must still
    // come out as notDetermined, so nothing is salvaged from the readable part. The temporary
    // stream closes at the end of this statement, which puts the bytes on disk before the centre
    // is fetched.
    std::ofstream(directory / "center.json") << "{\"authorizationStatus\": \"authorized\", \"pen";
    const auto center = UNUserNotificationCenter::current();
    EXPECT_EQ(center->authorizationStatus(), UNAuthorizationStatus::notDetermined);
    EXPECT_TRUE(center->pendingIdentifiers().empty());
    // The damaged data is kept under a new name instead of being discarded, and the console says
    // so.
    EXPECT_TRUE(std::filesystem::exists(directory / "center.json.corrupt-1"));
    EXPECT_TRUE(Foundation::Console::shared().contains("damaged store set aside"));
}

} // namespace
