#pragma once
// Dates to text and back by an ICU pattern ("MMM d, yyyy", "HH"), in a locale and a time zone.
// Made by its user and not shared; thread-safe (one mutex around the formatter).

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
    enum class Style { none, shortStyle, medium, longStyle, full };

    // Empty pattern, the current locale and the current time zone.
    DateFormatter();
    DateFormatter(const DateFormatter&) = delete;
    DateFormatter& operator=(const DateFormatter&) = delete;
    ~DateFormatter();

    [[nodiscard]] std::string dateFormat() const;
    void setDateFormat(std::string pattern);
    // Styles give the locale's own pattern (a short time follows Locale::uses24HourClock());
    // setting one replaces the pattern, and a later setDateFormat wins over both.
    [[nodiscard]] Style dateStyle() const;
    void setDateStyle(Style style);
    [[nodiscard]] Style timeStyle() const;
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
