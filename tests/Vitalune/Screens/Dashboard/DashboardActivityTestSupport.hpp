#pragma once
// Nights and workouts for the activity card tests, on a fixed December 2026 night (UTC).

#include "Foundation/Date.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// 13 December 2026, 22:00 UTC.
inline Foundation::Date activityNightStart() {
    return Foundation::Date::fromTimeIntervalSince1970(1797199200.0);
}

inline HKSleepGroupType activityPeriod(HKSleepGroupType::Stage stage, double fromSeconds,
                                       double toSeconds) {
    const auto start = activityNightStart();
    return {stage, {start.addingTimeInterval(fromSeconds), start.addingTimeInterval(toSeconds)}};
}

inline HKSleepRange activityRange(std::vector<HKSleepGroup> groups) {
    HKSleepRange range;
    range.range = {activityNightStart().addingTimeInterval(-36000),
                   activityNightStart().addingTimeInterval(50400)};
    range.groups = std::move(groups);
    return range;
}

// A watch night of the given stage seconds, one after another from 22:00: awake, REM, deep, core.
inline std::shared_ptr<HKSleepHeartRate>
watchNight(std::int64_t awake, std::int64_t rem, std::int64_t deep, std::int64_t core,
           std::optional<HKHeartRateRange> heartRates = std::nullopt) {
    using Stage = HKSleepGroupType::Stage;
    HKSleepGroup watch{SampleDeviceType::AppleWatch, {}};
    double at = 0;
    for (const auto& [stage, seconds] : {std::pair{Stage::awake, awake}, {Stage::asleepREM, rem},
                                         {Stage::asleepDeep, deep}, {Stage::asleepCore, core}}) {
        if (seconds > 0) watch.types.push_back(activityPeriod(stage, at, at + static_cast<double>(seconds)));
        at += static_cast<double>(seconds);
    }
    return Foundation::makeShared<HKSleepHeartRate>(std::move(heartRates), activityRange({watch}));
}

// A night without a watch: an iPhone asleep period of `asleepMinutes` inside an in-bed period of
// `inBedMinutes` recorded by another device (none when 0), both from 22:00.
inline std::shared_ptr<HKSleepHeartRate> phoneNight(double inBedMinutes, double asleepMinutes) {
    using Stage = HKSleepGroupType::Stage;
    std::vector<HKSleepGroup> groups{
        {SampleDeviceType::iPhone, {activityPeriod(Stage::asleep, 0, asleepMinutes * 60)}}};
    if (inBedMinutes > 0) {
        groups.push_back({SampleDeviceType::unowned, {activityPeriod(Stage::inBed, 0, inBedMinutes * 60)}});
    }
    return Foundation::makeShared<HKSleepHeartRate>(std::nullopt, activityRange(groups));
}

// A workout of `minutes` from `start` with the given heart rates.
inline HKWorkoutItem activityWorkout(Foundation::Date start, double minutes,
                                     std::vector<double> heartRates = {120, 140, 150},
                                     double energy = 321.4, std::string device = "Watch6,1") {
    HKWorkoutItem item;
    item.id = "w1";
    item.name = "Running";
    item.totalEnergyBurned = energy;
    item.deviceType = std::move(device);
    item.startDate = start;
    item.endDate = start.addingTimeInterval(minutes * 60);
    item.duration = static_cast<std::int64_t>(minutes * 60);
    for (std::size_t i = 0; i < heartRates.size(); ++i) {
        item._hrDates.push_back(start.addingTimeInterval(60.0 * static_cast<double>(i)));
    }
    item._hr = std::move(heartRates);
    return item;
}
