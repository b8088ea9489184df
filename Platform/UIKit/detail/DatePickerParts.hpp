#pragma once
// What the date picker's wheels and calendar share: the calendar arithmetic they both need, the
// locale's clock form and the picker's colours; the band and the fading rows of a wheel are
// shared with the plain picker view too. Main queue only, like the pickers.

#include "Foundation/Calendar.hpp"
#include "Foundation/Locale.hpp"
#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/UIColor.hpp"

#include <string>

namespace detail::DatePicker {

// a mod n in 0 ..< n.
[[nodiscard]] inline int wrapped(int a, int n) {
    return ((a % n) + n) % n;
}

[[nodiscard]] int daysInMonth(const Foundation::Calendar& calendar, int year, int month);

// How the current locale writes a short time: a 12- or 24-hour clock, where the day-half symbol
// stands, and the symbols themselves.
struct ClockForm {
    bool twelveHour = false;
    bool halfFirst = false; // the half symbol before the hour ("a h:mm")
    bool paddedHour = true; // "08" rather than "8"
    std::string am = "AM";
    std::string pm = "PM";
};
[[nodiscard]] ClockForm currentClockForm();

// The word the calendar's time row is labelled with in the locale's language: "Time", "Uhrzeit",
// "時刻"; "Time" for a language it does not know.
[[nodiscard]] std::string timeWord(const Foundation::Locale& locale);

// The picker's colours in the light or dark appearance.
struct Palette {
    UIColor text;
    UIColor secondary; // weekday symbols
    UIColor dimmed;    // days and arrows out of bounds
    UIColor fill;      // the wheels' band, the time pill
};
[[nodiscard]] Palette palette(bool dark);

// Fills the rounded band that marks a wheel's chosen row: `rowHeight` points tall across the
// middle of `area`, inset 8 points at each side, in the palette's fill; into the current context.
void drawWheelBand(const CGRect& area, CGFloat rowHeight, bool dark);

// How opaque a row `distance` points from the band is on a wheel `half` points high above and
// below the band: the rows fade towards the edges, as on a turning drum.
[[nodiscard]] CGFloat wheelRowAlpha(CGFloat distance, CGFloat half);

} // namespace detail::DatePicker
