/*
 * Checks calendar arithmetic against fixed instants in zones with daylight saving, half-hour
 * offsets and skipped midnights, and week numbering under different week rules. Date values count
 * seconds from 1 January 2001 UTC: 757382400 is 8766 days, which is 1 January 2025. Small helpers
 * build calendars and dates, and most tests walk a table of cases. The process launched by the
 * fixture supplies the clock, current zone and locale.
 */
#include "Foundation/Calendar.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using Foundation::Calendar;
using Foundation::Date;
using Foundation::DateComponents;
using Foundation::Locale;
using Foundation::Process;
using Foundation::TimeZone;
using Component = Foundation::Calendar::Component;

namespace {

// Seconds in an hour of elapsed time. A local day may hold 23 or 25 of these, so tests do not
// treat 24 * hour as one calendar day where clocks change.
constexpr double hour = 3600;

// The zone name must be known, since the result of make is dereferenced unchecked.
Calendar calendarIn(const char* zone) {
    return Calendar(*TimeZone::make(zone), Locale("en_US"));
}

class CalendarTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }
};

TEST_F(CalendarTest, StartOfDayFollowsTheZonesWallClock) {
    struct Case {
        const char* name;
        const char* zone;
        double date;
        double expected;
    };
    const Case cases[] = {
        {"UTC", "UTC", 757382400.0 + 13 * hour, 757382400.0},
        {"New York, day clocks go forward", "America/New_York", 731779200.0, 731739600.0},
        {"New York, next day", "America/New_York", 731865600.0, 731822400.0},
        {"New York, day clocks go back", "America/New_York", 752299200.0 + 20 * hour, 752299200.0},
        {"Sao Paulo, midnight skipped: the day starts at 01:00", "America/Sao_Paulo", 563032800.0,
         562993200.0},
        {"Kolkata, half-hour offset", "Asia/Kolkata", 757382400.0, 757382400.0 - 5.5 * hour},
    };
    // When clocks go forward in New York, noon is only 11 elapsed hours after midnight: 731779200
    // - 731739600 = 39600. When they go back, the instant 20 hours after midnight reads 19:00 and
    // still belongs to the same day.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(calendarIn(c.zone).startOfDay(Date{c.date}), Date{c.expected});
    }
}

TEST_F(CalendarTest, DaysAreCountedByWallClockAcrossDaylightSaving) {
    const auto calendar = calendarIn("America/New_York");
    const Date noonBefore{731696400.0}; // 2024-03-09 12:00 EST
    const Date noonAfter{731865600.0};  // 2024-03-11 12:00 EDT, 47 hours later

    EXPECT_EQ(noonAfter.timeIntervalSince(noonBefore), 47 * hour);
    // 47 hours make two days because both ends read noon. Dividing elapsed seconds by 86400 would
    // give one.
    EXPECT_EQ(calendar.dateComponents({Component::day}, noonBefore, noonAfter).day, 2);
    EXPECT_EQ(calendar.dateComponents({Component::day}, noonAfter, noonBefore).day, -2);
    // One second short of the second noon: the first day uses 23 elapsed hours, and the 24 hours
    // less a second that remain count as 23 whole hours.
    EXPECT_EQ(calendar.dateComponents({Component::day, Component::hour}, noonBefore,
                                      noonBefore.addingTimeInterval(47 * hour - 1)),
              (DateComponents{.day = 1, .hour = 23}));

    const auto startOfShortDay = calendar.startOfDay(Date{731779200.0});
    // Adding a day and then taking the start of the day also works in zones where the next
    // midnight is skipped.
    const auto startOfNextDay =
        calendar.startOfDay(*calendar.date(Component::day, 1, startOfShortDay));
    EXPECT_EQ(startOfNextDay.timeIntervalSince(startOfShortDay), 23 * hour);

    EXPECT_EQ(calendar.date(Component::day, 1, noonBefore), Date{731779200.0}) << "noon stays noon";
    // Days move the wall clock, hours move elapsed time. 24 hours after noon on the 9th is 13:00
    // on the 10th, one hour past the result of adding a day.
    EXPECT_EQ(calendar.date(Component::hour, 24, noonBefore), Date{731779200.0 + hour});
    EXPECT_EQ(calendar.date(Component::minute, -90, noonBefore),
              noonBefore.addingTimeInterval(-1.5 * hour));
}

TEST_F(CalendarTest, ComponentsAndSameDayTests) {
    const auto calendar = calendarIn("America/New_York");
    const Date newYearUTC{757382400.0}; // 2024-12-31 19:00 EST
    // Only the requested fields are filled: seconds were not asked for and are absent from the
    // expected value. Weekdays count from Sunday = 1, so 3 is Tuesday.
    EXPECT_EQ(calendar.dateComponents({Component::year, Component::month, Component::day,
                                       Component::hour, Component::minute, Component::weekday},
                                      newYearUTC.addingTimeInterval(30 * 60)),
              (DateComponents{
                  .year = 2024, .month = 12, .day = 31, .hour = 19, .minute = 30, .weekday = 3}));
    EXPECT_EQ(calendar.date(DateComponents{.year = 2024, .month = 12, .day = 31, .hour = 19}),
              newYearUTC);
    // An impossible date is refused, not rolled over to 1 March.
    EXPECT_EQ(calendar.date(DateComponents{.year = 2024, .month = 2, .day = 30}), std::nullopt);

    // From 19:00 in New York, 4 hours more is 23:00 on the same day and 5 hours is midnight of the
    // next. In UTC the same two instants are 00:00 and 05:00 of one day.
    EXPECT_TRUE(calendar.isDate(newYearUTC, newYearUTC.addingTimeInterval(4 * hour)));
    EXPECT_FALSE(calendar.isDate(newYearUTC, newYearUTC.addingTimeInterval(5 * hour)));
    EXPECT_TRUE(calendarIn("UTC").isDate(newYearUTC, newYearUTC.addingTimeInterval(5 * hour)));
}

TEST_F(CalendarTest, TodayComesFromTheProcessClockAndCurrentZone) {
    const auto now = Date::now();
    EXPECT_EQ(Calendar::current().timeZone, TimeZone::utc());
    // The clock starts exactly at midnight UTC, so the day's last second is 24 hours less one
    // second ahead, and one second back is yesterday.
    EXPECT_TRUE(Calendar::current().isDateInToday(now.addingTimeInterval(24 * hour - 1)));
    EXPECT_FALSE(Calendar::current().isDateInToday(now.addingTimeInterval(-1)));

    TimeZone::setCurrent(*TimeZone::make("America/New_York"));
    // Midnight UTC is still the evening before in New York, so the same instant now counts as
    // today.
    EXPECT_TRUE(Calendar::current().isDateInToday(now.addingTimeInterval(-1)));

    // Five hours carry New York past its own midnight. The saved `now` does not move with the
    // clock, so the instant tested falls into yesterday.
    Foundation::RunLoop::main().advance(5 * hour);
    EXPECT_FALSE(Calendar::current().isDateInToday(now.addingTimeInterval(-1)));
}

} // namespace

namespace {

// Seconds since 1970 of a UTC wall time in 2023.
Date utc2023(int month, int day, int hour, int minute = 0) {
    return *calendarIn("UTC").date(DateComponents{.year = 2023, .month = month, .day = day,
                                                  .hour = hour, .minute = minute});
}

TEST_F(CalendarTest, SettingAWallTimeAcrossDaylightSavingChanges) {
    using Matching = Calendar::MatchingPolicy;
    using Repeated = Calendar::RepeatedTimePolicy;
    const auto berlin = calendarIn("Europe/Berlin");
    struct Case {
        const char* name;
        int hour, minute, second;
        // Only picks the Berlin day on which the time is set; the result may lie before it. Noon
        // asked for at 22:30 UTC on 30 October gives 11:00 UTC that same day.
        Date of;
        Matching matching;
        Repeated repeated;
        std::optional<Date> expected;
    };
    const Case cases[] = {
        // 26 March 2023: 02:00 CET jumps to 03:00 CEST (01:00 UTC).
        {"skipped time moves to the end of the gap", 2, 30, 0, utc2023(3, 26, 10), Matching::nextTime,
         Repeated::first, utc2023(3, 26, 1)},
        {"skipped time refused when strict", 2, 30, 0, utc2023(3, 26, 10), Matching::strict,
         Repeated::first, std::nullopt},
        {"summer time after the change", 10, 0, 0, utc2023(3, 27, 6), Matching::nextTime,
         Repeated::first, utc2023(3, 27, 8)},
        {"winter time before the change", 21, 0, 0, utc2023(3, 25, 12), Matching::nextTime,
         Repeated::first, utc2023(3, 25, 20)},
        // 29 October 2023: 03:00 CEST falls back to 02:00 CET, so 02:30 happens twice.
        {"repeated time, first", 2, 30, 0, utc2023(10, 29, 12), Matching::nextTime, Repeated::first,
         utc2023(10, 29, 0, 30)},
        {"repeated time, last", 2, 30, 0, utc2023(10, 29, 12), Matching::nextTime, Repeated::last,
         utc2023(10, 29, 1, 30)},
        {"late evening keeps its own day", 12, 0, 0, utc2023(10, 30, 22, 30), Matching::nextTime,
         Repeated::first, utc2023(10, 30, 11)},
        {"hour out of range", 24, 0, 0, utc2023(10, 30, 12), Matching::nextTime, Repeated::first,
         std::nullopt},
        {"second out of range", 10, 0, 60, utc2023(10, 30, 12), Matching::nextTime, Repeated::first,
         std::nullopt},
    };
    // The end of a gap is its exact edge: 02:30 becomes 03:00 CEST, not 03:30. For the repeated
    // 02:30, the first is in summer time (00:30 UTC) and the last in winter time (01:30 UTC). Hour
    // 24 and second 60 are refused even under nextTime, which does not carry them into the next
    // day or minute.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(berlin.date(c.hour, c.minute, c.second, c.of, c.matching, c.repeated,
                              Calendar::SearchDirection::forward),
                  c.expected);
    }
}

// Leaving a rule empty lets the locale decide it; a value given here wins over the locale.
Calendar weekCalendar(const char* locale, std::optional<int> firstWeekday = {},
                      std::optional<int> minimumDays = {}) {
    Calendar calendar(*TimeZone::make("Europe/Berlin"), Locale(locale));
    calendar.firstWeekday = firstWeekday;
    calendar.minimumDaysInFirstWeek = minimumDays;
    return calendar;
}

// Gives the start of the day in the calendar's own zone, so the date read back through the same
// calendar is the one asked for.
Date day(const Calendar& calendar, int year, int month, int dayOfMonth) {
    return *calendar.date(DateComponents{.year = year, .month = month, .day = dayOfMonth});
}

TEST_F(CalendarTest, WeekRulesComeFromTheLocaleUnlessSet) {
    EXPECT_EQ(weekCalendar("en_US").effectiveFirstWeekday(), 1);
    EXPECT_EQ(weekCalendar("en_US").effectiveMinimumDaysInFirstWeek(), 1);
    EXPECT_EQ(weekCalendar("de_DE").effectiveFirstWeekday(), 2);
    EXPECT_EQ(weekCalendar("de_DE").effectiveMinimumDaysInFirstWeek(), 4);
    // The American locale alone would give 1 and 1, so 2 and 4 can only come from the values set.
    EXPECT_EQ(weekCalendar("en_US", 2, 4).effectiveFirstWeekday(), 2);
    EXPECT_EQ(weekCalendar("en_US", 2, 4).effectiveMinimumDaysInFirstWeek(), 4);
}

TEST_F(CalendarTest, WeekOfYearAndWeeksInAYearFollowTheWeekRules) {
    const auto us = weekCalendar("en_US");
    // Monday first and at least four days in week 1, which are the ISO 8601 rules, set on a locale
    // with other defaults.
    const auto iso = weekCalendar("en_US", 2, 4);
    struct Case {
        const char* name;
        // Being a reference, this can bind to the temporary German calendar in the table. Brace
        // initialization of the aggregate keeps that temporary alive as long as `cases`; building
        // the case through a constructor would not.
        const Calendar& calendar;
        int year, month, dayOfMonth;
        int weekOfYear;
        int weeksInYear;
    };
    const Case cases[] = {
        {"ISO: 1 Jan 2021 is in the last week of 2020", iso, 2021, 1, 1, 53, 52},
        {"ISO: 4 Jan 2021 opens week 1", iso, 2021, 1, 4, 1, 52},
        {"ISO: 2020 has 53 weeks", iso, 2020, 6, 1, 23, 53},
        {"ISO: 7 Jan 2022", iso, 2022, 1, 7, 1, 52},
        {"ISO: 30 Dec 2022 is in week 52", iso, 2022, 12, 30, 52, 52},
        {"ISO locale: 7 Jan 2022", weekCalendar("de_DE"), 2022, 1, 7, 1, 52},
        {"US: 27 Dec 2021 lies in week 1 of 2022", us, 2021, 12, 27, 1, 52},
        {"US: 3 Jan 2022 is in week 2", us, 2022, 1, 3, 2, 53},
        {"US: 31 Dec 2022, a Saturday, is in week 53", us, 2022, 12, 31, 53, 53},
        {"US: 2020 has 52 weeks", us, 2020, 3, 1, 10, 52},
    };
    // 1 January 2021 is a Friday, so its week has only three days in 2021; ISO needs four and
    // leaves it in week 53 of 2020. Under US rules one day is enough: Saturday 1 January 2022 is
    // week 1 by itself, and Monday the 3rd is already in week 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto date = day(c.calendar, c.year, c.month, c.dayOfMonth);
        EXPECT_EQ(c.calendar.component(Component::weekOfYear, date), c.weekOfYear);
        // The count is for the calendar year of the date, not the year its week belongs to. 27
        // December 2021 is in US week 1 of 2022 but gives the 52 weeks of 2021, not the 53 of
        // 2022. A week number may therefore exceed the count, as 53 does on 1 January 2021.
        const auto range = c.calendar.range(Component::weekOfYear, Component::year, date);
        ASSERT_TRUE(range);
        EXPECT_EQ(range->lowerBound, 1);
        EXPECT_EQ(range->count(), c.weeksInYear);
    }
}

TEST_F(CalendarTest, RangeKnowsDaysInAMonthAndNothingElse) {
    const auto calendar = weekCalendar("en_US");
    // The upper bound is exclusive: February 2024 has 29 days, so the range runs from 1 up to but
    // not including 30.
    EXPECT_EQ(calendar.range(Component::day, Component::month, day(calendar, 2024, 2, 10)),
              (Calendar::Range{1, 30}));
    // A pair the calendar does not support gives no value instead of a guess.
    EXPECT_EQ(calendar.range(Component::hour, Component::year, day(calendar, 2024, 2, 10)),
              std::nullopt);
}

} // namespace

namespace {

// Calendars of many settings used in turn, more of them than a thread keeps built, each asked
// twice, and on a second thread: every answer is the one of its own settings, and what one
// call does to its calendar (the repeated-time policy, a refused date) does not reach the next.
TEST_F(CalendarTest, CalendarsOfManySettingsUsedInTurnEachAnswerByTheirOwn) {
    struct Case {
        const char* name;
        Calendar calendar;
        int weekOfYear; // of Friday 7 January 2022
        double startOfDay; // of 2022-01-07 12:00 UTC
    };
    const auto inZone = [](const char* zone, const char* locale) {
        return Calendar(*TimeZone::make(zone), Locale(locale));
    };
    const double noon = 663249600.0; // 2022-01-07 12:00 UTC
    const double utcMidnight = noon - 12 * hour;
    // Neighbouring cases differ in zone, locale or week rules, so an answer taken from the wrong
    // calendar shows up in the week number or the start of day. With Saturday first and seven days
    // required, 1 January 2022 opens a full week, making the 7th week 1; in Tokyo, noon UTC is
    // 21:00, so the day began 9 hours before midnight UTC.
    const std::vector<Case> cases = {
        {"US, in Berlin", weekCalendar("en_US"), 2, utcMidnight - hour},
        {"ISO rules set", weekCalendar("en_US", 2, 4), 1, utcMidnight - hour},
        {"German locale", weekCalendar("de_DE"), 1, utcMidnight - hour},
        {"Monday, one day", weekCalendar("en_US", 2, 1), 2, utcMidnight - hour},
        {"Saturday, seven days", weekCalendar("en_US", 7, 7), 1, utcMidnight - hour},
        {"New York", inZone("America/New_York", "en_US"), 2, utcMidnight + 5 * hour},
        {"Tokyo", inZone("Asia/Tokyo", "en_US"), 2, utcMidnight - 9 * hour},
        {"Kolkata", inZone("Asia/Kolkata", "en_US"), 2, utcMidnight - 5.5 * hour},
        {"Sao Paulo", inZone("America/Sao_Paulo", "en_US"), 2, utcMidnight + 3 * hour},
        {"London, British locale", inZone("Europe/London", "en_GB"), 1, utcMidnight},
    };
    const auto askAll = [&] {
        // The second round meets calendars that have already refused a date and used the `last`
        // policy, so a setting left behind by the first round would change an answer.
        for (int round = 0; round < 2; ++round) {
            for (const auto& c : cases) {
                SCOPED_TRACE(c.name);
                const Date date{noon};
                EXPECT_EQ(c.calendar.component(Component::weekOfYear, date), c.weekOfYear);
                EXPECT_EQ(c.calendar.startOfDay(date), Date{c.startOfDay});
                EXPECT_EQ(c.calendar.date(DateComponents{.year = 2022, .month = 2, .day = 30}),
                          std::nullopt)
                    << "30 February is refused";
                // No zone in the table changes its clocks between 7 January and 6 February 2022,
                // so here 30 calendar days equal 30 * 24 elapsed hours.
                EXPECT_EQ(c.calendar.date(Component::day, 30, date), Date{noon + 30 * 24 * hour})
                    << "adding still rolls over the month";
                EXPECT_EQ(c.calendar.date(12, 0, 0, date, Calendar::MatchingPolicy::strict,
                                          Calendar::RepeatedTimePolicy::last),
                          Date{c.startOfDay + 12 * hour})
                    << "the local noon of that day";
            }
        }
    };
    askAll();
    // The second thread starts after the first pass has ended and works alone until the join. The
    // join must come before the function returns, because askAll refers to its local variables.
    std::thread other(askAll);
    other.join();
}

} // namespace
