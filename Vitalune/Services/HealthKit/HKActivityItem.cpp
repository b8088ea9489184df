#include "Vitalune/Services/HealthKit/HKActivityItem.hpp"

#include "Foundation/UUID.hpp"

std::string HKActivityItem::identity() const {
    if (sleep) return sleep->sleepRange.id();
    if (workout) return workout->id;
    return Foundation::UUID().uuidString();
}

Foundation::Date HKActivityItem::date() const {
    if (sleep)
        if (const auto interval = sleep->sleepRange.inBedInterval()) return interval->endTime;
    if (workout) return workout->startDate;
    return Foundation::Date::now();
}
