/*
 * Drives the reminder scheduling through a fake day: a test seeds the user defaults, runs the
 * launch step, sometimes applies a new reminder list, then checks two results against each other.
 * One is the set of requests pending in the notification center, the other the record stored under
 * "reminderInfo". Seeding has to come before the launch step, because that step reads the defaults
 * and replaces what is pending. Moving the run loop forward shows what really fires, and
 * relaunching shows that the stored record alone rebuilds the same schedule.
 */
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/LocalNotification/ReminderInfo.hpp"
#include "Vitalune/Services/LocalNotification/UserDefaults+DecodedValues.hpp"

#include "LocalNotificationFixture.hpp"

#include "UserNotifications/UNNotificationTrigger.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using Foundation::Date;
using Foundation::RunLoop;

namespace {

// The argument is not checked, so reminder("XY") gives an id with the right prefix and no valid
// time, which the tests use on purpose.
std::string reminder(const char* hhmm) {
    return std::string("measurementReminder") + hhmm;
}

std::vector<std::string> reminders(std::initializer_list<const char*> times) {
    std::vector<std::string> ids;
    for (const char* time : times)
        ids.push_back(reminder(time));
    return ids;
}

// Grants notification permission up front, so a test that calls reinstall() has to grant it again
// itself.
class MeasurementRemindersTest : public LocalNotificationFixture {
protected:
    void SetUp() override {
        LocalNotificationFixture::SetUp();
        center()->setAuthorizationStatus(UNAuthorizationStatus::authorized);
    }

    // What the application delegate does at launch and on every return to the foreground.
    static void launchApp() { LocalNotificationService::shared()->scheduleMeasurementReminders(); }

    // Sorting makes the comparison independent of scheduling order. The order is by character
    // code, so "Local Daily Notification" comes before the "measurementReminder" ids, and expected
    // lists must be written that way.
    static std::vector<std::string> sortedPending() {
        auto ids = pending();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static std::vector<std::string> deliveredIdentifiers() {
        std::vector<std::string> ids;
        for (const auto& delivery : center()->deliveries())
            ids.push_back(delivery.notification.request.identifier);
        return ids;
    }
    // The trigger repeats daily at 9:00, so such a request stays pending until something removes
    // it.
    static void addLegacyRequest(const std::string& identifier) {
        UNMutableNotificationContent content;
        content.title = identifier;
        center()->add({identifier, content,
                       UNCalendarNotificationTrigger::make({.hour = 9, .minute = 0}, true)});
    }
};

TEST_F(MeasurementRemindersTest, FreshInstallRemindsDailyAtEightAndTwo) {
    launchApp();
    EXPECT_EQ(pending(), reminders({"0800", "1400"}));
    // The expected dates place the test clock on day 2 between the two times: 08:00 has passed, so
    // it next fires on day 3, while 14:00 is still to come that day.
    EXPECT_EQ(center()->nextFireDate(reminder("0800")), at(3, 8));
    EXPECT_EQ(center()->nextFireDate(reminder("1400")), at(2, 14));
    const auto requests = center()->pendingRequests();
    // With 0 as the start position, rfind can match at the beginning alone, so this is a prefix
    // test. The text is drawn from several variants, which leaves the rest of the title open.
    EXPECT_EQ(
        contentOf(requests, reminder("0800")).title.rfind("morning_measurement_push_title", 0), 0u);
    EXPECT_EQ(
        contentOf(requests, reminder("1400")).title.rfind("afternoon_measurement_push_title", 0),
        0u);
    EXPECT_EQ(contentOf(requests, reminder("1400")).userInfo.at("isOnlyInBackground"),
              Foundation::PropertyListValue(true));
    EXPECT_FALSE(defaults()->object("reminderInfo").has_value()) << "the defaults are not stored";

    RunLoop::main().advance(2 * 86400);
    // Four firings fall in these two days (14:00 on days 2 and 3, 08:00 on days 3 and 4), yet two
    // entries are expected: a repeat delivery replaces the earlier one with the same identifier.
    EXPECT_EQ(deliveredIdentifiers(), reminders({"1400", "0800"}));
    EXPECT_EQ(center()->nextFireDate(reminder("0800")), at(5, 8)) << "they repeat daily";

    launchApp();
    EXPECT_EQ(pending(), reminders({"0800", "1400"})) << "a second run replaces, never doubles";
}

TEST_F(MeasurementRemindersTest, ChangedTimeFiresAtTheNewTimeOnly) {
    launchApp();
    LocalNotificationService::shared()->scheduleReminder({true, reminders({"0930"})});
    EXPECT_EQ(pending(), reminders({"0930"}));
    EXPECT_EQ(center()->nextFireDate(reminder("0930")), at(3, 9, 30));

    RunLoop::main().advance(86400);
    // The day that passed contains 14:00 and the next 08:00, so an old default left pending would
    // show up in this list.
    EXPECT_EQ(deliveredIdentifiers(), reminders({"0930"}));
    EXPECT_EQ(center()->deliveries()[0].notification.date, at(3, 9, 30));
    EXPECT_EQ(storedReminderInfo(*defaults()), (ReminderInfo{true, reminders({"0930"})}));
}

TEST_F(MeasurementRemindersTest, UpdatesChangeExactlyTheRemindersTheyShould) {
    struct Row {
        const char* name;
        std::optional<ReminderInfo> stored;
        ReminderInfo requested;
        std::vector<std::string> expectedPending;
    };
    // Comparing old and new ids is not enough. Switching on must schedule 0800 although both lists
    // hold it, and with no record the defaults 0800 and 1400 are pending, so switching off with
    // just 0900 listed must still remove them.
    const Row cases[] = {
        {"switching off removes every listed time",
         ReminderInfo{true, reminders({"0800", "1400"})},
         {false, reminders({"0800", "1400"})},
         {}},
        {"switching on handles every id of the new list",
         ReminderInfo{false, reminders({"0800"})},
         {true, reminders({"0800", "2130"})},
         reminders({"0800", "2130"})},
        {"an added time is scheduled",
         ReminderInfo{true, reminders({"0800", "1400"})},
         {true, reminders({"0800", "1400", "1900"})},
         reminders({"0800", "1400", "1900"})},
        {"a deleted time is removed",
         ReminderInfo{true, reminders({"0800", "1400"})},
         {true, reminders({"0800"})},
         reminders({"0800"})},
        {"no record, replaced by one time",
         std::nullopt,
         {true, reminders({"2100"})},
         reminders({"2100"})},
        {"no record, switched off with another time",
         std::nullopt,
         {false, reminders({"0900"})},
         {}},
        {"edited while off",
         ReminderInfo{false, reminders({"0800"})},
         {false, reminders({"0900"})},
         {}},
        {"an id that is not a time is kept but never scheduled",
         ReminderInfo{true, reminders({"0800"})},
         {true, {reminder("0800"), reminder("XY")}},
         reminders({"0800"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reinstall();
        center()->setAuthorizationStatus(UNAuthorizationStatus::authorized);
        // Stored before the launch, so that the launch schedules from this record; without one it
        // falls back to the defaults.
        if (c.stored) storeReminderInfo(*defaults(), *c.stored);
        launchApp();
        LocalNotificationService::shared()->scheduleReminder(c.requested);
        EXPECT_EQ(sortedPending(), c.expectedPending);
        EXPECT_EQ(storedReminderInfo(*defaults()), c.requested);
        // This launch starts from the record just written, so a record that disagrees with the
        // pending requests would show here.
        launchApp();
        EXPECT_EQ(sortedPending(), c.expectedPending) << "the next launch agrees";
    }
}

TEST_F(MeasurementRemindersTest, SwitchedOffStaysOffThroughRelaunchAndForeground) {
    launchApp();
    LocalNotificationService::shared()->scheduleReminder({false, reminders({"0800", "1400"})});
    EXPECT_TRUE(pending().empty());

    relaunch();
    launchApp();
    EXPECT_TRUE(pending().empty());
    launchApp();
    EXPECT_TRUE(pending().empty()) << "returning to the foreground schedules nothing";
    // Two daily reminders left in place would have fired six times in these three days.
    RunLoop::main().advance(3 * 86400);
    EXPECT_TRUE(center()->deliveries().empty());
    EXPECT_EQ(storedReminderInfo(*defaults()), (ReminderInfo{false, reminders({"0800", "1400"})}));
}

TEST_F(MeasurementRemindersTest, LegacySchemeIsConvertedOnceAndItsRequestsRemoved) {
    struct Row {
        const char* name;
        // Three states matter: on, off, and absent, which means there is no old setting to
        // convert.
        std::optional<bool> enabled;
        bool hasLegacyTime;
        std::optional<ReminderInfo> stored;
        std::optional<ReminderInfo> expectedRecord;
        std::vector<std::string> expectedPending;
    };
    // A record already stored wins over the old settings, whether it is on or off. In the last row
    // "enabled" is absent, so "Local Daily Notification" survives, but the numbered morning and
    // afternoon requests are removed even then.
    const Row cases[] = {
        {"on: the old time replaces the defaults", true, true, std::nullopt,
         ReminderInfo{true, reminders({"0715"})}, reminders({"0715"})},
        {"on without a stored time keeps the defaults", true, false, std::nullopt, std::nullopt,
         reminders({"0800", "1400"})},
        {"off stays off",
         false,
         true,
         std::nullopt,
         ReminderInfo{false, reminders({"0800", "1400"})},
         {}},
        {"on, but the new record is off",
         true,
         true,
         ReminderInfo{false, reminders({"0800", "1400"})},
         ReminderInfo{false, reminders({"0800", "1400"})},
         {}},
        {"on, but the new record has its own times", true, true,
         ReminderInfo{true, reminders({"0900"})}, ReminderInfo{true, reminders({"0900"})},
         reminders({"0900"})},
        {"nothing to convert",
         std::nullopt,
         true,
         std::nullopt,
         std::nullopt,
         {"Local Daily Notification", reminder("0800"), reminder("1400")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reinstall();
        center()->setAuthorizationStatus(UNAuthorizationStatus::authorized);
        if (c.enabled) defaults()->set(*c.enabled, "enabled");
        // The old time is a plain number of seconds. Its day plays no part: day 1 at 07:15 becomes
        // the id ending in 0715.
        if (c.hasLegacyTime)
            defaults()->set(at(1, 7, 15).timeIntervalSinceReferenceDate, "notificationDate");
        if (c.stored) storeReminderInfo(*defaults(), *c.stored);
        for (const char* legacy : {"morningMeasurement1", "morningMeasurement7",
                                   "afternoonMeasurement3", "Local Daily Notification"})
            addLegacyRequest(legacy);

        launchApp();
        EXPECT_EQ(storedReminderInfo(*defaults()), c.expectedRecord);
        EXPECT_EQ(sortedPending(), c.expectedPending);
        EXPECT_EQ(defaults()->object("enabled").has_value(), false);
        // The old date is erased together with "enabled" during conversion; without "enabled" it
        // stays where it was.
        EXPECT_EQ(defaults()->object("notificationDate").has_value(),
                  c.hasLegacyTime && !c.enabled.has_value());

        relaunch();
        launchApp();
        EXPECT_EQ(storedReminderInfo(*defaults()), c.expectedRecord) << "converted once";
        EXPECT_EQ(sortedPending(), c.expectedPending);
    }
}

TEST_F(MeasurementRemindersTest, StoredRecordReadsStrictlyAndUndecodableCountsAsDefaults) {
    // The JSON is well formed but lacks "ids". decodedValue throws for it, while
    // storedReminderInfo turns the failure into no record, so the false in it is not honoured and
    // both defaults get scheduled.
    const std::string broken = R"({"isTurnedOn": false})";
    defaults()->set(Foundation::Data(broken.begin(), broken.end()), "reminderInfo");
    EXPECT_THROW((void)decodedValue(*defaults(), "reminderInfo"), UserDefaultsDecodingError);
    EXPECT_FALSE(storedReminderInfo(*defaults()).has_value());
    launchApp();
    EXPECT_EQ(pending(), reminders({"0800", "1400"})) << "undecodable: the defaults, switched on";

    defaults()->set("{\"isTurnedOn\": true, \"ids\": []}", "reminderInfo");
    EXPECT_FALSE(decodedValue(*defaults(), "reminderInfo").has_value()) << "text is not data";

    LocalNotificationService::shared()->scheduleReminder({true, reminders({"0800"})});
    const auto stored = defaults()->object("reminderInfo");
    ASSERT_TRUE(stored.has_value());
    const auto* data = stored->getIf<Foundation::Data>();
    ASSERT_NE(data, nullptr);
    // Compares the exact text, so key order and the absence of spaces are part of the stored
    // format.
    EXPECT_EQ(std::string(data->begin(), data->end()),
              R"({"isTurnedOn":true,"ids":["measurementReminder0800"]})");

    // With nothing stored the setting reads as true; an explicit false is needed to turn it off.
    EXPECT_TRUE(isHapticEffectEnabled(*defaults()));
    defaults()->set(false, "isHapticEffectEnabled");
    EXPECT_FALSE(isHapticEffectEnabled(*defaults()));
}

TEST_F(MeasurementRemindersTest, ReminderIdsSpellTheTimeBothWays) {
    EXPECT_EQ(LocalNotificationService::reminderIdentifier(at(2, 7, 5)), reminder("0705"));
    EXPECT_EQ(LocalNotificationService::reminderIdentifier(at(2, 21, 30)), reminder("2130"));
    // Three of the four ids are dropped without an error: "XY" is not digits, "715" lacks the
    // prefix, and 2561 would be hour 25, minute 61.
    const auto times = LocalNotificationService::reminderTimes(
        {reminder("0715"), reminder("XY"), "715", reminder("2561")});
    ASSERT_EQ(times.size(), 1u);
    // Compares hour and minute alone, since an id carries no day.
    const auto parts = Foundation::Calendar::current().dateComponents(
        {Foundation::Calendar::Component::hour, Foundation::Calendar::Component::minute}, times[0]);
    EXPECT_EQ(parts.hour, 7);
    EXPECT_EQ(parts.minute, 15);
}

} // namespace
