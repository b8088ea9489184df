#include "Foundation/Calendar.hpp"

#include "Foundation/detail/ICU.hpp"

#include <unicode/gregocal.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace Foundation {
namespace {

UCalendarDateFields fieldOf(Calendar::Component component) {
    switch (component) {
    case Calendar::Component::year:
        return UCAL_YEAR;
    case Calendar::Component::month:
        return UCAL_MONTH;
    case Calendar::Component::day:
        return UCAL_DATE;
    case Calendar::Component::hour:
        return UCAL_HOUR_OF_DAY;
    case Calendar::Component::minute:
        return UCAL_MINUTE;
    case Calendar::Component::second:
        return UCAL_SECOND;
    case Calendar::Component::weekday:
        return UCAL_DAY_OF_WEEK;
    case Calendar::Component::weekOfYear:
        return UCAL_WEEK_OF_YEAR;
    }
    return UCAL_DATE;
}

// ICU counts months from 0; the platform from 1.
int fromICU(Calendar::Component component, int value) {
    return component == Calendar::Component::month ? value + 1 : value;
}

std::optional<int>& slotOf(DateComponents& components, Calendar::Component component) {
    switch (component) {
    case Calendar::Component::year:
        return components.year;
    case Calendar::Component::month:
        return components.month;
    case Calendar::Component::day:
        return components.day;
    case Calendar::Component::hour:
        return components.hour;
    case Calendar::Component::minute:
        return components.minute;
    case Calendar::Component::second:
        return components.second;
    case Calendar::Component::weekday:
        return components.weekday;
    case Calendar::Component::weekOfYear:
        return components.weekOfYear;
    }
    return components.day;
}

// A Gregorian calendar in the zone, not lenient, resolving skipped wall times forward.
std::unique_ptr<icu::GregorianCalendar> buildCalendar(const Calendar& calendar) {
    UErrorCode status = U_ZERO_ERROR;
    auto made = std::make_unique<icu::GregorianCalendar>(
        detail::icuTimeZone(calendar.timeZone.identifier()).release(),
        icu::Locale(calendar.locale.identifier().c_str()), status);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        made = std::make_unique<icu::GregorianCalendar>(
            detail::icuTimeZone(calendar.timeZone.identifier()).release(), icu::Locale::getRoot(),
            status);
    }
    if (calendar.firstWeekday && *calendar.firstWeekday >= 1 && *calendar.firstWeekday <= 7) {
        made->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(*calendar.firstWeekday));
    }
    if (calendar.minimumDaysInFirstWeek && *calendar.minimumDaysInFirstWeek >= 1 &&
        *calendar.minimumDaysInFirstWeek <= 7) {
        made->setMinimalDaysInFirstWeek(static_cast<uint8_t>(*calendar.minimumDaysInFirstWeek));
    }
    made->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    made->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    return made;
}

// buildCalendar's result as a fresh copy. Building one reads the zone's rules and the locale's
// week data, far dearer than copying: each thread keeps the built calendars of the settings it
// used last (a few; all are dropped when more are asked for) and hands out copies, which the
// callers may change freely.
std::unique_ptr<icu::GregorianCalendar> makeCalendar(const Calendar& calendar) {
    using Key = std::tuple<std::string, std::string, std::optional<int>, std::optional<int>>;
    static constexpr std::size_t kept = 8;
    thread_local std::map<Key, std::unique_ptr<icu::GregorianCalendar>> built;
    Key key{calendar.timeZone.identifier(), calendar.locale.identifier(), calendar.firstWeekday,
            calendar.minimumDaysInFirstWeek};
    auto found = built.find(key);
    if (found == built.end()) {
        if (built.size() >= kept) built.clear();
        found = built.emplace(std::move(key), buildCalendar(calendar)).first;
    }
    return std::unique_ptr<icu::GregorianCalendar>(found->second->clone());
}

std::unique_ptr<icu::GregorianCalendar> calendarAt(const Calendar& calendar, Date date) {
    auto made = makeCalendar(calendar);
    UErrorCode status = U_ZERO_ERROR;
    made->setTime(detail::udate(date), status);
    return made;
}

// The component of the moment `at` is set to.
int componentOf(icu::Calendar& at, Calendar::Component which) {
    UErrorCode status = U_ZERO_ERROR;
    const auto field = which == Calendar::Component::year ? UCAL_EXTENDED_YEAR : fieldOf(which);
    return fromICU(which, at.get(field, status));
}

} // namespace

std::ostream& operator<<(std::ostream& out, const DateComponents& c) {
    const auto field = [&out](const char* name, const std::optional<int>& value) {
        if (value) out << " " << name << "=" << *value;
    };
    out << "DateComponents(";
    field("year", c.year);
    field("month", c.month);
    field("day", c.day);
    field("hour", c.hour);
    field("minute", c.minute);
    field("second", c.second);
    field("weekday", c.weekday);
    field("weekOfYear", c.weekOfYear);
    return out << " )";
}

Calendar Calendar::current() {
    return Calendar(TimeZone::current(), Locale::current());
}

Date Calendar::startOfDay(Date forDate) const {
    const auto at = calendarAt(*this, forDate);
    UErrorCode status = U_ZERO_ERROR;
    const int year = at->get(UCAL_EXTENDED_YEAR, status);
    const int month = at->get(UCAL_MONTH, status);
    const int day = at->get(UCAL_DATE, status);
    at->clear();
    at->set(UCAL_EXTENDED_YEAR, year);
    at->set(UCAL_MONTH, month);
    at->set(UCAL_DATE, day);
    const auto start = at->getTime(status);
    if (U_FAILURE(status)) return forDate;
    return detail::dateFromUDate(start);
}

std::optional<Date> Calendar::date(Component byAdding, int value, Date to) const {
    if (byAdding == Component::weekday) return std::nullopt;
    const auto at = calendarAt(*this, to);
    UErrorCode status = U_ZERO_ERROR;
    at->add(fieldOf(byAdding), value, status);
    const auto result = at->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return detail::dateFromUDate(result);
}

std::optional<Date> Calendar::date(const DateComponents& from) const {
    if (!from.year || !from.month || !from.day) return std::nullopt;
    auto at = makeCalendar(*this);
    at->setLenient(false);
    at->clear();
    at->set(UCAL_EXTENDED_YEAR, *from.year);
    at->set(UCAL_MONTH, *from.month - 1);
    at->set(UCAL_DATE, *from.day);
    at->set(UCAL_HOUR_OF_DAY, from.hour.value_or(0));
    at->set(UCAL_MINUTE, from.minute.value_or(0));
    at->set(UCAL_SECOND, from.second.value_or(0));
    UErrorCode status = U_ZERO_ERROR;
    const auto result = at->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return detail::dateFromUDate(result);
}

std::optional<Date> Calendar::date(int bySettingHour, int minute, int second, Date of,
                                   MatchingPolicy matchingPolicy,
                                   RepeatedTimePolicy repeatedTimePolicy,
                                   SearchDirection) const {
    if (bySettingHour < 0 || bySettingHour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59)
        return std::nullopt;
    const auto at = calendarAt(*this, of);
    UErrorCode status = U_ZERO_ERROR;
    const int year = at->get(UCAL_EXTENDED_YEAR, status);
    const int month = at->get(UCAL_MONTH, status);
    const int day = at->get(UCAL_DATE, status);
    if (U_FAILURE(status)) return std::nullopt;
    at->setRepeatedWallTimeOption(repeatedTimePolicy == RepeatedTimePolicy::first
                                      ? UCAL_WALLTIME_FIRST
                                      : UCAL_WALLTIME_LAST);
    // A skipped wall time moves forward to the first valid time (the calendar's setting); the
    // strict policy then refuses the moved result.
    at->clear();
    at->set(UCAL_EXTENDED_YEAR, year);
    at->set(UCAL_MONTH, month);
    at->set(UCAL_DATE, day);
    at->set(UCAL_HOUR_OF_DAY, bySettingHour);
    at->set(UCAL_MINUTE, minute);
    at->set(UCAL_SECOND, second);
    const auto result = at->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    const Date found = detail::dateFromUDate(result);
    if (matchingPolicy == MatchingPolicy::strict) {
        const auto check = calendarAt(*this, found);
        if (check->get(UCAL_HOUR_OF_DAY, status) != bySettingHour ||
            check->get(UCAL_MINUTE, status) != minute || check->get(UCAL_SECOND, status) != second)
            return std::nullopt;
    }
    return found;
}

int Calendar::component(Component which, Date from) const {
    return componentOf(*calendarAt(*this, from), which);
}

DateComponents Calendar::dateComponents(std::initializer_list<Component> components,
                                        Date from) const {
    DateComponents result;
    const auto at = calendarAt(*this, from);
    for (const auto which : components)
        slotOf(result, which) = componentOf(*at, which);
    return result;
}

DateComponents Calendar::dateComponents(std::initializer_list<Component> components, Date from,
                                        Date to) const {
    static constexpr Component order[] = {Component::year, Component::month,  Component::day,
                                          Component::hour, Component::minute, Component::second};
    DateComponents result;
    const auto at = calendarAt(*this, from);
    const auto target = detail::udate(to);
    for (const auto which : order) {
        if (std::find(components.begin(), components.end(), which) == components.end()) continue;
        UErrorCode status = U_ZERO_ERROR;
        // fieldDifference moves `at` by the whole units it counts, so the next field counts the
        // rest.
        const int difference = at->fieldDifference(target, fieldOf(which), status);
        if (U_SUCCESS(status)) slotOf(result, which) = difference;
    }
    return result;
}

int Calendar::effectiveFirstWeekday() const {
    UErrorCode status = U_ZERO_ERROR;
    return static_cast<int>(makeCalendar(*this)->getFirstDayOfWeek(status));
}

int Calendar::effectiveMinimumDaysInFirstWeek() const {
    return makeCalendar(*this)->getMinimalDaysInFirstWeek();
}

std::optional<Calendar::Range> Calendar::range(Component of, Component in, Date forDate) const {
    const bool weeksInYear = of == Component::weekOfYear && in == Component::year;
    const bool daysInMonth = of == Component::day && in == Component::month;
    if (!weeksInYear && !daysInMonth) return std::nullopt;
    const auto at = calendarAt(*this, forDate);
    UErrorCode status = U_ZERO_ERROR;
    if (weeksInYear) {
        // The first and last days of a calendar year may be numbered in the neighbouring year's
        // weeks; the middle of the year is numbered in its own.
        const int year = at->get(UCAL_EXTENDED_YEAR, status);
        at->clear();
        at->set(UCAL_EXTENDED_YEAR, year);
        at->set(UCAL_MONTH, UCAL_JULY);
        at->set(UCAL_DATE, 1);
        at->set(UCAL_HOUR_OF_DAY, 12);
    }
    const int lowest = at->getActualMinimum(fieldOf(of), status);
    const int highest = at->getActualMaximum(fieldOf(of), status);
    if (U_FAILURE(status) || highest < lowest) return std::nullopt;
    return Range{lowest, highest + 1};
}

bool Calendar::isDate(Date date, Date inSameDayAs) const {
    return startOfDay(date) == startOfDay(inSameDayAs);
}

bool Calendar::isDateInToday(Date date) const {
    return isDate(date, Date::now());
}

} // namespace Foundation
