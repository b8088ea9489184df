#pragma once
// Day and month helpers for dates, in the current calendar, time zone and locale: today's date
// components, "Mar 5" and "5 Mar", and the date cut to the whole milliseconds that every stored and
// sent form of a measurement date keeps. Pure functions, any thread.

#include "Foundation/Date.hpp"

#include <string>

struct TodayComponents {
    int year = 0;
    int month = 0; // 1 = January
    int day = 0;

    bool operator==(const TodayComponents&) const = default;
};

// (year, month, day) of the present moment.
[[nodiscard]] TodayComponents todayComponents();
// The locale's abbreviated month, a space and the day without a leading zero ("Mar 5").
[[nodiscard]] std::string monthDayString(Foundation::Date date);
// The day, a space and the abbreviated month ("5 Mar").
[[nodiscard]] std::string dayMonthString(Foundation::Date date);

// The date cut (toward the past) to whole milliseconds, in the exact form the server's date text
// reads back as; applying it twice changes nothing.
[[nodiscard]] Foundation::Date millisecondDate(Foundation::Date date);
