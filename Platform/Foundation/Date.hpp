#pragma once
// A point in time: seconds since 2001-01-01 00:00:00 UTC, read from the process clock.

#include "Foundation/TimeInterval.hpp"

#include <compare>
#include <iosfwd>

namespace Foundation {

struct Date {
    // Seconds since 1970-01-01 00:00:00 UTC minus seconds since the reference date.
    static constexpr TimeInterval timeIntervalBetween1970AndReferenceDate = 978307200.0;

    TimeInterval timeIntervalSinceReferenceDate = 0;

    // The current date, from the process clock.
    [[nodiscard]] static Date now();
    [[nodiscard]] static Date fromTimeIntervalSince1970(TimeInterval seconds) {
        return {seconds - timeIntervalBetween1970AndReferenceDate};
    }

    [[nodiscard]] TimeInterval timeIntervalSince1970() const {
        return timeIntervalSinceReferenceDate + timeIntervalBetween1970AndReferenceDate;
    }
    [[nodiscard]] TimeInterval timeIntervalSince(const Date& other) const {
        return timeIntervalSinceReferenceDate - other.timeIntervalSinceReferenceDate;
    }
    [[nodiscard]] Date addingTimeInterval(TimeInterval seconds) const {
        return {timeIntervalSinceReferenceDate + seconds};
    }

    bool operator==(const Date&) const = default;
    auto operator<=>(const Date&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Date& date);

} // namespace Foundation
