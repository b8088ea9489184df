/*
 * Answers the pickers' questions about month lengths, clock style, labels, colours and wheel
 * drawing through free functions that keep no state. The clock form is worked out afresh on each
 * call, by reading the formatter's short time pattern and formatting two sample hours.
 */
#include "UIKit/detail/DatePickerParts.hpp"

#include "Foundation/DateFormatter.hpp"
#include "UIKit/UIBezierPath.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace detail::DatePicker {

using Component = Foundation::Calendar::Component;

// Counts the days in the month that holds its first day, so a Gregorian February 2024 gives 29. If
// the calendar cannot supply the date or the range, 31 is used.
int daysInMonth(const Foundation::Calendar& calendar, int year, int month) {
    const auto first = calendar.date(Foundation::DateComponents{year, month, 1});
    if (!first) return 31;
    const auto days = calendar.range(Component::day, Component::month, *first);
    return days ? days->count() : 31;
}

namespace {

// The position of the first pattern letter `letters` holds, outside quoted text; npos if none.
std::size_t patternLetter(const std::string& pattern, std::string_view letters) {
    // Each quote flips the state, so a doubled quote cancels itself out and letters in literal
    // text are skipped.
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
    // Neither 12-hour letter was found, so the 24-hour defaults stand.
    if (hour == std::string::npos) return form;
    form.twelveHour = true;
    const auto half = patternLetter(pattern, "aBb");
    // In "a h:mm" the half is at 0 and the hour at 2, so the half comes first; in "h:mm a" it does
    // not. A doubled letter, as in "hh:mm", means a padded hour.
    form.halfFirst = half != std::string::npos && half < hour;
    form.paddedHour = hour + 1 < pattern.size() && pattern[hour + 1] == pattern[hour];
    const auto calendar = Foundation::Calendar::current();
    // The formatter must use the zone the sample dates are built in, or 18:00 could be written as
    // a morning hour.
    formatter.setTimeZone(calendar.timeZone);
    formatter.setDateFormat("a");
    if (const auto morning = calendar.date(Foundation::DateComponents{2001, 1, 1, 6}))
        form.am = formatter.string(*morning);
    if (const auto evening = calendar.date(Foundation::DateComponents{2001, 1, 1, 18}))
        form.pm = formatter.string(*evening);
    return form;
}

std::string timeWord(const Foundation::Locale& locale) {
    struct Word {
        std::string_view language;
        std::string_view word;
    };
    // Sorted by language code.
    static constexpr Word words[] = {
        {"ar", "الوقت"},    {"ca", "Hora"},     {"cs", "Čas"},      {"da", "Tidspunkt"},
        {"de", "Uhrzeit"},  {"el", "Ώρα"},      {"en", "Time"},     {"es", "Hora"},
        {"fi", "Aika"},     {"fr", "Heure"},    {"he", "שעה"},      {"hi", "समय"},
        {"hr", "Vrijeme"},  {"hu", "Idő"},      {"id", "Waktu"},    {"it", "Ora"},
        {"ja", "時刻"},     {"ko", "시간"},     {"ms", "Masa"},     {"nb", "Tidspunkt"},
        {"nl", "Tijd"},     {"no", "Tidspunkt"}, {"pl", "Godzina"}, {"pt", "Hora"},
        {"ro", "Ora"},      {"ru", "Время"},    {"sk", "Čas"},      {"sv", "Tid"},
        {"th", "เวลา"},     {"tr", "Saat"},     {"uk", "Час"},      {"vi", "Thời gian"},
    };
    const auto language = locale.languageCode().value_or("en");
    if (language == "zh") {
        // Traditional script where the identifier or its region says so.
        const auto& id = locale.identifier();
        const auto region = locale.regionCode().value_or("");
        if (id.find("Hant") != std::string::npos || region == "TW" || region == "HK" ||
            region == "MO")
            return "時間";
        return "时间";
    }
    // The search needs the table sorted, so a new language must go in its alphabetical place. A
    // miss lands on a neighbour ("eu" stops at "fi"), hence the equality check below.
    const auto found = std::lower_bound(
        std::begin(words), std::end(words), language,
        [](const Word& word, const std::string& code) { return word.language < code; });
    if (found == std::end(words) || found->language != language) return "Time";
    return std::string(found->word);
}

Palette palette(bool dark) {
    if (dark)
        return {UIColor(1, 1, 1, 1), UIColor(0.92, 0.92, 0.96, 0.6), UIColor(0.92, 0.92, 0.96, 0.3),
                UIColor(0.46, 0.46, 0.5, 0.24)};
    return {UIColor(0, 0, 0, 1), UIColor(0.24, 0.24, 0.26, 0.6), UIColor(0.24, 0.24, 0.26, 0.3),
            UIColor(0.46, 0.46, 0.5, 0.12)};
}

void drawWheelBand(const CGRect& area, CGFloat rowHeight, bool dark) {
    // In an area 320 by 216 at the origin with 34-point rows, the band starts at (8, 91) and is
    // 304 wide.
    const CGRect band{area.minX() + 8, area.midY() - rowHeight / 2, area.width() - 16, rowHeight};
    palette(dark).fill.setFill();
    UIBezierPath::make(band, 8)->fill();
}

CGFloat wheelRowAlpha(CGFloat distance, CGFloat half) {
    // Avoids dividing by zero on a wheel with no height.
    if (half <= 0) return 1;
    // With half at 108, opacity is 1 at the band, 0.625 at 54 points and 0.25 at 108; farther rows
    // stop at 0.2.
    return std::clamp<CGFloat>(1 - 0.75 * distance / half, 0.2, 1);
}

} // namespace detail::DatePicker
