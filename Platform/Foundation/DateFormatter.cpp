#include "Foundation/DateFormatter.hpp"

#include "Foundation/detail/ICU.hpp"

#include <unicode/smpdtfmt.h>

namespace Foundation {

namespace {

icu::DateFormat::EStyle icuStyle(DateFormatter::Style style) {
    switch (style) {
    case DateFormatter::Style::noStyle: return icu::DateFormat::kNone;
    case DateFormatter::Style::shortStyle: return icu::DateFormat::kShort;
    case DateFormatter::Style::mediumStyle: return icu::DateFormat::kMedium;
    case DateFormatter::Style::longStyle: return icu::DateFormat::kLong;
    case DateFormatter::Style::fullStyle: return icu::DateFormat::kFull;
    }
    return icu::DateFormat::kNone;
}

} // namespace

struct DateFormatter::Impl {
    std::string pattern;
    Style dateStyle = Style::noStyle;
    Style timeStyle = Style::noStyle;
    Locale locale = Locale::current();
    TimeZone timeZone = TimeZone::current();
    // Rebuilt on first use after a setting changes.
    std::unique_ptr<icu::SimpleDateFormat> formatter;

    [[nodiscard]] bool usesStyles() const {
        return dateStyle != Style::noStyle || timeStyle != Style::noStyle;
    }

    // The set pattern, or the locale's pattern of the two styles.
    [[nodiscard]] std::string effectivePattern() const {
        if (!usesStyles()) return pattern;
        const std::unique_ptr<icu::DateFormat> styled(icu::DateFormat::createDateTimeInstance(
            icuStyle(dateStyle), icuStyle(timeStyle), icu::Locale(locale.identifier().c_str())));
        const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(styled.get());
        if (!simple) return pattern;
        icu::UnicodeString text;
        simple->toPattern(text);
        return detail::utf8(text);
    }

    icu::SimpleDateFormat* icuFormatter() {
        if (formatter) return formatter.get();
        UErrorCode status = U_ZERO_ERROR;
        auto made = std::make_unique<icu::SimpleDateFormat>(
            detail::unicode(effectivePattern()), icu::Locale(locale.identifier().c_str()), status);
        if (U_FAILURE(status)) return nullptr;
        made->adoptTimeZone(detail::icuTimeZone(timeZone.identifier()).release());
        made->setLenient(false);
        formatter = std::move(made);
        return formatter.get();
    }
};

DateFormatter::DateFormatter() : impl_(std::make_unique<Impl>()) {}

DateFormatter::~DateFormatter() = default;

std::string DateFormatter::dateFormat() const {
    std::lock_guard lock(mutex_);
    return impl_->effectivePattern();
}

void DateFormatter::setDateFormat(std::string pattern) {
    std::lock_guard lock(mutex_);
    impl_->pattern = std::move(pattern);
    impl_->dateStyle = Style::noStyle;
    impl_->timeStyle = Style::noStyle;
    impl_->formatter.reset();
}

DateFormatter::Style DateFormatter::dateStyle() const {
    std::lock_guard lock(mutex_);
    return impl_->dateStyle;
}

void DateFormatter::setDateStyle(Style style) {
    std::lock_guard lock(mutex_);
    impl_->dateStyle = style;
    impl_->formatter.reset();
}

DateFormatter::Style DateFormatter::timeStyle() const {
    std::lock_guard lock(mutex_);
    return impl_->timeStyle;
}

void DateFormatter::setTimeStyle(Style style) {
    std::lock_guard lock(mutex_);
    impl_->timeStyle = style;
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
    if (position.getErrorIndex() >= 0 || position.getIndex() != text.length()) return std::nullopt;
    return detail::dateFromUDate(parsed);
}

ISO8601DateFormatter::ISO8601DateFormatter() {
    formatter_.setLocale(Locale("en_US_POSIX"));
    formatter_.setTimeZone(TimeZone::utc());
    applyPattern();
}

void ISO8601DateFormatter::applyPattern() {
    formatter_.setDateFormat(fractional_ ? "yyyy-MM-dd'T'HH:mm:ss.SSSXXX"
                                         : "yyyy-MM-dd'T'HH:mm:ssXXX");
}

bool ISO8601DateFormatter::includesFractionalSeconds() const {
    return fractional_;
}

void ISO8601DateFormatter::setIncludesFractionalSeconds(bool includes) {
    fractional_ = includes;
    applyPattern();
}

TimeZone ISO8601DateFormatter::timeZone() const {
    return formatter_.timeZone();
}

void ISO8601DateFormatter::setTimeZone(TimeZone timeZone) {
    formatter_.setTimeZone(std::move(timeZone));
}

std::string ISO8601DateFormatter::string(Date from) const {
    return formatter_.string(from);
}

std::optional<Date> ISO8601DateFormatter::date(std::string_view from) const {
    return formatter_.date(from);
}

} // namespace Foundation
