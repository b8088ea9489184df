#include "Vitalune/Extensions/Date+DayTexts.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/DateFormatter.hpp"

#include <cmath>
#include <cstdint>

namespace {

std::string monthAbbreviation(Foundation::Date date) {
    Foundation::DateFormatter formatter;
    formatter.setDateFormat("MMM");
    return formatter.string(date);
}

std::string dayNumber(Foundation::Date date) {
    using Component = Foundation::Calendar::Component;
    return std::to_string(Foundation::Calendar::current().component(Component::day, date));
}

} // namespace

TodayComponents todayComponents() {
    using Component = Foundation::Calendar::Component;
    const auto calendar = Foundation::Calendar::current();
    const auto now = Foundation::Date::now();
    return {calendar.component(Component::year, now), calendar.component(Component::month, now),
            calendar.component(Component::day, now)};
}

std::string monthDayString(Foundation::Date date) {
    return monthAbbreviation(date) + " " + dayNumber(date);
}

std::string dayMonthString(Foundation::Date date) {
    return dayNumber(date) + " " + monthAbbreviation(date);
}

Foundation::Date millisecondDate(Foundation::Date date) {
    const double since1970 = date.timeIntervalSince1970();
    // Past a few million years a double holds no milliseconds to cut, and the count of them would
    // not fit an integer.
    if (!std::isfinite(since1970) || std::fabs(since1970) > 9e15) return date;
    // The allowance of a microsecond keeps a time that is a whole millisecond in decimal from
    // dropping one through binary rounding. Whole seconds and the fraction are added the way the
    // server's text is read, so both forms are the same double.
    const auto ms = static_cast<std::int64_t>(std::floor(since1970 * 1000.0 + 1e-3));
    auto seconds = ms / 1000;
    auto rest = ms % 1000;
    if (rest < 0) {
        rest += 1000;
        seconds -= 1;
    }
    return Foundation::Date::fromTimeIntervalSince1970(static_cast<double>(seconds) +
                                                       static_cast<double>(rest) / 1000.0);
}
