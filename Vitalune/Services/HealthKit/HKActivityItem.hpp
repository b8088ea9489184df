#pragma once
// One entry of the activity history: a night with its heart rate, or a workout. The activity
// service sets exactly one of the two. Shared by reference; any thread.

#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

#include "Foundation/Date.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class HKActivityItem {
public:
    HKActivityItem(std::shared_ptr<HKSleepHeartRate> sleep, std::optional<HKWorkoutItem> workout)
        : sleep(std::move(sleep)), workout(std::move(workout)) {}

    std::shared_ptr<HKSleepHeartRate> sleep; // none: no night
    std::optional<HKWorkoutItem> workout;

    // The night's id, else the workout's id, else a fresh random UUID text on every call.
    [[nodiscard]] std::string identity() const;
    // The end of the night's in-bed interval, else the workout's start, else now.
    [[nodiscard]] Foundation::Date date() const;
    // What the store removes when the entry is deleted: the ids of the night's samples (none
    // without a night) and the workout's id (none without a workout).
    [[nodiscard]] std::vector<std::string> sleepItemIds() const;
    [[nodiscard]] std::optional<std::string> workoutId() const;

    // Equal when the identities are equal.
    bool operator==(const HKActivityItem& other) const { return identity() == other.identity(); }
};
