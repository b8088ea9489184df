/*
 * Asks the current calendar for 12:00:00 on the date's day and unwraps the answer.
 */
#include "Vitalune/Extensions/Date+Noon.hpp"

#include "Foundation/Calendar.hpp"

#include <cstdio>
#include <cstdlib>

Foundation::Date atNoon(Foundation::Date date) {
    using Calendar = Foundation::Calendar;
    const auto noon = Calendar::current().date(12, 0, 0, date, Calendar::MatchingPolicy::nextTime,
                                               Calendar::RepeatedTimePolicy::first,
                                               Calendar::SearchDirection::forward);
    // Callers get a plain date with no failure to test, so a missing noon ends the program here.
    if (!noon) {
        std::fputs("The calendar cannot form noon of a day\n", stderr);
        std::abort();
    }
    return *noon;
}
