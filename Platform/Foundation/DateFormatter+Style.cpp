/*
 * Asks ICU for a locale's date and time format, reads the pattern out of it and can hand that
 * pattern to a DateFormatter.
 */
#include "Foundation/DateFormatter+Style.hpp"

#include "Foundation/DateFormatter.hpp"
#include "Foundation/detail/ICU.hpp"

#include <unicode/datefmt.h>
#include <unicode/smpdtfmt.h>

#include <memory>

namespace Foundation {

namespace {

icu::DateFormat::EStyle icuStyle(DateFormatterStyle style) {
    switch (style) {
    case DateFormatterStyle::none: return icu::DateFormat::kNone;
    case DateFormatterStyle::short_: return icu::DateFormat::kShort;
    case DateFormatterStyle::medium: return icu::DateFormat::kMedium;
    case DateFormatterStyle::long_: return icu::DateFormat::kLong;
    case DateFormatterStyle::full: return icu::DateFormat::kFull;
    }
    return icu::DateFormat::kNone;
}

} // namespace

std::string datePattern(DateFormatterStyle dateStyle, DateFormatterStyle timeStyle,
                        const Locale& locale) {
    if (dateStyle == DateFormatterStyle::none && timeStyle == DateFormatterStyle::none) return {};
    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(
        icuStyle(dateStyle), icuStyle(timeStyle), icu::Locale(locale.identifier().c_str())));
    // Only SimpleDateFormat can give its pattern. A failed creation leaves a null pointer, which
    // the cast passes on, so both cases end in the empty pattern.
    const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get());
    if (!simple) return {};
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    return detail::utf8(pattern);
}

void setStyles(DateFormatter& formatter, DateFormatterStyle dateStyle,
               DateFormatterStyle timeStyle) {
    // The formatter receives a fixed pattern, not the styles: after a later setLocale() it keeps
    // the old locale's pattern until this is called again.
    formatter.setDateFormat(datePattern(dateStyle, timeStyle, formatter.locale()));
}

} // namespace Foundation
