/*
 * Checks the dates computed by calendar and interval triggers against instants worked out by hand.
 * Calendar cases give nextDate a starting instant and a Berlin calendar, then compare
 * reference-date seconds, so a wrong zone offset shows up as a 3600 second difference. Interval
 * cases use fireDate, which also takes the moment the request was added.
 */
#include "UserNotifications/UNNotificationTrigger.hpp"

#include "BerlinSpringDates.hpp"

#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

using Foundation::Calendar;
using Foundation::Date;
using Foundation::DateComponents;
using Foundation::Locale;
using Foundation::TimeZone;

namespace {

class UNNotificationTriggerTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }

    static Calendar berlin() { return Calendar(*TimeZone::make("Europe/Berlin"), Locale("de_DE")); }
};

// Reference-date seconds of a UTC wall time, written out so a test reads like a calendar.
constexpr double autumn25Noon = 783086400;   // 2025-10-25 12:00 UTC (14:00 CEST)
constexpr double autumn26At0830 = 783156600; // 2025-10-26 07:30 UTC (08:30 CET)
constexpr double autumn27At0830 = 783243000; // 2025-10-27 07:30 UTC

TEST_F(UNNotificationTriggerTest, DailyTimeKeepsItsWallClockAcrossDaylightSavingChanges) {
    const auto trigger = UNCalendarNotificationTrigger::make({.hour = 8, .minute = 30}, true);
    struct Case {
        const char* name;
        double after;
        double expected;
    };
    // From 12:00 CET to 08:30 CEST the clock moves 20.5 hours but just 70200 seconds (19.5 hours)
    // pass. The match is strictly later than the start: starting at 08:30 itself gives the next
    // day, one second earlier gives the same day.
    const Case cases[] = {
        {"the day clocks go forward", spring29Noon, spring30At0830},
        {"the day after", spring30At0830, spring31At0830},
        {"the day clocks go back", autumn25Noon, autumn26At0830},
        {"the day after going back", autumn26At0830, autumn27At0830},
        {"just before the time on the day", spring30At0830 - 1, spring30At0830},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto next = trigger->nextDate(Date{c.after}, berlin());
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->timeIntervalSinceReferenceDate, c.expected);
    }
}

TEST_F(UNNotificationTriggerTest, ComponentsNarrowTheMatch) {
    struct Case {
        const char* name;
        DateComponents components;
        double expected;
    };
    // The start is 12:00 on the 29th, so 11:00 has already passed and the hour-only case lands on
    // the 30th. Designated initialisers must follow the declaration order of DateComponents.
    const Case cases[] = {
        // Only the hour: 2025-03-30 11:00 CEST, its first minute.
        {"hour only", {.hour = 11}, 765018000},
        // Day of month 31 at 08:30 CEST.
        {"day of month", {.day = 31, .hour = 8, .minute = 30}, spring31At0830},
        // 2025-04-01 is a Tuesday (weekday 3).
        {"weekday", {.hour = 8, .minute = 30, .weekday = 3}, spring31At0830 + 86400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto trigger = UNCalendarNotificationTrigger::make(c.components, false);
        const auto next = trigger->nextDate(Date{spring29Noon}, berlin());
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->timeIntervalSinceReferenceDate, c.expected);
    }
}

TEST_F(UNNotificationTriggerTest, ImpossibleDateNeverFires) {
    // The trigger repeats, yet the search must still end with an empty result.
    const auto trigger = UNCalendarNotificationTrigger::make({.month = 2, .day = 30}, true);
    EXPECT_FALSE(trigger->nextDate(Date{spring29Noon}, berlin()).has_value());
}

TEST_F(UNNotificationTriggerTest, TimeIntervalCountsFromTheAdd) {
    const auto once = UNTimeIntervalNotificationTrigger::make(1.0, false);
    const auto hourly = UNTimeIntervalNotificationTrigger::make(3600, true);
    const Date added{1000};
    // Added at 1000, the one-shot is due at 1001 and has nothing left when asked from 1001; the
    // hourly one, asked exactly at its first date 4600, moves on to 8200.
    EXPECT_EQ(once->fireDate(added, added, berlin()), Date{1001});
    EXPECT_FALSE(once->fireDate(Date{1001}, added, berlin()).has_value());
    EXPECT_EQ(hourly->fireDate(Date{4600}, added, berlin()), Date{8200});
}

} // namespace
