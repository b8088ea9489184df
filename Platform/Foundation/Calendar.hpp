#pragma once
// The Gregorian calendar in a time zone: start of day, calendar arithmetic, date components and
// day tests, all by wall-clock time in that zone (a day may last 23 or 25 hours). A plain value
// type; `current()` uses the Process's current time zone and locale.
//
// Weeks follow two rules, both the locale's unless set: the first weekday (1 = Sunday ... 7 =
// Saturday) and the minimal number of days of the year's first week (US: Sunday and 1; ISO 8601,
// as in "de_DE": Monday and 4). A day late in December can then lie in week 1 of the next year,
// and a day early in January in week 52 or 53 of the year before.

#include "Foundation/Date.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/TimeZone.hpp"

#include <initializer_list>
#include <iosfwd>
#include <optional>

namespace Foundation {

struct DateComponents {
    std::optional<int> year{};
    std::optional<int> month{}; // 1 = January
    std::optional<int> day{};
    std::optional<int> hour{};
    std::optional<int> minute{};
    std::optional<int> second{};
    std::optional<int> weekday{}; // 1 = Sunday ... 7 = Saturday
    std::optional<int> weekOfYear{};

    bool operator==(const DateComponents&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DateComponents& components);

class Calendar {
public:
    // For a wall time a daylight-saving change skips: the first existing time after the gap
    // (`nextTime`), or no date (`strict`).
    enum class MatchingPolicy { nextTime, strict };
    // For a wall time a daylight-saving change repeats: its first or its last instant.
    enum class RepeatedTimePolicy { first, last };
    enum class SearchDirection { forward };
    enum class Component { year, month, day, hour, minute, second, weekday, weekOfYear };

    // The values a smaller component takes inside a larger one: lowerBound ..< upperBound.
    struct Range {
        int lowerBound = 0;
        int upperBound = 0;
        [[nodiscard]] int count() const { return upperBound - lowerBound; }
        bool operator==(const Range&) const = default;
    };

    Calendar(TimeZone timeZone, Locale locale)
        : timeZone(std::move(timeZone)), locale(std::move(locale)) {}

    [[nodiscard]] static Calendar current();

    TimeZone timeZone;
    Locale locale;
    // Set: replaces the locale's week rule.
    std::optional<int> firstWeekday{};
    std::optional<int> minimumDaysInFirstWeek{};

    // The week rules in force (the locale's unless set).
    [[nodiscard]] int effectiveFirstWeekday() const;
    [[nodiscard]] int effectiveMinimumDaysInFirstWeek() const;

    // The first instant of the day holding `date` (midnight, or the first wall time after it
    // when a zone change skips midnight).
    [[nodiscard]] Date startOfDay(Date forDate) const;
    // `value` units of `component` added to `date` by the calendar (a day keeps the wall-clock
    // time across a daylight-saving change); nullopt when the result is out of range. Adding
    // weekdays is not supported and gives nullopt.
    [[nodiscard]] std::optional<Date> date(Component byAdding, int value, Date to) const;
    // The instant with these components (missing ones take their smallest value); nullopt when
    // no year, month and day are given or the fields are out of range.
    [[nodiscard]] std::optional<Date> date(const DateComponents& from) const;

    // The calendar day of `of` at that wall time, resolved by the policies; nullopt when a field
    // is out of range (hour 0-23, minute and second 0-59) or `strict` meets a skipped time.
    [[nodiscard]] std::optional<Date>
    date(int bySettingHour, int minute, int second, Date of,
         MatchingPolicy matchingPolicy = MatchingPolicy::nextTime,
         RepeatedTimePolicy repeatedTimePolicy = RepeatedTimePolicy::first,
         SearchDirection direction = SearchDirection::forward) const;

    [[nodiscard]] int component(Component component, Date from) const;
    [[nodiscard]] DateComponents dateComponents(std::initializer_list<Component> components,
                                                Date from) const;
    // Whole units between two instants, largest component first (e.g. {day} from 23:00 to 01:00
    // the next day is 0); negative when `to` is earlier. Weekday is not a difference component.
    [[nodiscard]] DateComponents dateComponents(std::initializer_list<Component> components,
                                                Date from, Date to) const;

    // The values `of` takes within the `in` unit that holds `forDate`: weekOfYear in year (the
    // weeks of the calendar year that holds the date, 1 ..< its last week + 1 by the week rules,
    // also for a first or last day numbered in a neighbouring year's weeks) and day in month.
    // Nullopt for any other pair.
    [[nodiscard]] std::optional<Range> range(Component of, Component in, Date forDate) const;

    [[nodiscard]] bool isDate(Date date, Date inSameDayAs) const;
    [[nodiscard]] bool isDateInToday(Date date) const;

    bool operator==(const Calendar&) const = default;
};

} // namespace Foundation
