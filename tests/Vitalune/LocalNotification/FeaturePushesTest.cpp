/*
 * Checks which feature introductions and heart score notices the notification service plans, when
 * they fire and what it remembers about them. Each test hands the service a permission and
 * measurement counts, then reads the requests from the notification centre and the flags and dates
 * from user defaults. Those stored values carry over from call to call and keep a notice from
 * being planned twice. Time moves only when a test advances the main loop, and it starts at 10:00,
 * so the next 11:00 is on the same day.
 */
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/LocalNotification/UserDefaults+DecodedValues.hpp"

#include "LocalNotificationFixture.hpp"

#include "UserNotifications/UNNotificationTrigger.hpp"

#include <gtest/gtest.h>

using Foundation::Date;
using Foundation::RunLoop;

namespace {

const UNNotificationSettings authorized{UNAuthorizationStatus::authorized};

// The base SetUp runs first, because the centre and the shared service belong to the process it
// launches.
class FeaturePushesTest : public LocalNotificationFixture {
protected:
    void SetUp() override {
        LocalNotificationFixture::SetUp();
        center()->setAuthorizationStatus(UNAuthorizationStatus::authorized);
        service = LocalNotificationService::shared();
    }

    // Reads the stored flag directly; a key that was not written counts as false.
    static bool flag(const char* key) { return defaults()->boolForKey(key); }

    std::shared_ptr<LocalNotificationService> service;
};

// The second number is how many measurements are still needed, the third how many exist. While
// some are needed, a "tryChallenge" request already pending is withdrawn, and calling twice leaves
// one "heartScore" request, not two.
TEST_F(FeaturePushesTest, StillNeededMeasurementsGiveOneDailyHeartScoreNotification) {
    service->schedule("tryChallenge", "t", "b", 60.0, {});
    service->scheduleFeaturePushes(authorized, 2, 1);
    service->scheduleFeaturePushes(authorized, 2, 1);
    EXPECT_EQ(pending(), (std::vector<std::string>{"heartScore"}));
    const auto request = center()->pendingRequests()[0];
    EXPECT_EQ(request.content.body, "2 measurements to go (2)");
    EXPECT_TRUE(request.trigger->repeats());
    EXPECT_EQ(center()->nextFireDate("heartScore"), at(2, 11));
    for (const char* key : {"isChallengeFeaturePushScheduled",
                            "isHeartRiskTestFeaturePushScheduled", "isTrendFeaturePushScheduled"})
        EXPECT_FALSE(flag(key)) << key;
    EXPECT_FALSE(closestTrendFeaturePushDate(*defaults()).has_value());
}

// Once no measurement is needed, the daily reminder gives way to the introductions, one per day at
// 11:00 on 2 and 3 June. The trends date, 4 June, is stored at once even though three measurements
// are too few to plan the notice.
TEST_F(FeaturePushesTest, ReadyHeartScoreIntroducesFeaturesOnSuccessiveDaysOnce) {
    service->scheduleFeaturePushes(authorized, 2, 1);
    service->scheduleFeaturePushes(authorized, 0, 3);
    EXPECT_EQ(pending(), (std::vector<std::string>{"tryChallenge", "heartRiskTest"}));
    EXPECT_EQ(center()->nextFireDate("tryChallenge"), at(2, 11));
    EXPECT_EQ(center()->nextFireDate("heartRiskTest"), at(3, 11));
    EXPECT_EQ(closestTrendFeaturePushDate(*defaults()), at(4, 11));
    EXPECT_TRUE(flag("isChallengeFeaturePushScheduled"));
    EXPECT_TRUE(flag("isHeartRiskTestFeaturePushScheduled"));
    EXPECT_FALSE(flag("isTrendFeaturePushScheduled")) << "fewer than five measurements";

    // Moves on 14 days and 2 hours, to 16 June 12:00, so both one-time requests have fired. That
    // day's 11:00 is over and the stored 4 June is long past, so trends land on 17 June.
    RunLoop::main().advance(at(16, 12).timeIntervalSince(Date::now()));
    EXPECT_TRUE(pending().empty());
    service->scheduleFeaturePushes(authorized, 0, 5);
    EXPECT_EQ(pending(), (std::vector<std::string>{"trends"}));
    EXPECT_EQ(center()->nextFireDate("trends"), at(17, 11))
        << "the later of the next 11:00 and the stored date";
    EXPECT_EQ(center()->pendingRequests()[0].content.title, "See your trends");

    service->scheduleFeaturePushes(authorized, 0, 6);
    EXPECT_EQ(pending(), (std::vector<std::string>{"trends"}));
    EXPECT_EQ(closestTrendFeaturePushDate(*defaults()), at(4, 11)) << "fixed once";
}

// With enough measurements from the start the three are planned together. Here the stored date is
// later than the next 11:00, so it decides.
TEST_F(FeaturePushesTest, TrendsWaitForTheStoredDate) {
    service->scheduleFeaturePushes(authorized, 0, 7);
    EXPECT_EQ(pending(), (std::vector<std::string>{"tryChallenge", "heartRiskTest", "trends"}));
    EXPECT_EQ(center()->nextFireDate("trends"), at(4, 11));
    for (const auto& request : center()->pendingRequests()) {
        SCOPED_TRACE(request.identifier);
        EXPECT_FALSE(request.trigger->repeats());
        EXPECT_EQ(request.content.userInfo.at("isOnlyInBackground"),
                  Foundation::PropertyListValue(true));
    }
}

// The day of the last planned change is stored as midnight, so two changes on one day compare as
// equal whatever their hour.
TEST_F(FeaturePushesTest, HeartScoreNoticesComeAnHourLaterAndOncePerDayOrInstall) {
    service->scheduleHeartScorePushes(authorized, true, 0);
    EXPECT_EQ(pending(), (std::vector<std::string>{"heartScoreIsChanged", "readiness"}));
    EXPECT_EQ(center()->nextFireDate("heartScoreIsChanged"), at(2, 11));
    EXPECT_EQ(lastHeartScoreChangedPushSchedulingDate(*defaults()), at(2, 0));

    // Emptied so that anything the second call plans would show up.
    center()->removeAllPendingNotificationRequests();
    service->scheduleHeartScorePushes(authorized, true, 0);
    EXPECT_TRUE(pending().empty())
        << "a second change on the same day plans nothing; the ready step stops on that day";
    EXPECT_TRUE(flag("heartScoreReadyIsSetup"));

    // Exactly one day on, at 10:00 on 3 June, the stored day no longer matches and a change can be
    // planned again.
    RunLoop::main().advance(86400);
    service->scheduleHeartScorePushes(authorized, true, 0);
    EXPECT_EQ(pending(), (std::vector<std::string>{"heartScoreIsChanged"}))
        << "the next day's change is planned; readiness was planned once already";
    EXPECT_EQ(center()->nextFireDate("heartScoreIsChanged"), at(3, 11));
}

// The ready notice waits for the needed count to reach 0. The third call repeats the second with
// the pending list emptied, so the empty result comes from what was remembered and not from a
// request still waiting.
TEST_F(FeaturePushesTest, ReadyHeartScoreIsAnnouncedOnceWhenNoChangeWasPlannedToday) {
    service->scheduleHeartScorePushes(authorized, false, 1);
    EXPECT_EQ(pending(), (std::vector<std::string>{"readiness"}))
        << "measurements still needed: only the readiness notice";
    service->scheduleHeartScorePushes(authorized, false, 0);
    EXPECT_EQ(pending(), (std::vector<std::string>{"readiness", "heartScoreIsReady"}));
    EXPECT_EQ(center()->nextFireDate("heartScoreIsReady"), at(2, 11));
    center()->removeAllPendingNotificationRequests();
    service->scheduleHeartScorePushes(authorized, false, 0);
    EXPECT_TRUE(pending().empty());
}

TEST_F(FeaturePushesTest, OnlyAllowingPermissionsPlanAnything) {
    struct Row {
        const char* name;
        UNAuthorizationStatus status;
        bool plans;
    };
    const Row cases[] = {{"not determined", UNAuthorizationStatus::notDetermined, false},
                         {"denied", UNAuthorizationStatus::denied, false},
                         {"provisional", UNAuthorizationStatus::provisional, true},
                         {"ephemeral", UNAuthorizationStatus::ephemeral, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs empty user defaults, or the flags of an earlier row would hold back its
        // requests. The service is fetched again because the one from SetUp belongs to the
        // previous process.
        reinstall();
        const auto local = LocalNotificationService::shared();
        local->scheduleFeaturePushes({c.status}, 0, 5);
        local->scheduleHeartScorePushes({c.status}, true, 0);
        // The five are tryChallenge, heartRiskTest and trends from the first call, and
        // heartScoreIsChanged and readiness from the second.
        EXPECT_EQ(pending().size(), c.plans ? 5u : 0u);
        EXPECT_EQ(flag("isChallengeFeaturePushScheduled"), c.plans);
        EXPECT_EQ(flag("isReadinessFeaturePushScheduled"), c.plans);
        // A refused permission must leave no trace, so that the notices can still be planned once
        // it is granted.
        EXPECT_EQ(lastHeartScoreChangedPushSchedulingDate(*defaults()).has_value(), c.plans);
    }
}

} // namespace
