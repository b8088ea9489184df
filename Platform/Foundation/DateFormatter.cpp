/*
 * Formats and parses dates with a cached ICU formatter, from either an explicit pattern or a pair
 * of styles. Setters change the settings and drop the cached object; string() and date() build it
 * again when they need it. Public methods of DateFormatter hold its mutex for their whole run, so
 * the cache is never replaced while in use. The ISO 8601 formatter wraps a DateFormatter with a
 * fixed locale and pattern, and writes UTC dates of common years without ICU.
 */
#include "Foundation/DateFormatter.hpp"

#include "Foundation/detail/ICU.hpp"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Foundation {

namespace {

icu::DateFormat::EStyle icuStyle(DateFormatter::Style style) {
    switch (style) {
    case DateFormatter::Style::none: return icu::DateFormat::kNone;
    case DateFormatter::Style::shortStyle: return icu::DateFormat::kShort;
    case DateFormatter::Style::medium: return icu::DateFormat::kMedium;
    case DateFormatter::Style::longStyle: return icu::DateFormat::kLong;
    case DateFormatter::Style::full: return icu::DateFormat::kFull;
    }
    return icu::DateFormat::kNone;
}

std::string stylePattern(icu::DateFormat::EStyle date, icu::DateFormat::EStyle time,
                         const icu::Locale& locale) {
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(date, time, locale));
    // Null both when creation failed and when the format has no pattern to give; either way the
    // result is empty.
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
    if (!simple) return {};
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    return detail::utf8(pattern);
}

// The locale's time pattern with the hour cycle forced to 24 or 12 hours.
std::string forcedTimePattern(DateFormatter::Style style, bool uses24Hours,
                              const icu::Locale& locale) {
    // Medium, long and full all show seconds here and do not differ further, so a forced clock
    // drops the time zone name that longer styles may carry.
    const bool seconds = style != DateFormatter::Style::shortStyle;
    // In a skeleton "H" is the hour from 0 to 23 and "h" the hour from 1 to 12, which needs the
    // day period "a". The generator picks the order and separators that suit the locale.
    std::string skeleton = uses24Hours ? "Hmm" : "hmma";
    if (seconds) skeleton = uses24Hours ? "Hmmss" : "hmmssa";
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status)) return {};
    const auto pattern = generator->getBestPattern(detail::unicode(skeleton), status);
    if (U_FAILURE(status)) return {};
    return detail::utf8(pattern);
}

// The internet form in UTC written without ICU, "2025-01-01T00:00:00Z" (with ".250" before the
// "Z" when `fractional`), as ICU's pattern writes it: the instant's millisecond taken toward the
// past. Only from 1583 to 9999: before, ICU's calendar is the Julian one, and after, its year
// takes five digits. nullopt outside those years and for a date that is no number.
std::optional<std::string> utcText(Date date, bool fractional) {
    using namespace std::chrono;
    constexpr double dayMilliseconds = 86'400'000.0;
    constexpr double first =
        static_cast<double>(sys_days{year{1583} / January / 1}.time_since_epoch().count()) *
        dayMilliseconds;
    constexpr double end =
        static_cast<double>(sys_days{year{10000} / January / 1}.time_since_epoch().count()) *
        dayMilliseconds;
    const double milliseconds = std::floor(detail::udate(date));
    // Written as a negated range test so that NaN, for which every comparison is false, is turned
    // away too.
    if (!(milliseconds >= first && milliseconds < end)) return std::nullopt;
    // Floor, not truncation, keeps the time of day positive before 1970: -1 ms is day -1 with
    // 86'399'999 ms, which reads 1969-12-31T23:59:59.999.
    const double dayCount = std::floor(milliseconds / dayMilliseconds);
    const auto inDay = static_cast<std::int64_t>(milliseconds - dayCount * dayMilliseconds);
    const year_month_day day{sys_days{days{static_cast<std::int64_t>(dayCount)}}};
    char text[32];
    // The divisions peel the fields off the milliseconds of the day: 3'723'004 gives hour 1,
    // minute 62 % 60 = 2, second 3723 % 60 = 3 and, below, ".004". The range test above holds the
    // year to four digits, so the text is 19 characters long and fits the buffer.
    const int length = std::snprintf(
        text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(day.year()),
        static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
        static_cast<int>(inDay / 3'600'000), static_cast<int>(inDay / 60'000 % 60),
        static_cast<int>(inDay / 1000 % 60));
    std::string result(text, static_cast<std::size_t>(length));
    if (fractional) {
        std::snprintf(text, sizeof text, ".%03d", static_cast<int>(inDay % 1000));
        result += text;
    }
    result += 'Z';
    return result;
}

} // namespace

// The formatter's settings together with the ICU object made from them. Its methods take no lock,
// so the caller must hold the DateFormatter's mutex. A new setting that affects the output must
// reset `formatter`, or the old object stays in use.
struct DateFormatter::Impl {
    std::string pattern;
    Style dateStyle = Style::none;
    Style timeStyle = Style::none;
    // True while the pattern comes from the styles (no setDateFormat since).
    bool styled = false;
    // Locale and zone are taken when the formatter is made; later changes of the current ones
    // reach it only through the setters.
    Locale locale = Locale::current();
    TimeZone timeZone = TimeZone::current();
    // The clock setting the formatter was built with.
    std::optional<bool> builtWith24Hours;
    // Rebuilt on first use after a setting changes.
    std::unique_ptr<icu::SimpleDateFormat> formatter;

    // Style patterns keep plain spaces: the narrow no-break space some locale data puts before
    // the day period ("9:02 PM") is written as an ordinary one.
    std::string effectivePattern(const icu::Locale& icu, std::optional<bool> uses24Hours) const {
        // An explicit pattern is passed on untouched, no-break spaces included.
        if (!styled) return pattern;
        return plainSpaces(styledPattern(icu, uses24Hours));
    }

    static std::string plainSpaces(std::string text) {
        for (const std::string_view narrow : {"\u202F", "\u00A0"}) {
            // The search resumes at the replaced spot, which now holds a plain space and cannot
            // match again, so the loop ends. Sizes are in bytes: the two kinds of space take three
            // and two bytes in UTF-8.
            for (auto at = text.find(narrow); at != std::string::npos; at = text.find(narrow, at)) {
                text.replace(at, narrow.size(), " ");
            }
        }
        return text;
    }

    std::string styledPattern(const icu::Locale& icu, std::optional<bool> uses24Hours) const {
        // Neither a date nor a time: no text (ICU would fall back to a pattern of its own).
        if (dateStyle == Style::none && timeStyle == Style::none) return {};
        // With no clock setting to impose, or no time to show, the locale's own pattern serves,
        // including its own way of joining date and time.
        if (!uses24Hours || timeStyle == Style::none) {
            return stylePattern(icuStyle(dateStyle), icuStyle(timeStyle), icu);
        }
        const auto time = forcedTimePattern(timeStyle, *uses24Hours, icu);
        if (dateStyle == Style::none) return time;
        // The forced time comes from the generator and not from a style, so the two parts are
        // joined here: "MMM d, y" and "HH:mm" give "MMM d, y, HH:mm".
        return stylePattern(icuStyle(dateStyle), icu::DateFormat::kNone, icu) + ", " + time;
    }

    icu::SimpleDateFormat* icuFormatter() {
        // The clock setting is read on every use, so a styled formatter is rebuilt after a change
        // without any setter call. An explicit pattern compares nullopt with nullopt and is
        // rebuilt only after a setter.
        const auto uses24Hours = styled ? Locale::uses24HourClock() : std::nullopt;
        if (formatter && uses24Hours == builtWith24Hours) return formatter.get();
        builtWith24Hours = uses24Hours;
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale icu(locale.identifier().c_str());
        auto made = std::make_unique<icu::SimpleDateFormat>(
            detail::unicode(effectivePattern(icu, uses24Hours)), icu, status);
        if (U_FAILURE(status)) return nullptr;
        // ICU takes ownership of the zone, hence the release().
        made->adoptTimeZone(detail::icuTimeZone(timeZone.identifier()).release());
        // Parsing then refuses fields out of range: February 30 fails and does not roll over into
        // March.
        made->setLenient(false);
        formatter = std::move(made);
        return formatter.get();
    }
};

DateFormatter::DateFormatter() : impl_(std::make_unique<Impl>()) {}

DateFormatter::~DateFormatter() = default;

std::string DateFormatter::dateFormat() const {
    std::lock_guard lock(mutex_);
    if (!impl_->styled) return impl_->pattern;
    // A styled pattern is not stored, so it is worked out anew and reflects the locale and clock
    // setting of this moment.
    return impl_->effectivePattern(icu::Locale(impl_->locale.identifier().c_str()),
                                   Locale::uses24HourClock());
}

void DateFormatter::setDateFormat(std::string pattern) {
    std::lock_guard lock(mutex_);
    impl_->pattern = std::move(pattern);
    // The styles keep their values but no longer count. Setting either one later brings both back
    // into force, and the explicit pattern is then ignored.
    impl_->styled = false;
    impl_->formatter.reset();
}

DateFormatter::Style DateFormatter::dateStyle() const {
    std::lock_guard lock(mutex_);
    return impl_->dateStyle;
}

void DateFormatter::setDateStyle(Style style) {
    std::lock_guard lock(mutex_);
    impl_->dateStyle = style;
    // From here on the pattern comes from both styles; the one never set is `none` and leaves its
    // part out.
    impl_->styled = true;
    impl_->formatter.reset();
}

DateFormatter::Style DateFormatter::timeStyle() const {
    std::lock_guard lock(mutex_);
    return impl_->timeStyle;
}

void DateFormatter::setTimeStyle(Style style) {
    std::lock_guard lock(mutex_);
    impl_->timeStyle = style;
    impl_->styled = true;
    impl_->formatter.reset();
}

Locale DateFormatter::locale() const {
    std::lock_guard lock(mutex_);
    return impl_->locale;
}

void DateFormatter::setLocale(Locale locale) {
    std::lock_guard lock(mutex_);
    impl_->locale = std::move(locale);
    impl_->formatter.reset();
}

TimeZone DateFormatter::timeZone() const {
    std::lock_guard lock(mutex_);
    return impl_->timeZone;
}

void DateFormatter::setTimeZone(TimeZone timeZone) {
    std::lock_guard lock(mutex_);
    impl_->timeZone = std::move(timeZone);
    impl_->formatter.reset();
}

std::string DateFormatter::string(Date from) const {
    std::lock_guard lock(mutex_);
    auto* formatter = impl_->icuFormatter();
    // ICU refused the pattern or locale: the text is empty, and date() gives nullopt in the same
    // case.
    if (!formatter) return {};
    icu::UnicodeString text;
    formatter->format(detail::udate(from), text);
    return detail::utf8(text);
}

std::optional<Date> DateFormatter::date(std::string_view from) const {
    std::lock_guard lock(mutex_);
    auto* formatter = impl_->icuFormatter();
    if (!formatter) return std::nullopt;
    const auto text = detail::unicode(from);
    icu::ParsePosition position(0);
    const UDate parsed = formatter->parse(text, position);
    // The whole text must match: ICU stops quietly at the end of the pattern, so a valid date with
    // trailing characters would pass without the length test. Both numbers are UTF-16 units, which
    // is why the converted text is measured and not `from`.
    if (position.getErrorIndex() >= 0 || position.getIndex() != text.length()) return std::nullopt;
    return detail::dateFromUDate(parsed);
}

ISO8601DateFormatter::ISO8601DateFormatter() {
    // A fixed locale keeps digits and field forms the same whatever the user's locale is.
    formatter_.setLocale(Locale("en_US_POSIX"));
    formatter_.setTimeZone(TimeZone::utc());
    applyPattern();
}

void ISO8601DateFormatter::applyPattern() {
    // The quoted T is literal text, and XXX writes "Z" for a zero offset and a form like "+01:00"
    // otherwise. utcText() writes the same form by hand, so a change to either pattern must be
    // made there too.
    formatter_.setDateFormat(fractional_ ? "yyyy-MM-dd'T'HH:mm:ss.SSSXXX"
                                         : "yyyy-MM-dd'T'HH:mm:ssXXX");
}

bool ISO8601DateFormatter::includesFractionalSeconds() const {
    return fractional_;
}

void ISO8601DateFormatter::setIncludesFractionalSeconds(bool includes) {
    fractional_ = includes;
    // The pattern depends on the flag, so it has to be set again after each change.
    applyPattern();
}

TimeZone ISO8601DateFormatter::timeZone() const {
    return formatter_.timeZone();
}

void ISO8601DateFormatter::setTimeZone(TimeZone timeZone) {
    formatter_.setTimeZone(std::move(timeZone));
}

std::string ISO8601DateFormatter::string(Date from) const {
    // The shortcut holds for UTC alone, as utcText() writes a fixed "Z". For years it does not
    // cover it returns nullopt, and ICU formats the date below.
    if (formatter_.timeZone() == TimeZone::utc()) {
        if (auto text = utcText(from, fractional_)) return std::move(*text);
    }
    return formatter_.string(from);
}

std::optional<Date> ISO8601DateFormatter::date(std::string_view from) const {
    // Parsing goes through ICU in every zone. The pattern demands an offset in the text, and that
    // offset fixes the instant: "2025-01-01T01:00:00+01:00" is midnight UTC whatever zone is set.
    return formatter_.date(from);
}

} // namespace Foundation
