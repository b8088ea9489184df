#pragma once
// When a notification request fires. Triggers are immutable, shared between a request and its
// copies, and safe to read from any thread.
//
// A calendar trigger matches the date components it was given in the current calendar (time zone
// included): components left out match any value, except that the units below the smallest one
// given take their first value (hour 8, minute 30 fires at 08:30:00). A time-interval trigger fires
// that many seconds after the request was added.

#include "Foundation/Calendar.hpp"
#include "Foundation/Date.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/TimeInterval.hpp"

#include <iosfwd>
#include <memory>
#include <optional>

class UNNotificationTrigger {
public:
    explicit UNNotificationTrigger(bool repeats) : repeats_(repeats) {}
    UNNotificationTrigger(const UNNotificationTrigger&) = delete;
    UNNotificationTrigger& operator=(const UNNotificationTrigger&) = delete;
    virtual ~UNNotificationTrigger() = default;

    [[nodiscard]] bool repeats() const { return repeats_; }

    // The first fire date after `after` for a request added at `addedAt`, or none when the trigger
    // never fires again.
    [[nodiscard]] virtual std::optional<Foundation::Date>
    fireDate(Foundation::Date after, Foundation::Date addedAt,
             const Foundation::Calendar& calendar) const = 0;

    virtual void print(std::ostream& out) const = 0;

private:
    bool repeats_;
};

std::ostream& operator<<(std::ostream& out, const UNNotificationTrigger& trigger);

class UNCalendarNotificationTrigger final : public UNNotificationTrigger {
public:
    UNCalendarNotificationTrigger(Foundation::DateComponents dateComponents, bool repeats)
        : UNNotificationTrigger(repeats), dateComponents_(std::move(dateComponents)) {}

    [[nodiscard]] static std::shared_ptr<UNCalendarNotificationTrigger>
    make(Foundation::DateComponents dateComponents, bool repeats) {
        return Foundation::makeShared<UNCalendarNotificationTrigger>(std::move(dateComponents),
                                                                     repeats);
    }

    [[nodiscard]] const Foundation::DateComponents& dateComponents() const {
        return dateComponents_;
    }
    // The next date that matches, from now, in the current calendar.
    [[nodiscard]] std::optional<Foundation::Date> nextTriggerDate() const;
    // The first matching date strictly after `after` in `calendar`; none within eight years.
    [[nodiscard]] std::optional<Foundation::Date>
    nextDate(Foundation::Date after, const Foundation::Calendar& calendar) const;

    std::optional<Foundation::Date> fireDate(Foundation::Date after, Foundation::Date addedAt,
                                             const Foundation::Calendar& calendar) const override;
    void print(std::ostream& out) const override;

private:
    Foundation::DateComponents dateComponents_;
};

class UNTimeIntervalNotificationTrigger final : public UNNotificationTrigger {
public:
    // `timeInterval` in seconds, above 0; a repeating one at least 60 (a programmer's error
    // otherwise).
    UNTimeIntervalNotificationTrigger(Foundation::TimeInterval timeInterval, bool repeats);

    [[nodiscard]] static std::shared_ptr<UNTimeIntervalNotificationTrigger>
    make(Foundation::TimeInterval timeInterval, bool repeats) {
        return Foundation::makeShared<UNTimeIntervalNotificationTrigger>(timeInterval, repeats);
    }

    [[nodiscard]] Foundation::TimeInterval timeInterval() const { return timeInterval_; }
    // Now plus the interval.
    [[nodiscard]] Foundation::Date nextTriggerDate() const;

    std::optional<Foundation::Date> fireDate(Foundation::Date after, Foundation::Date addedAt,
                                             const Foundation::Calendar& calendar) const override;
    void print(std::ostream& out) const override;

private:
    Foundation::TimeInterval timeInterval_;
};
