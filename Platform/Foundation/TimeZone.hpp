#pragma once
// A time zone by its database identifier ("Europe/Berlin", "UTC"), with its offset from GMT at a
// given date (daylight saving included). A plain value type. The current zone belongs to the
// Process: UTC unless a test or the app sets one.

#include "Foundation/Date.hpp"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

class TimeZone {
public:
    // nullopt for an identifier the zone database does not know.
    [[nodiscard]] static std::optional<TimeZone> make(std::string_view identifier);
    [[nodiscard]] static TimeZone utc() { return TimeZone("UTC"); }

    // The zone this machine runs in: the one TZ names, else /etc/localtime's; UTC when neither
    // names a zone the database knows.
    [[nodiscard]] static TimeZone system();

    [[nodiscard]] static TimeZone current();
    static void setCurrent(TimeZone timeZone);

    [[nodiscard]] const std::string& identifier() const { return identifier_; }
    // Seconds to add to GMT to get local time at `date`.
    [[nodiscard]] int secondsFromGMT(Date forDate) const;
    [[nodiscard]] bool isDaylightSavingTime(Date forDate) const;

    bool operator==(const TimeZone&) const = default;

private:
    explicit TimeZone(std::string identifier) : identifier_(std::move(identifier)) {}

    std::string identifier_;
};

std::ostream& operator<<(std::ostream& out, const TimeZone& timeZone);

} // namespace Foundation
