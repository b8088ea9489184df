#pragma once
// One workout imported from the health data with the heart rates recorded during it, and the
// figures the activity cards and screens show of it: duration text, whole minutes, average heart
// rate and the five heart-rate zones. A plain value, usable on any thread.

#include "CoreGraphics/CGGeometry.hpp"
#include "Foundation/Date.hpp"
#include "HealthKit/HKTypes.hpp"
#include "UIKit/UIColor.hpp"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The English name of a workout kind; "Activity" for every kind without a name of its own.
[[nodiscard]] std::string displayName(HKWorkoutActivityType type);

// One heart-rate zone of a workout: x is a value's index in the heart-rate list, y the list's
// length; the percentage counts samples, the time text is that share of the workout's minutes.
struct HKWorkoutHeartRateZone {
    std::vector<CGPoint> points;
    UIColor color;
    std::int64_t percentage = 0;
    std::string timeText;
};

class HKWorkoutItem {
public:
    // A heart rate in beats per minute with its sample's start date.
    using HeartRate = std::pair<double, Foundation::Date>;

    // The record of a workout sample and its heart rates, in the given order; nothing when the
    // workout's duration is not a finite number of seconds in the integer range.
    [[nodiscard]] static std::optional<HKWorkoutItem> make(const HKSample& workout,
                                                           const std::vector<HeartRate>& heartRates);

    std::string id;
    double totalEnergyBurned = 0; // kcal
    std::string name;
    double totalDistance = 0; // m
    std::string deviceType;
    std::int64_t duration = 0; // s, as the health data reports it
    Foundation::Date startDate;
    Foundation::Date endDate;
    std::vector<double> _hr;                // bpm
    std::vector<Foundation::Date> _hrDates; // one per value of `_hr`

    // "h:mm" of the span from start to end (not of `duration`).
    [[nodiscard]] std::string durationText() const;
    // Hours times 60 plus minutes of `durationText`.
    [[nodiscard]] std::int64_t durationMinutes() const;
    // Whether the phone itself recorded the workout: its device type, lower-cased, holds "iphone".
    [[nodiscard]] bool isRecordedByPhone() const;
    // The heart rates the graph, the chart's mean and the lowest and highest tiles show: none for
    // a workout the phone recorded (its samples are not the wearer's own), else `_hr`.
    [[nodiscard]] std::vector<double> graphHeartRates() const;
    // Mean of `_hr`; nothing without values.
    [[nodiscard]] std::optional<double> averageHeartRate() const;
    // Zones 1 to 5, lowest heart rates first.
    [[nodiscard]] std::vector<HKWorkoutHeartRateZone> heartRateZones() const;

    // Records of one workout are equal whatever else differs.
    bool operator==(const HKWorkoutItem& other) const { return id == other.id; }
};

std::ostream& operator<<(std::ostream& out, const HKWorkoutItem& item);

template <> struct std::hash<HKWorkoutItem> {
    std::size_t operator()(const HKWorkoutItem& item) const noexcept {
        return std::hash<std::string>{}(item.id);
    }
};
