#pragma once
// Dates to text and back by an ICU pattern ("MMM d, yyyy", "HH"), or by the locale's own pattern
// for a date style and a time style, in a locale and a time zone. Made by its user and not shared;
// thread-safe (one mutex around the formatter).

#include "Foundation/Date.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/TimeZone.hpp"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

class DateFormatter {
public:
    // Empty pattern, the current locale and the current time zone.
    DateFormatter();
    DateFormatter(const DateFormatter&) = delete;
    DateFormatter& operator=(const DateFormatter&) = delete;
    ~DateFormatter();

    // The locale's patterns by length; `noStyle` leaves that part out.
    enum class Style { noStyle, shortStyle, mediumStyle, longStyle, fullStyle };

    // The pattern in use: the one set last, or the locale's pattern of the styles while either
    // style is not `noStyle`.
    [[nodiscard]] std::string dateFormat() const;
    // Also sets both styles to `noStyle`.
    void setDateFormat(std::string pattern);
    [[nodiscard]] Style dateStyle() const;
    void setDateStyle(Style style);
    [[nodiscard]] Style timeStyle() const;
    // A short time style alone gives "h:mm a" in en_US and "HH:mm" in fr_FR.
    void setTimeStyle(Style style);
    [[nodiscard]] Locale locale() const;
    void setLocale(Locale locale);
    [[nodiscard]] TimeZone timeZone() const;
    void setTimeZone(TimeZone timeZone);

    [[nodiscard]] std::string string(Date from) const;
    // The date the whole text spells by the pattern (strictly: no trailing text, no day 32);
    // nullopt otherwise.
    [[nodiscard]] std::optional<Date> date(std::string_view from) const;

private:
    struct Impl;

    mutable std::mutex mutex_; // guards impl_
    std::unique_ptr<Impl> impl_;
};

// ISO 8601 text of the internet's form: "2025-01-01T00:00:00Z", or with milliseconds
// ("2025-01-01T00:00:00.250Z") when fractional seconds are on. Formats in its time zone (UTC by
// default); reads any offset ("Z", "+02:00"). Set it up before sharing it; formatting and
// reading are then thread-safe.
class ISO8601DateFormatter {
public:
    ISO8601DateFormatter();

    [[nodiscard]] bool includesFractionalSeconds() const;
    void setIncludesFractionalSeconds(bool includes);
    [[nodiscard]] TimeZone timeZone() const;
    void setTimeZone(TimeZone timeZone);

    [[nodiscard]] std::string string(Date from) const;
    // Reads text of the formatter's form (with fractional seconds exactly when they are on).
    [[nodiscard]] std::optional<Date> date(std::string_view from) const;

private:
    void applyPattern();

    DateFormatter formatter_;
    bool fractional_ =
        false; // set only with setIncludesFractionalSeconds, which re-applies the pattern
};

} // namespace Foundation
