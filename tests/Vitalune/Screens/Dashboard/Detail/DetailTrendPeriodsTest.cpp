// The trends page's periods: grouping by measurement, day, week and month under US and ISO week
// rules, the seven latest kept oldest first, the axis labels, the plain means and the HRV number.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+Trends+Periods.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace detail_trend_periods_test {

using namespace DashboardView::DetailView;
using Foundation::Calendar;
using Foundation::Date;

// 30 December 2026 (a Wednesday), 00:00 UTC, plus hours.
Date december30(double hours = 0) {
    // Hours may be negative or exceed a day: -24 is 29 December and 25 is 01:00 on the 31st. UTC
    // has no clock changes, so 24 hours always move the date by exactly one day.
    return Date::fromTimeIntervalSince1970(1798588800 + 3600 * hours);
}

HealthVariability measurement(std::string id, Date date, double energy = 0) {
    HealthVariability item;
    item.id = std::move(id);
    item.date = date;
    item.bio.energy = energy;
    return item;
}

// The zone and locale are fixed, so day borders and label texts do not depend on the machine that
// runs the tests.
Calendar usCalendar() { return Calendar(Foundation::TimeZone::utc(), Foundation::Locale("en_US")); }

// Weekdays count from Sunday as 1, so 2 is Monday. Together with at least four days in the first
// week this gives the ISO week rule.
Calendar isoCalendar() {
    auto calendar = usCalendar();
    calendar.firstWeekday = 2;
    calendar.minimumDaysInFirstWeek = 4;
    return calendar;
}

std::vector<std::string> ids(const TrendPeriodGroup& group) {
    std::vector<std::string> out;
    for (const auto& item : group.items) out.push_back(item.id);
    return out;
}

TEST(DetailTrendPeriodsTest, LatestKeepsTheSevenNewestInstantsOldestFirst) {
    std::vector<HealthVariability> items;
    // The ten items run from 18:00 down to 09:00, newest first, so the rising order expected below
    // has to come from the grouping.
    for (int i = 9; i >= 0; --i) items.push_back(measurement("m" + std::to_string(i), december30(9 + i)));
    const auto periods = trendPeriods(items, TrendSegmentType::latest, usCalendar());
    ASSERT_EQ(periods.size(), 7u);
    // The three oldest, m0 to m2 at 09:00 to 11:00, are dropped. Index 0 is therefore m3 at 12:00
    // and index 6 is m9 at 18:00.
    for (std::size_t i = 0; i < periods.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(periods[i].date, december30(12 + static_cast<double>(i)));
        EXPECT_EQ(ids(periods[i]), std::vector<std::string>{"m" + std::to_string(3 + i)});
    }
    EXPECT_EQ(periods.front().label, "12:00 PM\n30 Dec");
    EXPECT_EQ(periods.back().label, "6:00 PM\n30 Dec");
}

TEST(DetailTrendPeriodsTest, ADayIsOnePeriodAtItsStartKeepingTheListOrder) {
    // "late" (20:00) stands before "early" (01:00) on purpose: periods are sorted, but the items
    // inside one keep the order of the list. Hour 25 is already the next day.
    const std::vector<HealthVariability> items{measurement("late", december30(20)),
                                               measurement("early", december30(1)),
                                               measurement("next", december30(25))};
    const auto periods = trendPeriods(items, TrendSegmentType::days, usCalendar());
    ASSERT_EQ(periods.size(), 2u);
    // The period is dated at midnight, a moment at which none of its items was taken.
    EXPECT_EQ(periods[0].date, december30());
    EXPECT_EQ(ids(periods[0]), (std::vector<std::string>{"late", "early"}));
    EXPECT_EQ(periods[0].label, "Wed\n30 Dec");
    EXPECT_EQ(periods[1].label, "Thu\n31 Dec");
}

TEST(DetailTrendPeriodsTest, AWeekAcrossNewYearIsOnePeriodUnderBothWeekRules) {
    struct Case {
        const char* name;
        Calendar calendar;
        double startHours; // from 30 December
        const char* label;
        double lastHours;  // a moment that still belongs to the week
    };
    // Counted from Wednesday 30 December, -72 hours is Sunday the 27th and 95 hours is Saturday 2
    // January, 23:00. Under ISO rules the week runs from Monday the 28th (-48) to Sunday 3
    // January, 23:00 (119 hours), a day that would open a new week under US rules.
    const Case cases[] = {
        {"US, Sunday first", usCalendar(), -72, "27 Dec\n02 Jan", 3 * 24 + 23},
        {"ISO, Monday first", isoCalendar(), -48, "28 Dec\n03 Jan", 4 * 24 + 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<HealthVariability> items{measurement("december", december30(10)),
                                                   measurement("january", december30(c.lastHours))};
        const auto periods = trendPeriods(items, TrendSegmentType::weeks, c.calendar);
        ASSERT_EQ(periods.size(), 1u);
        EXPECT_EQ(periods[0].date, december30(c.startHours));
        EXPECT_EQ(periods[0].label, c.label);
        EXPECT_EQ(ids(periods[0]), (std::vector<std::string>{"december", "january"}));
    }
}

TEST(DetailTrendPeriodsTest, MonthsStartOnTheFirstAndReadMonthOverYear) {
    // Hour 72 is 2 January 2027 and 20 days back is 10 December 2026. The newer one is listed
    // first, so the order of the periods is tested too.
    const std::vector<HealthVariability> items{measurement("jan", december30(72)),
                                               measurement("dec", december30(-24 * 20))};
    const auto periods = trendPeriods(items, TrendSegmentType::months, usCalendar());
    ASSERT_EQ(periods.size(), 2u);
    // 29 days before the 30th is the first of December, although the month's only item is from the
    // 10th.
    EXPECT_EQ(periods[0].date, december30(-24 * 29));
    EXPECT_EQ(periods[0].label, "Dec\n2026");
    EXPECT_EQ(periods[1].label, "Jan\n2027");
    EXPECT_TRUE(trendPeriods({}, TrendSegmentType::months, usCalendar()).empty());
}

TEST(DetailTrendPeriodsTest, PickedIndexesMapToSegments) {
    // The two ends differ: a negative index, meaning nothing is picked, gives no segment, while an
    // index past the last one falls back to the latest measurements.
    EXPECT_EQ(trendSegment(-1), std::nullopt);
    EXPECT_EQ(trendSegment(0), TrendSegmentType::latest);
    EXPECT_EQ(trendSegment(2), TrendSegmentType::weeks);
    EXPECT_EQ(trendSegment(3), TrendSegmentType::months);
    EXPECT_EQ(trendSegment(4), TrendSegmentType::latest);
    EXPECT_EQ(name(TrendSegmentType::weeks), "weeks");
}

TEST(DetailTrendPeriodsTest, APeriodValueIsThePlainMean) {
    // The values are uneven so that the mean, 900 / 3 = 300, differs from the median of 200.
    const TrendPeriodGroup group{december30(), "", {measurement("a", december30(), 100),
                                                     measurement("b", december30(), 200),
                                                     measurement("c", december30(), 600)}};
    EXPECT_DOUBLE_EQ(periodMean(group, [](const HealthVariability& m) { return m.bio.energy; }), 300);
}

TEST(DetailTrendPeriodsTest, OnlyAWholeFiniteDecimalIsAnHRVNumber) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Percent signs are dropped wherever they stand, so "%6%2" reads 62 and "%" leaves nothing to
    // read. What remains must be a plain decimal from end to end: a leading blank, a unit, and the
    // forms nan, inf and 0x3E, which the C number parsers accept, all give no number.
    const Case cases[] = {
        {"62%", 62},     {"62", 62},         {"6.5%", 6.5},       {"%6%2", 62},
        {" 62", {}},     {"62 ms", {}},      {"nan", {}},         {"inf", {}},
        {"0x3E", {}},    {"", {}},           {"%", {}},           {"high", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(hrvNumber(c.text), c.expected);
    }
}

} // namespace detail_trend_periods_test
