/*
 * Checks how measurements become timeline readiness points and published heart scores, calling the
 * Private functions directly with made-up histories. Small builders turn day offsets and wanted
 * scores into measurements, so that expected dates and averages can be worked out by hand. The
 * readiness tests look mostly at which dates survive the window and the slots, the heart score
 * tests at the formula for one day and at the rolling means built on it. The fixture sets the
 * current time zone to UTC before each test, and one test replaces it with Berlin.
 */
#include "HealthMonitor/Service/HMHealthMonitor+Private+Readiness.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/TimeZone.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace readiness_and_heart_scores_test {

using namespace HMHealthMonitor;
using Foundation::Date;

namespace {

constexpr double day = 86400;
// 2025-03-10 00:00:00 UTC.
constexpr double march10 = 763257600;

// Dates count seconds from the start of 2001 in UTC, and the offset is plain arithmetic: at(-1, 1)
// is 9 March 01:00 UTC. A day is 86400 seconds here whatever the current zone, so a test in
// another zone must convert by hand.
Date at(double dayOffset, double hours = 0, double minutes = 0) {
    return {march10 + dayOffset * day + hours * 3600 + minutes * 60};
}

class ReadinessAndHeartScoresTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        // With UTC as the current zone a calendar day starts at a whole at() offset, which
        // expected day starts such as at(8) rely on.
        Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
    }
    void TearDown() override { Foundation::Process::terminate(); }
};

HMHealthVariability measurement(Date date, double totalPower = 0, double stress = 0) {
    HMHealthVariability item;
    item.date = date;
    item.spectral.frequency.absolute.total = totalPower;
    item.bio.stress = stress;
    return item;
}

// A measurement whose day score is `score`: an RMSSD above 100 scores 100; the heart rate sets the
// base (75 bpm: 95, 50 bpm: 40.5) and the SDNN the rest.
HMHealthVariability scored(Date date, double score) {
    HMHealthVariability item = measurement(date);
    // 75 bpm serves scores from 58 to 98 and 50 bpm those from 36.2 up to 58. Outside these ranges
    // the SDNN would need fewer than 0 or more than 100 points.
    const bool high = score >= 58;
    item.bpm.mean = high ? 75 : 50;
    // The base is what heart rate and RMSSD add together: 0.4 * 95 + 0.2 * 100 = 58, or 0.4 * 40.5
    // + 0.2 * 100 = 36.2.
    const double base = high ? 58 : 36.2;
    item.statistical.rmssd = 150;
    // Inverts the SDNN part of the score, where the points are (SDNN - 20) / 0.69 with a weight of
    // 0.4. A score of 60 is 2 above its base, hence 5 points and an SDNN of 23.45.
    item.statistical.sdnn = 20 + 0.69 * (score - base) / 0.4;
    return item;
}

// The identity scale makes energy equal to total power, so the expected values don't depend on the
// media source settings.
const Private::EnergyScale energyFromTotal = [](double total, const HMMediaSourceSettings&) {
    return total;
};

std::vector<Date> readinessDates(const std::vector<HMHealthVariability>& items, std::int64_t hourStep,
                                 double smoothMinutes) {
    std::vector<Date> dates;
    // The reference time is fixed at 15:00 on 10 March, which makes day -1 the day before. The
    // order of the points is kept, because the tests compare that too.
    for (const auto& point : Private::calculateTimelineReadiness(items, {}, at(0, 15), hourStep,
                                                                 smoothMinutes, energyFromTotal)) {
        dates.push_back(point.date);
    }
    return dates;
}

TEST_F(ReadinessAndHeartScoresTest, ReadinessWindowStartsAtTheDayBeforePlusHourStep) {
    // The window start is inclusive: with step 0 it is 9 March 00:00, which keeps at(-1) and drops
    // the measurement a minute earlier. Step 1 moves it to 01:00 and still keeps at(-1, 1).
    // Nothing is cut at the reference time, as at(1, 9) lies 18 hours after it. Points come newest
    // first although the input runs oldest first.
    const std::vector items{measurement(at(-2, 23, 59)), measurement(at(-1)),
                            measurement(at(-1, 1)), measurement(at(1, 9))};
    EXPECT_EQ(readinessDates(items, 0, 30), (std::vector{at(1, 9), at(-1, 1), at(-1)}));
    EXPECT_EQ(readinessDates(items, 1, 30), (std::vector{at(1, 9), at(-1, 1)}));
}

TEST_F(ReadinessAndHeartScoresTest, ReadinessKeepsTheFirstMeasurementOfEachUtcSlot) {
    // 12:15 and 12:05 share the slot from 12:00 to 12:30, and the first is the first in the input,
    // not the earliest.
    EXPECT_EQ(readinessDates({measurement(at(0, 12, 15)), measurement(at(0, 12, 5))}, 0, 30),
              (std::vector{at(0, 12, 15)}));
    // These lie ten minutes apart but on either side of 12:30, so both stay: slots are fixed on
    // the clock, not measured from the previous point.
    EXPECT_EQ(readinessDates({measurement(at(0, 12, 25)), measurement(at(0, 12, 35))}, 0, 30),
              (std::vector{at(0, 12, 35), at(0, 12, 25)}));
    // A width of zero leaves a single point, the first of the input, however far apart the
    // measurements lie.
    EXPECT_EQ(readinessDates({measurement(at(0, 1)), measurement(at(0, 9)), measurement(at(0, 5))}, 0,
                             0),
              (std::vector{at(0, 1)}));
    EXPECT_TRUE(readinessDates({}, 0, 30).empty());
}

TEST_F(ReadinessAndHeartScoresTest, HourStepsBeyondTheSecondsRangeSaturate) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    constexpr auto least = std::numeric_limits<std::int64_t>::min();
    const std::vector items{measurement(at(-1)), measurement(at(-400)), measurement(at(1, 9))};
    EXPECT_TRUE(readinessDates(items, most, 30).empty()) << "the window starts after every date";
    // This is the smallest step whose product with 3600 no longer fits in 64 bits. A wrapped
    // product would be negative and let dates in.
    EXPECT_TRUE(readinessDates(items, most / 3600 + 1, 30).empty());
    EXPECT_EQ(readinessDates(items, least, 30), (std::vector{at(1, 9), at(-1), at(-400)}));
    EXPECT_EQ(readinessDates(items, least / 3600 - 1, 30),
              (std::vector{at(1, 9), at(-1), at(-400)}));
    // A large step that needs no saturation: 9600 hours back puts the start at day -401, one day
    // before the oldest measurement.
    EXPECT_EQ(readinessDates(items, -24 * 400, 30), (std::vector{at(1, 9), at(-1), at(-400)}));
}

TEST_F(ReadinessAndHeartScoresTest, ReadinessRecomputesEnergyFromTotalPower) {
    auto item = measurement(at(0, 8), 20, 40);
    // Differs from the 20 that the scale makes of the total power, so that the expected 40 rests
    // on the recomputed energy.
    item.bio.energy = 99;
    const auto points =
        Private::calculateTimelineReadiness({item}, {}, at(0, 15), 0, 30, energyFromTotal);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_DOUBLE_EQ(points[0].readiness, 40);
}

TEST_F(ReadinessAndHeartScoresTest, DayScoreTables) {
    struct Case {
        const char* name;
        double hr, rmssd, sdnn;
        std::int64_t age;
        // Gender changes the RMSSD points: 80 gives a man 80 points and a woman 80 + 10 * 20 / 30,
        // about 86.67.
        HMHealthVariability::Profile::Gender gender;
        std::optional<double> score;
    };
    using G = HMHealthVariability::Profile::Gender;
    // RMSSD 150 and SDNN 15 score 100 each, so the day score is 0.4 h + 60.
    const auto withH = [](double h) { return 0.4 * h + 60; };
    // At age 40 the maximum rate is 220 - 40 = 180, which still scores, while 181 gives no score.
    // Ages above 99 count as 99, so for 120 the limit is 220 - 99 = 121. Above 60 and up to 90 bpm
    // the points follow 90 + (bpm - 60) / 3, so 61 gives 90.33 and 90 gives 100; 60 itself drops
    // to 70 and 91 to 88.
    const Case cases[] = {
        {"61 bpm", 61, 150, 15, 40, G::male, withH(90 + 1.0 / 3)},
        {"60 bpm", 60, 150, 15, 40, G::male, withH(70)},
        {"91 bpm", 91, 150, 15, 40, G::male, withH(88)},
        {"90 bpm", 90, 150, 15, 40, G::male, withH(100)},
        {"at the maximum rate", 180, 150, 15, 40, G::male, withH(11)},
        {"above the maximum rate", 181, 150, 15, 40, G::male, std::nullopt},
        {"age capped at 99", 121, 150, 15, 120, G::male, withH(11)},
        {"above the capped maximum", 122, 150, 15, 120, G::male, std::nullopt},
        {"heart rate not a number", NAN, 150, 15, 40, G::male, std::nullopt},
        {"SDNN 54.5 scores 50", 90, 150, 54.5, 40, G::male, 0.4 * 100 + 0.2 * 100 + 0.4 * 50},
        {"RMSSD 80 for a man", 90, 80, 15, 40, G::male, 40 + 0.2 * 80 + 40},
        {"RMSSD 80 for a woman", 90, 80, 15, 40, G::female, 40 + 0.2 * (80 + 10.0 * 20 / 30) + 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto score = Private::heartScoreOfDay(c.hr, c.rmssd, c.sdnn, {c.age, c.gender});
        // Once both are known to be present or both absent, reading *c.score below is valid.
        ASSERT_EQ(score.has_value(), c.score.has_value());
        if (score) {
            EXPECT_NEAR(*score, *c.score, 1e-9);
        }
    }
}

TEST_F(ReadinessAndHeartScoresTest, AWindowOfNoDaysGivesNoScores) {
    const HMHealthVariability::Profile profile{40, HMHealthVariability::Profile::Gender::male};
    const std::vector items{scored(at(-1, 8), 60), scored(at(0, 8), 70)};
    // A count of zero or less is answered with an empty result, not an error. The same items do
    // give scores for one day, so the emptiness comes from the count.
    EXPECT_TRUE(Private::calculateHeartScores(items, 0, profile).empty());
    EXPECT_TRUE(Private::calculateHeartScores(items, -3, profile).empty());
    EXPECT_FALSE(Private::calculateHeartScores(items, 1, profile).empty());
}

// A history and the heart scores it gives.
struct HeartScoreCase {
    const char* name;
    std::vector<HMHealthVariability> items;
    std::vector<HeartScore> expected;
};

TEST_F(ReadinessAndHeartScoresTest, HeartScoresPublishRollingMeansOnChange) {
    const HMHealthVariability::Profile profile{40, HMHealthVariability::Profile::Gender::male};
    // Days before the first take its score, so the window of seven is full from the start: 60, 70,
    // 80 give 420 / 7 = 60, 430 / 7 = 61.4 and 450 / 7 = 64.3, rounded to whole numbers. Six empty
    // days repeat the score before them, so 50 and then 80 on day 7 give (6 * 50 + 80) / 7 = 54.3.
    // After seven empty days the mean starts afresh at 80. A rounded mean equal to the last
    // published one is not published again.
    const HeartScoreCase cases[] = {
        {"empty", {}, {}},
        {"one measurement", {scored(at(0, 9), 72.4)}, {{at(0), 72}}},
        {"three rising days",
         {scored(at(0, 9), 60), scored(at(1, 9), 70), scored(at(2, 9), 80)},
         {{at(0), 60}, {at(1), 61}, {at(2), 64}}},
        {"equal rounded averages publish once",
         {scored(at(0, 9), 60), scored(at(1, 9), 60.2)},
         {{at(0), 60}}},
        {"a gap of seven days splits the calendar",
         {scored(at(0, 9), 50), scored(at(8, 9), 80)},
         {{at(0), 50}, {at(8), 80}}},
        {"a gap of six days is filled",
         {scored(at(0, 9), 50), scored(at(7, 9), 80)},
         {{at(0), 50}, {at(7), 54}}},
        {"an unscored first day takes the next score",
         {[] {
              // 200 bpm exceeds the 180 allowed at age 40, so this day has no score of its own and
              // borrows the 60 of the next. Day 1 then repeats 60 and is not published.
              auto fast = scored(at(0, 9), 60);
              fast.bpm.mean = 200;
              return fast;
          }(),
          scored(at(1, 9), 60), scored(at(2, 9), 70)},
         {{at(0), 60}, {at(2), 61}}},
        {"a day above the maximum rate alone gives -1",
         {[] {
              // With no scored day to borrow from, the missing score is still published, as -1.
              auto fast = scored(at(0, 9), 60);
              fast.bpm.mean = 200;
              return fast;
          }()},
         {{at(0), -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Private::calculateHeartScores(c.items, 7, profile), c.expected);
    }
}

// Measurements are grouped by their local calendar day, also on the days daylight saving makes 23
// and 25 hours long, and also when a day's measurements lie close to its ends. A window of one
// day publishes each day's own score. Day starts are local midnights, written in UTC.
TEST_F(ReadinessAndHeartScoresTest, HeartScoresGroupMeasurementsByLocalDayAcrossClockChanges) {
    const auto berlin = Foundation::TimeZone::make("Europe/Berlin");
    ASSERT_TRUE(berlin);
    // Replaces the fixture's UTC for this test; SetUp sets UTC again before the next one.
    Foundation::TimeZone::setCurrent(*berlin);
    const HMHealthVariability::Profile profile{40, HMHealthVariability::Profile::Gender::male};
    // Measurements of one day are averaged: 70 and 80 on 30 March give 75, 60 and 80 on 26 October
    // give 70. Days of a fixed 86400 seconds would put the 00:05 measurement of 31 March with the
    // 30th, and the 23:30 one of 26 October with the 27th.
    const HeartScoreCase cases[] = {
        // 29 March 23:30 CET; 30 March (23 hours) at 00:10 CET and 21:30 CEST, 20.5 hours after
        // its start; 31 March at 00:05 CEST, 23 hours and 5 minutes after the 30th began.
        {"spring forward",
         {scored(at(19, 22, 30), 60), scored(at(19, 23, 10), 70), scored(at(20, 19, 30), 80),
          scored(at(20, 22, 5), 50)},
         {{at(18, 23), 60}, {at(19, 23), 75}, {at(20, 22), 50}}},
        // 26 October (25 hours) at 00:30 CEST and 23:30 CET, 24.5 hours after its start; 27
        // October at 00:10 CET.
        {"fall back",
         {scored(at(229, 22, 30), 60), scored(at(230, 22, 30), 80), scored(at(230, 23, 10), 50)},
         {{at(229, 22), 70}, {at(230, 23), 50}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Private::calculateHeartScores(c.items, 1, profile), c.expected);
    }
}

TEST_F(ReadinessAndHeartScoresTest, LongEmptyRunAtTheOldestEndPublishesEachDayOnce) {
    // Neither the first measurement's day nor the next one scores: the leading empty run is longer
    // than the window.
    const HMHealthVariability::Profile profile{40, HMHealthVariability::Profile::Gender::male};
    auto unscored = [](Date date) {
        auto item = scored(date, 60);
        item.bpm.mean = 200;
        return item;
    };
    const auto scores = Private::calculateHeartScores(
        {unscored(at(0, 9)), unscored(at(1, 9)), scored(at(2, 9), 70), scored(at(3, 9), 80)}, 7,
        profile);
    ASSERT_FALSE(scores.empty());
    // Strictly rising dates rule out a day published twice as well as days out of order.
    for (std::size_t i = 1; i < scores.size(); ++i) EXPECT_LT(scores[i - 1].date, scores[i].date);
}

} // namespace

} // namespace readiness_and_heart_scores_test
