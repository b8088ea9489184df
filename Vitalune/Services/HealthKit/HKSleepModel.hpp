#pragma once
// One imported night of sleep: the stage vocabulary, the per-device stage lists, the night with its
// computed durations, the night's heart rates and the bars of the sleep charts. Plain values, usable
// on any thread; every figure is computed on access.

#include "Vitalune/Core/Device/Device.hpp"

#include "CoreGraphics/CGGeometry.hpp"
#include "Foundation/Date.hpp"
#include "UIKit/UIColor.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One stored sleep sample.
struct HKSleep {
    std::string id;             // the sample's UUID text
    std::int64_t periodType = 0; // sleep-analysis category value, 0 in bed ... 5 REM
    std::string deviceType;     // the source's product type, "unknown" when there is none
    Foundation::Date startDate;
    Foundation::Date endDate;

    // Samples are equal when their ids are.
    bool operator==(const HKSleep& other) const { return id == other.id; }
};

struct HKSleepPeriod {
    Foundation::Date startTime;
    Foundation::Date endTime;

    // Whole seconds, the difference of seconds since 1970 truncated toward zero.
    [[nodiscard]] std::int64_t seconds() const;
    bool operator==(const HKSleepPeriod&) const = default;
};

// A stage of the night with its period. Equal when the stage and both times are equal.
struct HKSleepGroupType {
    enum class Stage { inBed, asleep, awake, asleepCore, asleepDeep, asleepREM };

    Stage stage = Stage::inBed;
    HKSleepPeriod period;

    // The stage of a sleep-analysis category value; nothing outside 0 to 5.
    [[nodiscard]] static std::optional<Stage> stageOf(std::int64_t periodType);
    // The periods of a list of one stage with overlapping and touching periods joined, in
    // ascending start order.
    [[nodiscard]] static std::vector<HKSleepGroupType> merged(
        const std::vector<HKSleepGroupType>& types);

    bool operator==(const HKSleepGroupType&) const = default;
};

// The stage periods one device recorded for the night, sorted by end when built.
struct HKSleepGroup {
    SampleDeviceType deviceType = SampleDeviceType::unowned;
    std::vector<HKSleepGroupType> types;

    bool operator==(const HKSleepGroup&) const = default;
};

// Whole seconds per stage of the watch groups, in this order.
struct HKSleepStageDurations {
    std::int64_t awake = 0;
    std::int64_t rem = 0;
    std::int64_t deep = 0;
    std::int64_t core = 0;

    bool operator==(const HKSleepStageDurations&) const = default;
};

// "h:mm" of a whole number of seconds: hours unpadded and unbounded, leftover seconds dropped.
[[nodiscard]] std::string sleepDurationText(std::int64_t seconds);
// The two-digit minutes of a whole number of seconds within its hour ("05", "59").
[[nodiscard]] std::string minutesPartText(std::int64_t seconds);

// One night: its samples, its window and its per-device stage lists.
struct HKSleepRange {
    std::vector<HKSleep> items;
    HKSleepPeriod range;
    std::vector<HKSleepGroup> groups;

    // Window start and end as seconds since 1970 in shortest decimal text, joined by "_".
    [[nodiscard]] std::string id() const;
    [[nodiscard]] bool hasNoWatchGroups() const;
    [[nodiscard]] std::string asleepTimeText() const;
    [[nodiscard]] std::string totalSleepTimeText() const;
    [[nodiscard]] std::string restorativeSleepTimeText() const;
    [[nodiscard]] std::string iPhoneSleepTimeText() const;
    [[nodiscard]] HKSleepStageDurations stageDurations() const;
    [[nodiscard]] std::optional<HKSleepPeriod> inBedInterval() const;
    // A night without watch data whose in-bed interval (its in-bed and asleep periods, whatever
    // device recorded them) is missing or shorter than a minute: it has nothing to show.
    [[nodiscard]] bool hasNoTimeInBed() const;
    [[nodiscard]] Foundation::Date endDate() const;

    // Same window and same groups; the samples are not compared.
    bool operator==(const HKSleepRange& other) const;
};

// The four guide values of a heart-rate graph, lowest first. With R(x) x rounded to tens (halves
// away from zero): top R(highest), bottom R(lowest) (both 0 without finite samples; samples that
// are not finite are left out), middle R(bottom + half the span) and upper R(half + middle); then
// sorted, and a value equal to an earlier one moved up 5 (all 120 give 120, 125, 130, 135).
[[nodiscard]] std::array<int, 4> heartRateAxisMarks(const std::vector<double>& samples);

// The heart-rate values of one night, keyed by the night's id.
struct HKHeartRateRange {
    std::vector<double> hr;
    std::string parentId;

    // Four heart-rate axis labels, lowest first (heartRateAxisMarks of `hr`).
    [[nodiscard]] std::array<int, 4> axisMarks() const;
    bool operator==(const HKHeartRateRange&) const = default;
};

// Bars of one colour on the sleep chart: x where a period starts, y where it ends, as fractions of
// the chart's span.
struct HKSleepChartSegment {
    std::vector<CGPoint> points;
    UIColor color;
};

// A night as it reaches the screens. Shared by reference; equal when the nights' ids are equal.
class HKSleepHeartRate {
public:
    HKSleepHeartRate(std::optional<HKHeartRateRange> heartRateRange, HKSleepRange sleepRange)
        : heartRateRange(std::move(heartRateRange)), sleepRange(std::move(sleepRange)) {}

    std::optional<HKHeartRateRange> heartRateRange;
    HKSleepRange sleepRange;

    // One segment: the in-bed periods of the iPhone groups.
    [[nodiscard]] std::vector<HKSleepChartSegment> sleepChartSegments() const;
    // Four segments of the watch groups: awake, REM, core, deep.
    [[nodiscard]] std::vector<HKSleepChartSegment> stageChartSegments() const;

    bool operator==(const HKSleepHeartRate& other) const {
        return sleepRange.id() == other.sleepRange.id();
    }
};
