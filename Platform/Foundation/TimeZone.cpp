/*
 * Answers offset questions through ICU and keeps one current zone per Process. A TimeZone value
 * carries just its identifier, so each offset query looks the ICU zone up again and asks it about
 * the given date. The current zone sits in an object shared through the Process and is copied in
 * and out under its mutex.
 */
#include "Foundation/TimeZone.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/detail/ICU.hpp"

#include <unicode/timezone.h>

#include <memory>
#include <mutex>
#include <ostream>

namespace Foundation {
namespace {

struct CurrentTimeZone {
    std::mutex mutex; // guards timeZone
    TimeZone timeZone = TimeZone::utc();
};

struct Offsets {
    int raw = 0;
    int dst = 0;
};

Offsets offsetsAt(const std::string& identifier, Date date) {
    const auto zone = detail::icuTimeZone(identifier);
    UErrorCode status = U_ZERO_ERROR;
    int32_t raw = 0;
    int32_t dst = 0;
    // ICU counts in milliseconds, and false marks the date as GMT rather than local time. Berlin
    // in summer yields 3600000 and 3600000, returned as 3600 and 3600 seconds.
    zone->getOffset(detail::udate(date), false, raw, dst, status);
    if (U_FAILURE(status)) return {};
    return {raw / 1000, dst / 1000};
}

} // namespace

std::optional<TimeZone> TimeZone::make(std::string_view identifier) {
    const auto zone = detail::icuTimeZone(std::string(identifier));
    // ICU answers an unrecognised identifier with its unknown zone instead of an error, hence the
    // comparison.
    if (*zone == icu::TimeZone::getUnknown()) return std::nullopt;
    return TimeZone(std::string(identifier));
}

TimeZone TimeZone::system() {
    // detectHostTimeZone() hands ownership to the caller.
    const std::unique_ptr<icu::TimeZone> host(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    host->getID(id);
    std::string identifier;
    id.toUTF8String(identifier);
    return make(identifier).value_or(utc());
}

TimeZone TimeZone::current() {
    const auto current = Process::current().shared<CurrentTimeZone>();
    std::lock_guard lock(current->mutex);
    return current->timeZone;
}

void TimeZone::setCurrent(TimeZone timeZone) {
    const auto current = Process::current().shared<CurrentTimeZone>();
    std::lock_guard lock(current->mutex);
    current->timeZone = std::move(timeZone);
}

int TimeZone::secondsFromGMT(Date forDate) const {
    const auto offsets = offsetsAt(identifier_, forDate);
    return offsets.raw + offsets.dst;
}

bool TimeZone::isDaylightSavingTime(Date forDate) const {
    return offsetsAt(identifier_, forDate).dst != 0;
}

std::ostream& operator<<(std::ostream& out, const TimeZone& timeZone) {
    return out << "TimeZone(" << timeZone.identifier() << ")";
}

} // namespace Foundation
