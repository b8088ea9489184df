/*
 * Checks the notification service from texts to delivery: the identifier and wording of each kind,
 * the triggers built from components, a date or an interval, the daily series, removal, and
 * whether a notification shows in the foreground. Most tests schedule through the service and then
 * read the simulated centre's pending requests or deliveries. Running the main loop until idle
 * completes an add without moving the clock, while advancing it makes requests fire. Texts missing
 * from the fixture's small table come back as their keys, which lets the tests see which key was
 * looked up.
 */
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"

#include "Foundation/Shared.hpp"
#include "LocalNotificationFixture.hpp"

#include "UserNotifications/UNNotificationTrigger.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <set>

using Foundation::Date;
using Foundation::RunLoop;
using Kind = LocalNotificationService::NotificationType;
using Case = Kind::Case;
using Option = LocalNotificationService::NotificationOption;

namespace {

// Starts each test with permission granted and the service of the newly launched process. The base
// SetUp has to come first, since it launches that process.
class LocalNotificationServiceTest : public LocalNotificationFixture {
protected:
    void SetUp() override {
        LocalNotificationFixture::SetUp();
        center()->setAuthorizationStatus(UNAuthorizationStatus::authorized);
        service = LocalNotificationService::shared();
    }

    std::shared_ptr<LocalNotificationService> service;
};

// Passes the service's answer on to the centre, so the presentation recorded with a delivery is
// the one the service chose.
class PresentingDelegate : public UNUserNotificationCenterDelegate {
public:
    void willPresent(const std::shared_ptr<UNUserNotificationCenter>& /*center*/,
                     const UNNotification& notification,
                     std::function<void(UNNotificationPresentationOptions)> completion) override {
        completion(LocalNotificationService::presentationOptions(notification));
    }
};

// The reminder kind is left out of the table because its wording is drawn at random; it has a test
// of its own.
TEST_F(LocalNotificationServiceTest, EveryKindGivesItsIdentifierAndTexts) {
    const std::string sleepBody = "Dive into the details of your restful night and discover "
                                  "insights to enhance your sleep quality. Sleep well, live well!";
    const std::string workoutBody =
        "Dive into the details of your fitness journey. Keep up the great work, and let every "
        "workout be a step closer to your health and wellness goals!";
    struct Row {
        const char* name;
        Kind kind;
        std::string identifier;
        std::string title;
        std::string body;
    };
    // Only the heart score texts and the trends title are in the fixture's table, so most rows
    // expect plain keys. The number replaces each placeholder, which gives "2 measurements to go
    // (2)", and 0 takes the plural form. The challenge kind is the one whose identifier,
    // "tryChallenge", differs from its case name.
    const Row cases[] = {
        {"heart score, none left", Kind::heartScore(0), "heartScore", "Your heart score",
         "0 measurements to go (0)"},
        {"heart score, one left", Kind::heartScore(1), "heartScore", "Your heart score",
         "1 measurement to go"},
        {"heart score, two left", Kind::heartScore(2), "heartScore", "Your heart score",
         "2 measurements to go (2)"},
        {"continue challenge 1", Kind::Case::continueChallengeVersion1, "continueChallengeVersion1",
         "push_continue_challenge_title1", "push_continue_challenge_description1"},
        {"continue challenge 2", Kind::Case::continueChallengeVersion2, "continueChallengeVersion2",
         "push_continue_challenge_title2", "push_continue_challenge_description2"},
        {"challenge results", Kind::Case::seeChallengeResults, "seeChallengeResults",
         "push_challenge_results_title", "push_challenge_results_description"},
        {"heart score changed", Kind::Case::heartScoreIsChanged, "heartScoreIsChanged",
         "push_heart_score_changed_title", "push_heart_score_changed_description"},
        {"heart score ready", Kind::Case::heartScoreIsReady, "heartScoreIsReady",
         "push_heart_score_ready_title", "push_heart_score_ready_description"},
        {"readiness", Kind::Case::readiness, "readiness", "push_readiness_title",
         "push_readiness_description"},
        {"heart-risk test", Kind::Case::heartRiskTest, "heartRiskTest",
         "push_heart_risk_test_title", "push_heart_risk_test_description"},
        {"challenge", Kind::Case::challenge, "tryChallenge", "push_challenge_title",
         "push_challenge_description"},
        {"trends", Kind::Case::trends, "trends", "See your trends", "push_trends_description"},
        {"sleep", Kind::Case::activitySleep, "activitySleep", "Your latest sleep record is here!",
         sleepBody},
        {"workout", Kind::Case::activityWorkout, "activityWorkout",
         "Your latest workout record is here!", workoutBody},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.kind.identifier(), c.identifier);
        const auto texts = LocalNotificationService::texts(c.kind, std::nullopt);
        EXPECT_EQ(texts.title, c.title);
        EXPECT_EQ(texts.body, c.body);
    }
    EXPECT_EQ(Kind(Case::measurementReminder).identifier(), "measurementReminder");
    // The count changes the body but not the identity, so a request with a new count takes the
    // place of the old one.
    EXPECT_EQ(Kind::heartScore(1), Kind::heartScore(5)) << "kinds compare by identifier";
    EXPECT_NE(Kind(Case::challenge), Kind(Case::trends));
}

// The hour picks the prefix and a random draw picks one of seven variants. Title and body must use
// the same draw, or the two halves would not belong together.
TEST_F(LocalNotificationServiceTest, ReminderTextsFollowTheHourAndShareOneDrawnVariant) {
    struct Row {
        const char* name;
        std::optional<int> hour;
        const char* prefix;
    };
    // The change comes at 12: hour 11 is still morning, 12 is already afternoon, and a missing
    // hour counts as morning.
    const Row cases[] = {{"no hour", std::nullopt, "morning"},
                         {"11:00", 11, "morning"},
                         {"12:00", 12, "afternoon"},
                         {"23:00", 23, "afternoon"}};
    // Group 1 is the prefix and group 2 the variant digit. The reminder texts are not in the
    // table, so the keys themselves are matched.
    const std::regex shape(R"((\w+)_measurement_push_title([1-7]))");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::string> variants;
        // With even draws the chance that a given variant is missing after 200 tries is (6/7)^200,
        // about 4 in 10^14, so the check for seven variants does not fail by chance.
        for (int i = 0; i < 200; ++i) {
            const auto texts = LocalNotificationService::texts(Case::measurementReminder, c.hour);
            std::smatch match;
            ASSERT_TRUE(std::regex_match(texts.title, match, shape)) << texts.title;
            EXPECT_EQ(match[1].str(), c.prefix);
            EXPECT_EQ(texts.body, match[1].str() + "_measurement_push_description" + match[2].str())
                << "title and body share prefix and variant";
            variants.insert(match[2].str());
        }
        EXPECT_EQ(variants.size(), 7u) << "every variant is drawn";
    }
}

// The type of the fourth argument picks the form: components, a date or a number of seconds. The
// requests come back in the order they were scheduled, so the indexes 0 to 2 follow the three
// calls.
TEST_F(LocalNotificationServiceTest, ScheduleFormsBuildTheirTriggersAndUserInfo) {
    service->schedule("components", "t", "b", Foundation::DateComponents{.hour = 8, .minute = 30},
                      {Option::isOnlyInBackground, Option::repeats});
    service->schedule("date", "t", "b", at(5, 16, 45), {Option::deepUrl});
    service->schedule("after", "t", "b", 3600.0, {Option::isOnlyInBackground});
    const auto requests = center()->pendingRequests();
    ASSERT_EQ(requests.size(), 3u);

    // The cast gives null for another kind of trigger, and the fatal check then stops the test
    // before the pointer is used.
    const auto* daily =
        dynamic_cast<const UNCalendarNotificationTrigger*>(requests[0].trigger.get());
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->dateComponents(), (Foundation::DateComponents{.hour = 8, .minute = 30}));
    EXPECT_TRUE(daily->repeats());
    // It is 10:00 on 2 June, so 8:30 has passed for the day and the first firing is on 3 June.
    EXPECT_EQ(center()->nextFireDate("components"), at(3, 8, 30));

    // The date is cut down to day, hour and minute. Month and year are dropped, so the trigger
    // means the next 5th at 16:45, which here is the date that was asked for.
    const auto* onDate =
        dynamic_cast<const UNCalendarNotificationTrigger*>(requests[1].trigger.get());
    ASSERT_NE(onDate, nullptr);
    EXPECT_EQ(onDate->dateComponents(),
              (Foundation::DateComponents{.day = 5, .hour = 16, .minute = 45}))
        << "day of month, hour and minute only";
    EXPECT_FALSE(onDate->repeats());
    EXPECT_EQ(center()->nextFireDate("date"), at(5, 16, 45));

    const auto* later =
        dynamic_cast<const UNTimeIntervalNotificationTrigger*>(requests[2].trigger.get());
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->timeInterval(), 3600.0);
    EXPECT_FALSE(later->repeats());

    // The key is written in both cases, with false when the option is not given, so a reader finds
    // a boolean either way.
    const Foundation::PropertyListValue::Dictionary background{{"isOnlyInBackground", true}};
    const Foundation::PropertyListValue::Dictionary foreground{{"isOnlyInBackground", false}};
    EXPECT_EQ(requests[0].content.userInfo, background);
    EXPECT_EQ(requests[1].content.userInfo, foreground) << "deepUrl has no effect";
    EXPECT_EQ(requests[2].content.userInfo, background);
    EXPECT_EQ(requests[0].content.sound, UNNotificationSound::defaultSound());
}

// A kind given alone gets its own texts, a delay of one second and the background-only mark.
TEST_F(LocalNotificationServiceTest, SingleKindFiresOneSecondLaterAndReportsSuccess) {
    service->schedule(Case::activitySleep);
    // Lets the add complete while the clock stands still: success is printed, but nothing has been
    // delivered yet.
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(Foundation::Console::shared().contains("[Local Notification Sent Success]"));
    EXPECT_TRUE(center()->deliveries().empty());

    RunLoop::main().advance(1.0);
    const auto deliveries = center()->deliveries();
    ASSERT_EQ(deliveries.size(), 1u);
    const auto& request = deliveries[0].notification.request;
    EXPECT_EQ(request.identifier, "activitySleep");
    EXPECT_EQ(request.content.title, "Your latest sleep record is here!");
    EXPECT_EQ(request.content.userInfo.at("isOnlyInBackground"),
              Foundation::PropertyListValue(true));
    EXPECT_EQ(deliveries[0].notification.date, Date{june2At1000 + 1});
}

// Both the single-kind form and the interval form must print the centre's error. The failure
// covers one add, so it is set up again before the second call.
TEST_F(LocalNotificationServiceTest, FailedAddIsPrintedWithItsDescription) {
    center()->failNextAdd({"Notifications are not allowed"});
    service->schedule(Case::activityWorkout);
    center()->failNextAdd({"Storage is full"});
    service->schedule("after", "t", "b", 60.0, {});
    RunLoop::main().runUntilIdle();
    const auto& console = Foundation::Console::shared();
    EXPECT_TRUE(console.contains("[Local Notification Error]: Notifications are not allowed"));
    EXPECT_TRUE(console.contains("[Local Notification Error]: Storage is full"));
    EXPECT_FALSE(console.contains("[Local Notification Sent Success]"));
    EXPECT_TRUE(pending().empty());
}

// Day n of the series gets the kind's identifier followed by n, so that the requests do not
// replace each other. A count of 0 adds nothing.
TEST_F(LocalNotificationServiceTest, DailySeriesAddsOneNumberedRequestPerDay) {
    const std::vector<Kind> kinds{Case::continueChallengeVersion1, Case::continueChallengeVersion2};
    service->scheduleDaily(kinds, at(2, 19, 15), 0);
    EXPECT_TRUE(pending().empty());

    service->scheduleDaily(kinds, at(2, 19, 15), 5);
    const auto requests = center()->pendingRequests();
    ASSERT_EQ(requests.size(), 5u);
    for (int day = 1; day <= 5; ++day) {
        SCOPED_TRACE(day);
        const auto& request = requests[static_cast<std::size_t>(day - 1)];
        // Either kind may be used on a given day, so the pattern accepts both:
        // "continueChallengeVersion13" is version 1 on day 3.
        const std::regex shape("continueChallengeVersion([12])" + std::to_string(day));
        std::smatch match;
        ASSERT_TRUE(std::regex_match(request.identifier, match, shape)) << request.identifier;
        // The title has to come from the same kind as the identifier.
        EXPECT_EQ(request.content.title, "push_continue_challenge_title" + match[1].str());
        // The series starts on the given date itself: day 1 is 2 June and day 5 is 6 June, each at
        // 19:15.
        EXPECT_EQ(center()->nextFireDate(request.identifier), at(1 + day, 19, 15));
        EXPECT_FALSE(request.trigger->repeats());
    }
}

// One identifier is the beginning of another here, so removal by prefix would take away too much.
TEST_F(LocalNotificationServiceTest, RemovalNamesTheFullIdentifier) {
    service->schedule(Case::challenge);
    for (const char* identifier : {"continueChallengeVersion13", "continueChallengeVersion1"})
        service->schedule(identifier, "t", "b", 1.0, {});
    RunLoop::main().advance(1.0);
    ASSERT_EQ(center()->deliveries().size(), 3u);
    // Puts the identifier among the pending requests as well as the delivered ones, since removal
    // has to clear both lists.
    service->schedule("continueChallengeVersion13", "t", "b", 60.0, {});

    // Kind and suffix join to "continueChallengeVersion13". The delivered
    // "continueChallengeVersion1" stays.
    service->removeNotifications(Case::continueChallengeVersion1, "3");
    EXPECT_TRUE(pending().empty());
    std::vector<std::string> delivered;
    for (const auto& delivery : center()->deliveries())
        delivered.push_back(delivery.notification.request.identifier);
    EXPECT_EQ(delivered, (std::vector<std::string>{"tryChallenge", "continueChallengeVersion1"}));

    // Without a suffix the kind's identifier is used as it is, "tryChallenge" in this case.
    service->removeNotifications(Case::challenge);
    ASSERT_EQ(center()->deliveries().size(), 1u);
    EXPECT_EQ(center()->deliveries()[0].notification.request.identifier,
              "continueChallengeVersion1");
}

// The rule is tested first on notifications made by hand and then through the centre with a
// delegate.
TEST_F(LocalNotificationServiceTest, OnlyABooleanTrueKeepsANotificationOutOfTheForeground) {
    const auto shown =
        UNNotificationPresentationOptions::alert | UNNotificationPresentationOptions::sound;
    struct Row {
        const char* name;
        Foundation::PropertyListValue::Dictionary userInfo;
        UNNotificationPresentationOptions expected;
    };
    // Only a real boolean true hides the notification. The number 1 and the text "true" are not
    // converted, so they are shown, as is a notification without the key.
    const Row cases[] = {
        {"true", {{"isOnlyInBackground", true}}, UNNotificationPresentationOptions::none},
        {"false", {{"isOnlyInBackground", false}}, shown},
        {"absent", {}, shown},
        {"the number 1", {{"isOnlyInBackground", 1}}, shown},
        {"the text true", {{"isOnlyInBackground", "true"}}, shown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UNNotification notification;
        notification.request.content.userInfo = c.userInfo;
        EXPECT_EQ(LocalNotificationService::presentationOptions(notification), c.expected);
    }

    const auto delegate = Foundation::makeShared<PresentingDelegate>();
    center()->setDelegate(delegate);
    // Both are due at the same moment and differ only in the option, so the different presentation
    // can come from nothing else. The deliveries are read in scheduling order.
    service->schedule("open", "t", "b", 2.0, {});
    service->schedule("quiet", "t", "b", 2.0, {Option::isOnlyInBackground});
    RunLoop::main().advance(2.0);
    const auto deliveries = center()->deliveries();
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[0].presentation, shown);
    EXPECT_EQ(deliveries[1].presentation, UNNotificationPresentationOptions::none);
}

} // namespace
