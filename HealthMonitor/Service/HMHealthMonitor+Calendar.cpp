/*
 * Answers day questions by asking the current calendar, which is fetched anew on each call, so a
 * change of calendar or time zone between two calls can alter the result. The day sequence is
 * built on the single-day step and holds no state of its own.
 */
#include "HealthMonitor/Service/HMHealthMonitor+Calendar.hpp"

#include "Foundation/Calendar.hpp"

namespace HMHealthMonitor::Calendar {

using Foundation::Date;

std::optional<Date> startOfDay(const Date& date) {
    // The day built from its year, month and day alone.
    const auto calendar = Foundation::Calendar::current();
    using C = Foundation::Calendar::Component;
    auto components = calendar.dateComponents({C::year, C::month, C::day}, date);
    return calendar.date(components);
}

std::optional<Date> addingDays(int days, const Date& date) {
    return Foundation::Calendar::current().date(Foundation::Calendar::Component::day, days, date);
}

int hour(const Date& date) {
    return Foundation::Calendar::current().component(Foundation::Calendar::Component::hour, date);
}

std::vector<Date> daySequence(const Date& start, const std::optional<Date>& end) {
    std::vector<Date> days;
    if (!end) return days;
    std::optional<Date> current = start;
    // A start later than the end yields an empty list, and a step the calendar cannot make ends
    // the loop with the days gathered so far.
    while (current && *current <= *end) {
        days.push_back(*current);
        current = addingDays(1, *current);
    }
    return days;
}

} // namespace HMHealthMonitor::Calendar
