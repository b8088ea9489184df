#include "UIKit/detail/DatePickerParts.hpp"

#include "Foundation/DateFormatter.hpp"

namespace detail::DatePicker {

using Component = Foundation::Calendar::Component;

int daysInMonth(const Foundation::Calendar& calendar, int year, int month) {
    const auto first = calendar.date(Foundation::DateComponents{year, month, 1});
    if (!first) return 31;
    const auto days = calendar.range(Component::day, Component::month, *first);
    return days ? days->count() : 31;
}

namespace {

// The position of the first pattern letter `letters` holds, outside quoted text; npos if none.
std::size_t patternLetter(const std::string& pattern, std::string_view letters) {
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '\'') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && letters.find(pattern[i]) != std::string_view::npos) return i;
    }
    return std::string::npos;
}

} // namespace

ClockForm currentClockForm() {
    Foundation::DateFormatter formatter;
    formatter.setTimeStyle(Foundation::DateFormatter::Style::shortStyle);
    const auto pattern = formatter.dateFormat();
    ClockForm form;
    const auto hour = patternLetter(pattern, "hK");
    if (hour == std::string::npos) return form;
    form.twelveHour = true;
    const auto half = patternLetter(pattern, "aBb");
    form.halfFirst = half != std::string::npos && half < hour;
    form.paddedHour = hour + 1 < pattern.size() && pattern[hour + 1] == pattern[hour];
    const auto calendar = Foundation::Calendar::current();
    formatter.setTimeZone(calendar.timeZone);
    formatter.setDateFormat("a");
    if (const auto morning = calendar.date(Foundation::DateComponents{2001, 1, 1, 6}))
        form.am = formatter.string(*morning);
    if (const auto evening = calendar.date(Foundation::DateComponents{2001, 1, 1, 18}))
        form.pm = formatter.string(*evening);
    return form;
}

Palette palette(bool dark) {
    if (dark)
        return {UIColor(1, 1, 1, 1), UIColor(0.92, 0.92, 0.96, 0.6), UIColor(0.92, 0.92, 0.96, 0.3),
                UIColor(0.46, 0.46, 0.5, 0.24)};
    return {UIColor(0, 0, 0, 1), UIColor(0.24, 0.24, 0.26, 0.6), UIColor(0.24, 0.24, 0.26, 0.3),
            UIColor(0.46, 0.46, 0.5, 0.12)};
}

} // namespace detail::DatePicker
