/*
 * Builds synthetic nights from hour offsets and checks what the sleep model derives from them:
 * merged periods, durations, the in-bed interval, identity, chart points and heart-rate axis
 * marks. The small builders nest, a stage period inside a device group inside a night, so
 * expectations can be recomputed by hand in hours. The device decides the result: watch groups
 * supply the stage figures, while nights without watch data take their total from the phone or,
 * failing that, from an unnamed device. Chart points are fractions of the in-bed interval, so a
 * change to that interval moves the charts too.
 */
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Foundation::Date;
using Stage = HKSleepGroupType::Stage;

// 2023-11-14 00:00:00 UTC; the nights below are written as hours from that midnight (negative is
// the evening before).
constexpr double midnight = 1699920000;

Date at(double hours) { return Date::fromTimeIntervalSince1970(midnight + hours * 3600); }
HKSleepGroupType period(Stage stage, double from, double to) { return {stage, {at(from), at(to)}}; }
// The items stay empty and the range is fixed at 21:00 to 08:00 UTC, so nights built here differ
// only in their groups.
HKSleepRange night(std::vector<HKSleepGroup> groups) {
    return {{}, {at(-3), at(8)}, std::move(groups)};
}
HKSleepGroup watch(std::vector<HKSleepGroupType> types) {
    return {SampleDeviceType::AppleWatch, std::move(types)};
}
HKSleepGroup phone(std::vector<HKSleepGroupType> types) {
    return {SampleDeviceType::iPhone, std::move(types)};
}
// A device the samples do not name ("unknown").
HKSleepGroup unnamed(std::vector<HKSleepGroupType> types) {
    return {SampleDeviceType::unowned, std::move(types)};
}

TEST(HKSleepGroupType, MergesOverlappingAndTouchingPeriodsOfOneStage) {
    struct Case {
        const char* name;
        std::vector<HKSleepGroupType> input;
        std::vector<HKSleepGroupType> expected;
    };
    // One second expressed in hours, the unit period() takes. Even this small gap must keep two
    // periods apart, while a shared endpoint joins them.
    const double second = 1.0 / 3600;
    const std::vector<Case> cases = {
        {"empty", {}, {}},
        {"touching",
         {period(Stage::inBed, 1, 2), period(Stage::inBed, 2, 4)},
         {period(Stage::inBed, 1, 4)}},
        {"one second apart",
         {period(Stage::inBed, 1, 2), period(Stage::inBed, 2 + second, 4)},
         {period(Stage::inBed, 1, 2), period(Stage::inBed, 2 + second, 4)}},
        {"nested",
         {period(Stage::asleep, 1, 5), period(Stage::asleep, 2, 3)},
         {period(Stage::asleep, 1, 5)}},
        {"unsorted",
         {period(Stage::awake, 3, 4), period(Stage::awake, 0, 1.5), period(Stage::awake, 1, 2.5)},
         {period(Stage::awake, 0, 2.5), period(Stage::awake, 3, 4)}},
    };
    // In the unsorted case, ordering by start makes 0 to 1.5 and 1 to 2.5 overlap and become 0 to
    // 2.5, while 3 to 4 begins later and stays separate. In the nested case the later end has to
    // win, or 1 to 5 would shrink to 1 to 3.
    for (const auto& c : cases)
        EXPECT_EQ(HKSleepGroupType::merged(c.input), c.expected) << c.name;
}

TEST(HKSleepGroupType, StagesFromCategoryValuesAndEquality) {
    EXPECT_EQ(HKSleepGroupType::stageOf(0), Stage::inBed);
    EXPECT_EQ(HKSleepGroupType::stageOf(3), Stage::asleepCore);
    EXPECT_EQ(HKSleepGroupType::stageOf(5), Stage::asleepREM);
    // Values just outside 0 to 5 give no stage instead of an enum value that does not exist.
    EXPECT_EQ(HKSleepGroupType::stageOf(6), std::nullopt);
    EXPECT_EQ(HKSleepGroupType::stageOf(-1), std::nullopt);

    EXPECT_NE(period(Stage::inBed, 1, 2), period(Stage::asleep, 1, 2));
    EXPECT_NE(watch({period(Stage::inBed, 1, 2)}), phone({period(Stage::inBed, 1, 2)}));
    EXPECT_EQ(phone({period(Stage::inBed, 1, 2)}), phone({period(Stage::inBed, 1, 2)}));
}

TEST(HKSleepRange, DurationTexts) {
    // Seconds are dropped, not rounded, so 3599 gives 0:59. Minutes are padded to two digits and
    // hours run past 24: 90180 is 25 hours and 180 seconds, hence 25:03.
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0:00"}, {3599, "0:59"}, {3600, "1:00"}, {3725, "1:02"}, {36540, "10:09"}, {90180, "25:03"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(sleepDurationText(seconds), text) << seconds;
}

// One night with the expected result of each derived value. The stage durations are seconds in the
// order awake, REM, deep, core; an empty inBed means that no interval can be derived.
struct RangeRow {
    const char* name;
    HKSleepRange range;
    bool hasNoWatchGroups;
    std::string asleep, total, restorative;
    HKSleepStageDurations stages;
    std::optional<std::pair<double, double>> inBed; // hours
};

TEST(HKSleepRange, ComputedValuesFromTheGroups) {
    // Without a watch, a phone's in-bed and asleep times are added even where they overlap: 8 h
    // and 6 h give 14:00. Awake periods do not extend the interval there, or the fourth row would
    // end at 7 instead of 6. Restorative time and stage durations stay zero even when an unnamed
    // device reports deep and REM sleep.
    const std::vector<RangeRow> rows = {
        {"no groups", night({}), true, "0:00", "0:00", "0:00", {0, 0, 0, 0}, std::nullopt},
        {"phone in bed and asleep both count",
         night({phone({period(Stage::inBed, -2, 6), period(Stage::asleep, -1, 5)})}),
         true, "14:00", "14:00", "0:00", {}, std::pair{-2.0, 5.0}},
        {"phone in-bed periods merged first",
         night({phone({period(Stage::inBed, -2, 1), period(Stage::inBed, 0, 6)})}),
         true, "8:00", "8:00", "0:00", {}, std::pair{-2.0, 6.0}},
        {"phone awake counts in neither",
         night({phone({period(Stage::inBed, -2, 6), period(Stage::awake, 6, 7)})}),
         true, "8:00", "8:00", "0:00", {}, std::pair{-2.0, 6.0}},
        {"no watch and no phone, a device not named: the night's interval from its in-bed time, "
         "asleep and the total from its stages (core 2:00 + 2:00, deep 1:30, REM 1:30)",
         night({unnamed({period(Stage::inBed, -1, 6.5), period(Stage::asleepCore, -1, 1),
                         period(Stage::asleepDeep, 1, 2.5), period(Stage::asleepREM, 2.5, 4),
                         period(Stage::awake, 4, 4.5), period(Stage::asleepCore, 4.5, 6.5)})}),
         true, "7:00", "7:00", "0:00", {}, std::pair{-1.0, 6.5}},
        {"no watch, a device not named with in-bed time alone: nothing asleep",
         night({unnamed({period(Stage::inBed, -1, 6.5), period(Stage::awake, 2, 3)})}),
         true, "0:00", "0:00", "0:00", {}, std::pair{-1.0, 6.5}},
        {"no watch, unnamed stages beside a phone: the phone's time tells",
         night({phone({period(Stage::inBed, -1, 6.5)}),
                unnamed({period(Stage::asleepCore, -1, 4)})}),
         true, "7:30", "7:30", "0:00", {}, std::pair{-1.0, 6.5}},
        {"no watch: the interval over a phone's and an unnamed device's periods",
         night({phone({period(Stage::inBed, -2, 6)}), unnamed({period(Stage::asleep, 0, 5)})}),
         true, "8:00", "8:00", "0:00", {}, std::pair{-2.0, 5.0}},
        {"watch example",
         night({watch({period(Stage::asleepCore, -1, 2), period(Stage::asleepREM, 2, 2.75),
                       period(Stage::awake, 2.75, 3), period(Stage::inBed, -1.5, 7)})}),
         false, "0:00", "3:45", "0:45", {900, 2700, 0, 10800}, std::pair{-1.0, 3.0}},
        {"empty watch group falls back to the phone",
         night({watch({}), phone({period(Stage::inBed, -2, 6)})}),
         false, "8:00", "8:00", "0:00", {}, std::nullopt},
        {"two watch groups: total from the first, stages from both",
         night({watch({period(Stage::asleepDeep, 0, 1)}),
                watch({period(Stage::asleepDeep, 1, 3), period(Stage::asleepREM, 3, 3.5)})}),
         false, "0:00", "1:00", "3:30", {0, 1800, 10800, 0}, std::pair{0.0, 3.5}},
        {"in-bed interval ends with the period that starts last",
         night({watch({period(Stage::asleepREM, 4, 4.5), period(Stage::asleepCore, -1, 6.5)})}),
         false, "0:00", "8:00", "0:30", {0, 1800, 0, 27000}, std::pair{-1.0, 4.5}},
    };
    // With watch data the in-bed period is left out and awake time extends the interval, so the
    // watch example spans -1 to 3 and not -1.5 to 7. Its total is 3:00 core plus 0:45 REM.
    // Restorative time is deep plus REM over both watch groups, 3:00 and 0:30, while the total
    // stops at the first group's 1:00.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.range.hasNoWatchGroups(), row.hasNoWatchGroups);
        EXPECT_EQ(row.range.asleepTimeText(), row.asleep);
        EXPECT_EQ(row.range.totalSleepTimeText(), row.total);
        EXPECT_EQ(row.range.restorativeSleepTimeText(), row.restorative);
        EXPECT_EQ(row.range.stageDurations(), row.stages);
        const auto interval = row.range.inBedInterval();
        // A mismatch ends the whole test here, so neither optional is dereferenced while empty;
        // the remaining rows are then not run.
        ASSERT_EQ(interval.has_value(), row.inBed.has_value());
        if (interval) {
            EXPECT_EQ(interval->startTime, at(row.inBed->first));
            EXPECT_EQ(interval->endTime, at(row.inBed->second));
        }
    }
}

TEST(HKSleepRange, EndDateIdAndEquality) {
    EXPECT_EQ(night({}).endDate(), at(8));
    // The watch's in-bed period, which ends at 6.5, does not count, so the REM period sets the
    // end. With no groups the night's own range supplies it.
    EXPECT_EQ(night({watch({period(Stage::asleepREM, 4, 4.5), period(Stage::inBed, -1, 6.5)})}).endDate(),
              at(4.5));

    HKSleepRange range{{}, {Date::fromTimeIntervalSince1970(1700000000),
                            Date::fromTimeIntervalSince1970(1700028800)}, {}};
    EXPECT_EQ(range.id(), "1700000000.0_1700028800.0");
    // The id keeps fractions of a second, so a start half a second later names another night.
    range.range.startTime = Date::fromTimeIntervalSince1970(1700000000.5);
    EXPECT_EQ(range.id(), "1700000000.5_1700028800.0");

    auto a = night({phone({period(Stage::inBed, -2, 6)})});
    auto b = a;
    // Raw items take no part in equality; the groups and the range do, as the next steps show.
    b.items.push_back({"sample", 0, "iPhone14,2", at(-2), at(6)});
    EXPECT_EQ(a, b);
    b.groups[0].types[0].period.endTime = at(5);
    EXPECT_NE(a, b);
    // Undoes the changed period first, so that the range is the only difference compared next.
    b = a;
    b.range.endTime = at(9);
    EXPECT_NE(a, b);
}

// Each point stands for a period: x is its start and y its end, both as fractions of the span. The
// tolerance absorbs rounding in values such as 8/7. A failed size check leaves only this helper,
// not the calling test, and keeps the loop from reading past the shorter list. The hex text must
// parse, because the result is dereferenced.
void expectPoints(const HKSleepChartSegment& segment, std::vector<CGPoint> expected,
                  const char* hex) {
    EXPECT_EQ(segment.color, *UIColor::make(hex)) << hex;
    ASSERT_EQ(segment.points.size(), expected.size()) << hex;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(segment.points[i].x, expected[i].x, 1e-9) << hex;
        EXPECT_NEAR(segment.points[i].y, expected[i].y, 1e-9) << hex;
    }
}

TEST(HKSleepHeartRate, ChartSegments) {
    const HKSleepHeartRate phoneNight(
        std::nullopt, night({phone({period(Stage::inBed, -2, 6), period(Stage::asleep, -1, 5)})}));
    // The span ends where the period that starts last ends (05:00), so the longer in-bed bar
    // reaches past it: y = 8 h / 7 h, not clamped.
    const auto inBed = phoneNight.sleepChartSegments();
    // Only in-bed time is drawn here; the asleep period adds no point, although it sets the end of
    // the span.
    ASSERT_EQ(inBed.size(), 1u);
    expectPoints(inBed[0], {{0, 8.0 / 7}}, "#AF4AFF");
    const HKSleepHeartRate inBedOnly(
        std::nullopt, night({phone({period(Stage::inBed, -2, 6), period(Stage::inBed, -3, -2.5)})}));
    // The span runs from -3 to 6, 9 hours. The points come out ordered by start although the
    // periods were given the other way round: 0 to 0.5 h, then 1 to 9 h.
    expectPoints(inBedOnly.sleepChartSegments()[0], {{0, 0.5 / 9}, {1.0 / 9, 1}}, "#AF4AFF");

    const HKSleepHeartRate watchNight(
        std::nullopt, night({watch({period(Stage::asleepCore, -1, 1), period(Stage::asleepREM, 1, 2),
                                    period(Stage::awake, 2, 2.5)})}));
    // The span is -1 to 2.5, or 12600 seconds; REM from 1 to 2 therefore starts 7200 seconds in
    // and ends 10800 seconds in. The segments come as awake, REM, core, deep, with the last two
    // swapped compared with the stage durations. Deep has no period here but keeps its segment.
    const auto stages = watchNight.stageChartSegments();
    ASSERT_EQ(stages.size(), 4u);
    expectPoints(stages[0], {{10800.0 / 12600, 1}}, "#FF8F5E");
    expectPoints(stages[1], {{7200.0 / 12600, 10800.0 / 12600}}, "#00C2FF");
    expectPoints(stages[2], {{0, 7200.0 / 12600}}, "#0085FF");
    expectPoints(stages[3], {}, "#AF4AFF");

    const HKSleepHeartRate empty(std::nullopt, night({}));
    // A night without periods still yields its segments, so code that indexes them by position
    // keeps working; only the points are missing.
    ASSERT_EQ(empty.sleepChartSegments().size(), 1u);
    EXPECT_TRUE(empty.sleepChartSegments()[0].points.empty());
    ASSERT_EQ(empty.stageChartSegments().size(), 4u);
    for (const auto& segment : empty.stageChartSegments()) EXPECT_TRUE(segment.points.empty());
}

TEST(HKSleepHeartRate, ZeroLengthSpanGivesNoNonFinitePoint) {
    // The watch's single awake period makes the span run from 2 to 2, and dividing by its zero
    // length would give NaN or infinity.
    const HKSleepHeartRate instant(
        std::nullopt, night({phone({period(Stage::inBed, 1, 1)}), watch({period(Stage::awake, 2, 2)})}));
    for (const auto& segments : {instant.sleepChartSegments(), instant.stageChartSegments()})
        for (const auto& segment : segments)
            for (const auto& point : segment.points) {
                EXPECT_TRUE(std::isfinite(point.x));
                EXPECT_TRUE(std::isfinite(point.y));
            }
    // The loops above also pass for made-up finite points; these checks require that the points
    // are dropped instead.
    EXPECT_TRUE(instant.sleepChartSegments()[0].points.empty());
    EXPECT_TRUE(instant.stageChartSegments()[0].points.empty());
}

TEST(HKSleepHeartRate, EqualByNightId) {
    const auto range = night({phone({period(Stage::inBed, -2, 6)})});
    // One side has heart rates and the other has none, yet they are equal because the night alone
    // decides. Moving the end to 9 changes the night's id and with it the result.
    EXPECT_EQ(HKSleepHeartRate(HKHeartRateRange{{60, 61}, range.id()}, range),
              HKSleepHeartRate(std::nullopt, range));
    auto later = range;
    later.range.endTime = at(9);
    EXPECT_NE(HKSleepHeartRate(std::nullopt, range), HKSleepHeartRate(std::nullopt, later));
}

TEST(HKHeartRateRange, AxisMarks) {
    const double nan = std::nan("");
    // In the first two cases the lowest reading is rounded to the nearest ten, so 58 gives 60 and
    // a reading can lie below the first mark. Converting NaN to int is undefined in C++, so a
    // series holding just NaN must get the same fixed marks as an empty one.
    const std::vector<std::pair<std::vector<double>, std::array<int, 4>>> cases = {
        {{52, 61, 75}, {50, 70, 80, 90}},
        {{58, 71}, {60, 70, 75, 80}},
        {{}, {0, 5, 10, 15}},
        {{nan}, {0, 5, 10, 15}},
    };
    for (const auto& [hr, marks] : cases)
        EXPECT_EQ((HKHeartRateRange{hr, "night"}.axisMarks()), marks) << hr.size();
}

} // namespace
