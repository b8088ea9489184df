/*
 * Derives an entry's identity, date and stored ids from its night first and its workout second.
 */
#include "Vitalune/Services/HealthKit/HKActivityItem.hpp"

#include "Foundation/UUID.hpp"

std::string HKActivityItem::identity() const {
    if (sleep) return sleep->sleepRange.id();
    if (workout) return workout->id;
    // With neither part present, two calls differ, so such an entry does not even equal itself.
    return Foundation::UUID().uuidString();
}

Foundation::Date HKActivityItem::date() const {
    // A night without an in-bed interval falls through to the workout, then to the current time.
    if (sleep)
        if (const auto interval = sleep->sleepRange.inBedInterval()) return interval->endTime;
    if (workout) return workout->startDate;
    return Foundation::Date::now();
}

std::vector<std::string> HKActivityItem::sleepItemIds() const {
    std::vector<std::string> ids;
    if (sleep)
        for (const auto& sample : sleep->sleepRange.items) ids.push_back(sample.id);
    return ids;
}

std::optional<std::string> HKActivityItem::workoutId() const {
    return workout ? std::optional<std::string>(workout->id) : std::nullopt;
}
