/*
 * Works out when notification triggers fire and prints them. A calendar trigger walks forward day
 * by day and tries the wall times its components allow, while an interval trigger steps from the
 * time it was added. Both answer fireDate with a moment strictly after the given one, or nothing
 * when none is left.
 */
#include "UserNotifications/UNNotificationTrigger.hpp"

#include <cassert>
#include <cmath>
#include <ostream>
#include <vector>

using Foundation::Calendar;
using Foundation::Date;
using Foundation::DateComponents;

namespace {

// Eight years covers every pattern that can match at all (29 February included).
constexpr int searchDays = 8 * 366 + 1;

// The values to try for one time field: the fixed one if set, every value from 0 to count - 1 if
// the field is free, otherwise just 0.
std::vector<int> valuesOf(std::optional<int> fixed, bool free, int count) {
    if (fixed) return {*fixed};
    if (!free) return {0};
    std::vector<int> all(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        all[static_cast<std::size_t>(i)] = i;
    return all;
}

// Compares only the components that are set, so an empty pattern accepts every day.
bool dayMatches(const DateComponents& wanted, const DateComponents& day) {
    if (wanted.year && wanted.year != day.year) return false;
    if (wanted.month && wanted.month != day.month) return false;
    if (wanted.day && wanted.day != day.day) return false;
    return !wanted.weekday || wanted.weekday == day.weekday;
}

// The candidate matches only when the calendar kept the wall time (a time that daylight saving
// skips on that day is rolled to another hour and does not match).
bool keepsWallTime(const Calendar& calendar, Date candidate, const DateComponents& asked) {
    const auto got = calendar.dateComponents(
        {Calendar::Component::day, Calendar::Component::hour, Calendar::Component::minute},
        candidate);
    return got.day == asked.day && got.hour == asked.hour && got.minute == asked.minute;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const UNNotificationTrigger& trigger) {
    trigger.print(out);
    return out;
}

std::optional<Date> UNCalendarNotificationTrigger::nextTriggerDate() const {
    return nextDate(Date::now(), Calendar::current());
}

std::optional<Date> UNCalendarNotificationTrigger::nextDate(Date after,
                                                            const Calendar& calendar) const {
    const auto& c = dateComponents_;
    // A field left out runs freely only when a smaller one is set. With only minute 30, the hours
    // are 0 to 23 and the seconds 0, so it matches at half past every hour; with only hour 9, it
    // matches at 9:00:00.
    const auto hours = valuesOf(c.hour, c.minute || c.second, 24);
    const auto minutes = valuesOf(c.minute, c.second.has_value(), 60);
    const auto seconds = valuesOf(c.second, false, 60);
    // The search starts at midnight of the current day, so a time still to come today is found;
    // times already past are dropped below.
    const Date firstDay = calendar.startOfDay(after);
    for (int offset = 0; offset < searchDays; ++offset) {
        const auto dayStart = calendar.date(Calendar::Component::day, offset, firstDay);
        if (!dayStart) continue;
        auto day = calendar.dateComponents({Calendar::Component::year, Calendar::Component::month,
                                            Calendar::Component::day, Calendar::Component::weekday},
                                           *dayStart);
        if (!dayMatches(c, day)) continue;
        // The weekday has already been matched, so the candidate is built from year, month, day
        // and time alone.
        day.weekday.reset();
        for (const int hour : hours) {
            for (const int minute : minutes) {
                for (const int second : seconds) {
                    auto asked = day;
                    asked.hour = hour;
                    asked.minute = minute;
                    asked.second = second;
                    const auto candidate = calendar.date(asked);
                    // Strictly later: a 9:00 pattern asked at exactly 9:00 gives the next matching
                    // day. Days and times are tried in ascending order, so the search can stop at
                    // the first match.
                    if (!candidate || *candidate <= after) continue;
                    if (keepsWallTime(calendar, *candidate, asked)) return candidate;
                }
            }
        }
    }
    // Reached when no day in the search span fits, such as for a year already past or 30 February.
    return std::nullopt;
}

// The time of adding plays no part, as the pattern is tied to the calendar.
std::optional<Date> UNCalendarNotificationTrigger::fireDate(Date after, Date /*addedAt*/,
                                                            const Calendar& calendar) const {
    return nextDate(after, calendar);
}

void UNCalendarNotificationTrigger::print(std::ostream& out) const {
    out << "UNCalendarNotificationTrigger(dateComponents: " << dateComponents_
        << ", repeats: " << (repeats() ? "true" : "false") << ")";
}

UNTimeIntervalNotificationTrigger::UNTimeIntervalNotificationTrigger(
    Foundation::TimeInterval timeInterval, bool repeats)
    : UNNotificationTrigger(repeats), timeInterval_(timeInterval) {
    // The finite check also rejects infinity, which the comparison with zero would let through.
    assert(std::isfinite(timeInterval) && timeInterval > 0 &&
           "a time-interval trigger needs a positive interval");
    assert((!repeats || timeInterval >= 60) && "a repeating interval must be at least 60 s");
}

// Counts from the moment of the call, unlike fireDate, which counts from when the trigger was
// added.
Date UNTimeIntervalNotificationTrigger::nextTriggerDate() const {
    return Date::now().addingTimeInterval(timeInterval_);
}

std::optional<Date>
UNTimeIntervalNotificationTrigger::fireDate(Date after, Date addedAt,
                                            const Calendar& /*calendar*/) const {
    auto next = addedAt.addingTimeInterval(timeInterval_);
    // A one-shot trigger has a single moment, so once that is reached there is nothing left to
    // fire.
    if (!repeats()) return next > after ? std::optional(next) : std::nullopt;
    // Stepping from the time of adding keeps the rhythm however late the question comes: added at
    // 0 s with a 60 s interval and asked at 150 s, it goes 60, 120, 180 and returns 180. The loop
    // relies on the positive interval asserted in the constructor; with zero it would not end.
    while (next <= after)
        next = next.addingTimeInterval(timeInterval_);
    return next;
}

void UNTimeIntervalNotificationTrigger::print(std::ostream& out) const {
    out << "UNTimeIntervalNotificationTrigger(timeInterval: " << timeInterval_
        << ", repeats: " << (repeats() ? "true" : "false") << ")";
}
