// The result screen's block rules that work on numbers and texts alone: date lines, decimals, the
// banner's bands, the graph's scale, the gauges, the pulse zones and histogram, the half rings
// and the statistical bars.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Banner/HRVResult+Banner.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HalfPie/HRVResult+HalfPie.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Statistical/HRVResult+StatisticalItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+Graph.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+ParameterStack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+IndexTiles.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+PulseTile.hpp"

#include "Vitalune/Extensions/Date+DayTexts.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace resultBlockRules {

using namespace HRVResult;
using Type = HealthMonitor::InterpretationType;
// Fed to the rules below to pin what they give for a measurement that lacks a usable value.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A full stop stays when it has a digit on both sides. One at either end of a number goes, so "5."
// and ".5" both become "5", while "1.2.3" keeps both of its stops.
TEST(ResultBlockTextsTest, OnlyFullStopsOutsideNumbersAreRemoved) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"14 DEC, 9:41 a.m.", "14 DEC, 9:41 am"}, // en_CA day period
        {"14 DEC, 9.41", "14 DEC, 9.41"},         // fi keeps its separator
        {"14 DEC, 09.41", "14 DEC, 09.41"},       // da, id
        {"14 DÉC., 9:41", "14 DÉC, 9:41"},        // an abbreviated month
        {"14 JOULUK., 9.41", "14 JOULUK, 9.41"},
        {"5.", "5"},
        {".5", "5"},
        {"1.2.3", "1.2.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(removingFullStops(c.text), c.expected);
    }
}

// The time is passed in as text, so these checks do not depend on the locale's clock format.
TEST(ResultBlockTextsTest, DateLineIsUpperDayMonthThenLowerTimeWithoutDottedPeriods) {
    // 14 December 2026, 12:00 UTC; the day and month come from the current calendar.
    const auto date = Foundation::Date::fromTimeIntervalSince1970(1797249600);
    // The expected day is built with the same helpers as the line itself, which keeps the test
    // independent of the calendar and time zone it runs in.
    const std::string day = uppercased(dayMonthString(date));
    // The time as the phone writes it, only its dots gone.
    EXPECT_EQ(measurementDateLine(date, "9:41 AM"), day + ", 9:41 AM");
    // Upper case applies to the day and month alone: the day period keeps its lower case and just
    // loses its dots.
    EXPECT_EQ(measurementDateLine(date, "9:41 a.m."), day + ", 9:41 am");
    EXPECT_EQ(measurementDateLine(date, "9.41"), day + ", 9.41");
    EXPECT_EQ(measurementDateLine(date, "09.41"), day + ", 09.41");
}

// Whole numbers keep a ".0", so that texts do not change their form between 45 and 45.3. Not a
// number reads as "0.0" instead of putting "nan" on the screen.
TEST(ResultBlockTextsTest, ShortestDecimalKeepsOneDecimalOnWholeNumbers) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {{2, "2.0"}, {-0.5, "-0.5"}, {45.3, "45.3"}, {0.1, "0.1"},
                          {-2, "-2.0"}, {nan, "0.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(shortestDecimal(c.value), c.expected);
    }
    // 45.25 has an exact binary form, so this is a true tie and shows that halves round up;
    // rounding to the even digit would give 45.2.
    EXPECT_EQ(shortestDecimal(roundedToTenth(45.25)), "45.3");
    EXPECT_EQ(shortestDecimal(roundedToTenth(45)), "45.0");
}

// The number must begin at the first character and be followed at once by a closing "%". Decimals,
// a minus sign and an exponent are read, so "1e2%" gives 100; a space, a tab, a decimal comma or
// trailing text gives no value.
TEST(ResultBlockTextsTest, HrvPercentageReadsOnlyAWholeNumberText) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const Case cases[] = {{"63%", 63},       {"63.5%", 63.5},     {"", std::nullopt},
                          {"%", std::nullopt}, {" 63%", std::nullopt}, {"63 %", std::nullopt},
                          {"\t63%", std::nullopt}, {"63%x", std::nullopt}, {"-4%", -4},
                          {"1e2%", 100},     {"6,3%", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HrvTileView::percentage(c.text), c.expected);
    }
}

TEST(ResultBannerRulesTest, ScoreBandsSplitAt25And51And76) {
    struct Case {
        double health;
        const char* verdict;
    };
    const Case cases[] = {{24, "share_interpretation_bad"},   {24.49, "share_interpretation_bad"},
                          {24.5, "share_interpretation_alarm"}, {25, "share_interpretation_alarm"},
                          {50, "share_interpretation_alarm"}, {51, "share_interpretation_good"},
                          {75, "share_interpretation_good"},  {75.5, "share_interpretation_best"},
                          {76, "share_interpretation_best"},  {140, "share_interpretation_best"},
                          {-3, "share_interpretation_bad"},   {nan, "share_interpretation_bad"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        // Compares the characters of the two keys; a plain equality check would compare their
        // addresses.
        EXPECT_STREQ(BannerView::band(roundedInt(c.health)).verdictKey, c.verdict);
    }
}

TEST(ResultBannerRulesTest, FramesAreFortyAndTheFirstAgain) {
    const auto names = BannerView::frameNames(BannerView::band(80));
    // Forty frames numbered 0 to 39, plus frame 0 once more at the end to close the loop. The size
    // is asserted first because the checks below index into the list.
    ASSERT_EQ(names.size(), 41u);
    EXPECT_EQ(names.front(), "HRVResult/Banner/Great/img_great_0");
    EXPECT_EQ(names[39], "HRVResult/Banner/Great/img_great_39");
    EXPECT_EQ(names.back(), names.front());
}

// Sets just the three rates that the graph's scale is worked out from.
HMHealthVariability::Bpm rates(double min, double max, double mean) {
    HMHealthVariability::Bpm bpm;
    bpm.min = min;
    bpm.max = max;
    bpm.mean = mean;
    return bpm;
}

TEST(ResultSummaryRulesTest, GraphScaleAndLabelsCutToTens) {
    using Graph = SummaryView::GraphView;
    struct Case {
        const char* name;
        HMHealthVariability::Bpm bpm;
        double upper, lower;
        std::int64_t maxLabel, avgLabel, minLabel;
    };
    const Case cases[] = {
        {"worked example", rates(58.3, 91.6, 72.4), 111.6, 38.3, 110, 70, 30},
        {"top of 109.4", rates(60, 89.4, 70), 109.4, 40, 100, 70, 40},
        {"mean 59.6", rates(50, 70, 59.6), 90, 30, 90, 60, 30},
        {"mean 59.4", rates(50, 70, 59.4), 90, 30, 90, 50, 30},
        {"minimum below 20", rates(15, 70, 40), 90, 0, 90, 40, 0},
        {"minimum not a number", rates(nan, 70, 40), 90, 0, 90, 40, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = Graph::scale(c.bpm);
        // A tolerance is needed because sums such as 91.6 + 20 have no exact binary form.
        EXPECT_NEAR(s.upper, c.upper, 1e-9);
        EXPECT_NEAR(s.lower, c.lower, 1e-9);
        EXPECT_EQ(s.maxLabel, c.maxLabel);
        EXPECT_EQ(s.avgLabel, c.avgLabel);
        EXPECT_EQ(s.minLabel, c.minLabel);
    }
}

// The value is raised to at least 2 and then multiplied by 0.75, so 40 gives 30 and 100 gives 75.
// Anything up to 2, and not a number, gives the shortest arc of 1.5.
TEST(ResultSummaryRulesTest, GaugeArcIsThreeQuartersOfAtLeastTwo) {
    using Item = SummaryView::ParameterStackView::ItemView;
    struct Case {
        double value;
        double arc;
    };
    const Case cases[] = {{0.4, 1.5}, {1.5, 1.5}, {2, 1.5}, {40, 30}, {100, 75}, {nan, 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(Item::arcPercentage(c.value), c.arc);
    }
}

// Bounds are interval lengths in milliseconds, so they run opposite to the rates: the lower rate
// gives the longer, bradycardia bound. For a man of 20, 49 beats a minute give 60000 / 49, about
// 1224.5, and 81 give about 740.7.
TEST(ResultPulseRulesTest, NormalIntervalBoundsFollowTheRateTable) {
    struct Case {
        std::int64_t age;
        bool isMale;
        double lowerBpm, upperBpm;
    };
    // The ages stand on both sides of each step in the table, such as 35 and 36 for men or 25 and
    // 26 for women. A negative age uses the youngest band.
    const Case cases[] = {
        {-4, true, 49, 81}, {20, true, 49, 81},  {35, true, 49, 81},  {36, true, 50, 82},
        {45, true, 50, 82}, {46, true, 50, 83},  {55, true, 50, 83},  {56, true, 51, 81},
        {65, true, 51, 81}, {66, true, 50, 79},  {-4, false, 54, 84}, {25, false, 54, 84},
        {26, false, 54, 82}, {35, false, 54, 82}, {36, false, 54, 84}, {45, false, 54, 84},
        {46, false, 54, 83}, {65, false, 54, 83}, {66, false, 54, 84}, {90, false, 54, 84},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.age << (c.isMale ? " male" : " female"));
        const auto bounds = PulseTileView::normalIntervalBounds(c.age, c.isMale);
        EXPECT_DOUBLE_EQ(bounds.bradycardia, 60000 / c.lowerBpm);
        EXPECT_DOUBLE_EQ(bounds.tachycardia, 60000 / c.upperBpm);
    }
}

// Shares are in the order fast, normal, slow. The two outer ones are rounded and the normal one is
// what remains of 100, so one interval in each zone gives 33, 34 and 33.
TEST(ResultPulseRulesTest, ZoneSharesRoundEachOutsideShareAndNeverGoNegative) {
    using Shares = PulseTileView::ZoneShares;
    // Writes long lists as runs of a value and its count: {600, 101} and {1400, 99} become 200
    // intervals.
    const auto repeated = [](std::vector<std::pair<double, int>> runs) {
        std::vector<double> rr;
        for (const auto& [value, count] : runs) rr.insert(rr.end(), count, value);
        return rr;
    };
    struct Case {
        const char* name;
        std::vector<double> rr;
        std::int64_t age;
        bool isMale;
        Shares expected;
    };
    // With 101 of 200 fast and 99 slow, 50.5 rounds to 51 and 49.5 to 50. The remainder would be
    // -1 and is held at 0, so these shares add up to 101. The bound for a woman of 40 is 60000 /
    // 84, about 714.29, which lies between 714.2 and 714.3. An interval exactly on a bound is
    // normal.
    const Case cases[] = {
        {"worked example", {700, 800, 1300}, 30, true, {33, 34, 33}},
        {"no intervals", {}, 30, true, {0, 100, 0}},
        {"both rounded up", repeated({{600, 101}, {1400, 99}}), 30, true, {51, 0, 50}},
        {"just under the female bound", {714.2}, 40, false, {100, 0, 0}},
        {"just over the female bound", {714.3}, 40, false, {0, 100, 0}},
        {"on the male bradycardia bound", {1200}, 40, true, {0, 100, 0}},
        {"not a number counts as normal", {nan, 600}, 30, true, {50, 50, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PulseTileView::zoneShares(c.rr, c.age, c.isMale), c.expected);
    }
}

// Carries nothing but the intervals; age and sex are passed to the histogram separately.
HealthVariability withIntervals(std::vector<double> rr) {
    HealthVariability item;
    item.bpm.rrIntervals = std::move(rr);
    return item;
}

// Intervals go to buckets 50 wide, with a halfway value going down: 775 to 750 and 825 to 800.
// Empty buckets then continue upwards from the highest one until the three zones together hold
// seven, and start from 50 when there are no intervals.
TEST(ResultPulseRulesTest, HistogramBucketsPadsAndSplitsByZone) {
    using H = PulseTileView::Histogram;
    const double third = 1.0 / 3;
    struct Case {
        const char* name;
        std::vector<double> rr;
        std::int64_t age;
        bool isMale;
        H fast, normal, slow;
    };
    // Values off the scale are counted at its ends, 10 at 50 and 3000 at 2000, though the padding
    // may go on past 2000. Intervals that are not finite are left out of the total as well, so a
    // lone 800 beside them has a share of 1.
    const Case cases[] = {
        {"worked example", {700, 800, 1300}, 30, true, {{700, third}}, {{800, third}},
         {{1300, third}, {1350, 0}, {1400, 0}, {1450, 0}, {1500, 0}}},
        {"halfway goes to the lower bucket", {775, 825, 812.9}, 30, true, {},
         {{750, third}, {800, 2 * third}, {850, 0}, {900, 0}, {950, 0}, {1000, 0}, {1050, 0}},
         {}},
        {"no intervals", {}, 30, true,
         {{50, 0}, {100, 0}, {150, 0}, {200, 0}, {250, 0}, {300, 0}, {350, 0}}, {}, {}},
        {"1200 is normal for a man of 40", {1200, 1200}, 40, true, {},
         {{1200, 1}}, {{1250, 0}, {1300, 0}, {1350, 0}, {1400, 0}, {1450, 0}, {1500, 0}}},
        {"ends of the scale", {10, 3000, 2000, 2000}, 30, true, {{50, 0.25}},
         {}, {{2000, 0.75}, {2050, 0}, {2100, 0}, {2150, 0}, {2200, 0}, {2250, 0}}},
        {"intervals that are not finite have no bucket", {nan, 800, INFINITY}, 30, true, {},
         {{800, 1}, {850, 0}, {900, 0}, {950, 0}, {1000, 0}, {1050, 0}, {1100, 0}}, {}},
    };
    // Equal sizes together with the presence of each expected key prove that the key sets match. A
    // failed ASSERT leaves just this lambda, so the other zones of the case are still compared.
    const auto expectMap = [](const H& actual, const H& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (const auto& [key, share] : expected) {
            // Must come before the lookup with `at`, which throws on a missing key.
            ASSERT_TRUE(actual.count(key)) << key;
            EXPECT_NEAR(actual.at(key), share, 1e-12) << key;
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The zones come back as an array in the order fast, normal, slow, and the indexes below
        // rely on it.
        const auto zones = PulseTileView::restPulseHistograms(withIntervals(c.rr), c.age, c.isMale);
        expectMap(zones[0], c.fast);
        expectMap(zones[1], c.normal);
        expectMap(zones[2], c.slow);
    }
}

// A full ring stands for 100 but half of it is visible, so values are halved and the last segment
// takes the rest. Brain-body values are first raised to at least 3: 0 gives 1.5 and 98.5, and 100
// gives 50 and 50, which fills the visible half.
TEST(ResultHalfPieRulesTest, RingSegmentsAreHalvedValues) {
    using Card = HalfPieView::CardView;
    struct Case {
        const char* name;
        std::vector<CGFloat> segments;
        std::vector<CGFloat> expected;
    };
    const Case cases[] = {
        {"brain-body 0 floors at 3", Card::brainBodySegments(0), {1.5, 98.5}},
        {"brain-body 2.4", Card::brainBodySegments(2.4), {1.5, 98.5}},
        {"brain-body 3", Card::brainBodySegments(3), {1.5, 98.5}},
        {"brain-body 100", Card::brainBodySegments(100), {50, 50}},
        {"brain-body 120", Card::brainBodySegments(120), {60, 40}},
        {"harmony 60 / 20", Card::harmonySegments(60, 20), {30, 10, 60}},
        {"harmony shares above 100", Card::harmonySegments(90, 40), {45, 20, 35}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops before the loop indexes a list that came out shorter than expected.
        ASSERT_EQ(c.segments.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_DOUBLE_EQ(c.segments[i], c.expected[i]) << i;
        }
    }
}

// The scale is the value at which a bar is full. For `avrr` it is the longest normal interval plus
// 200: a man of 36 has a lower rate of 50, so 60000 / 50 + 200 gives 1400. `rmssd` has its own
// steps by age and sex, and the last four types listed here have a fixed scale.
TEST(ResultStatisticalRulesTest, FullScalesByParameterAndProfile) {
    using P = HealthVariability::Profile;
    struct Case {
        Type type;
        P profile;
        double scale;
    };
    const Case cases[] = {
        {Type::rmssd, {25, Gender::male}, 87},    {Type::rmssd, {26, Gender::male}, 66},
        {Type::rmssd, {45, Gender::male}, 51},    {Type::rmssd, {76, Gender::male}, 34},
        {Type::rmssd, {25, Gender::female}, 69},  {Type::rmssd, {75, Gender::female}, 25},
        {Type::rmssd, {76, Gender::female}, 26},  {Type::avrr, {35, Gender::male}, 60000.0 / 49 + 200},
        {Type::avrr, {36, Gender::male}, 1400},   {Type::avrr, {60, Gender::male}, 60000.0 / 51 + 200},
        {Type::avrr, {70, Gender::male}, 1400},   {Type::avrr, {30, Gender::female}, 60000.0 / 54 + 200},
        {Type::sdnn, {30, Gender::male}, 100},    {Type::pnn50, {30, Gender::male}, 100},
        {Type::cv, {30, Gender::male}, 10},       {Type::respiratoryRate, {30, Gender::male}, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " " << c.profile);
        EXPECT_DOUBLE_EQ(statisticalFullScale(c.type, c.profile), c.scale);
    }
}

TEST(ResultStatisticalRulesTest, ValueTextsAndBarPercentages) {
    // The mean interval is cut to a whole number, 812.9 to "812", while the other types round to a
    // tenth and keep a decimal on whole values. Not a number therefore reads "0" here without a
    // decimal.
    EXPECT_EQ(statisticalValueText(Type::avrr, 812.9), "812");
    EXPECT_EQ(statisticalValueText(Type::sdnn, 45.25), "45.3");
    EXPECT_EQ(statisticalValueText(Type::sdnn, 45), "45.0");
    EXPECT_EQ(statisticalValueText(Type::respiratoryRate, 12.04), "12.0");
    EXPECT_EQ(statisticalValueText(Type::avrr, nan), "0");
    struct Case {
        double value, scale, percentage;
    };
    // The percentage is cut, not rounded, so 99.9 of 100 gives 99 and 12.04 of 40, which is 30.1,
    // gives 30. It is held between 0 and 100, and a scale of 0 gives an empty bar instead of a
    // division by zero.
    const Case cases[] = {{12.04, 40, 30}, {99.9, 100, 99}, {100, 100, 100}, {1500, 1311.1, 100},
                          {10.5, 10, 100}, {nan, 40, 0},    {5, 0, 0},       {-3, 40, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " of " << c.scale);
        EXPECT_DOUBLE_EQ(statisticalBarPercentage(c.value, c.scale), c.percentage);
    }
}

} // namespace resultBlockRules
