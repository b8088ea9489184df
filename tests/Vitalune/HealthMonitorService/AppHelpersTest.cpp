/*
 * Checks the free functions for rounding, dates, regular expressions and background work against
 * results worked out by hand. Pure arithmetic runs under plain TEST; the rest use the fixture,
 * which launches a process before each test and terminates it afterwards. Background work is only
 * queued by the call, so that test drains the main run loop before it reads what the closures
 * wrote into its local variables.
 */
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Extensions/Date+DayTexts.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/String+Regex.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/TimeZone.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace AppHelpersTesting {

class AppHelpersTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST(DoubleRoundingTest, ConvertsEveryDoubleWithoutFailing) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    constexpr auto least = std::numeric_limits<std::int64_t>::min();
    struct Case {
        double value;
        std::int64_t rounded, floored, ceiled, truncated;
    };
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. NaN and both infinities become
    // 0, but a finite value outside the 64-bit range, such as 1e300, stops at the nearer end.
    const Case cases[] = {
        {0.5, 1, 0, 1, 0},        {-0.5, -1, -1, 0, 0},     {2.5, 3, 2, 3, 2},
        {-2.5, -3, -3, -2, -2},   {2.4999, 2, 2, 3, 2},     {0.0001, 0, 0, 1, 0},
        {-1.75, -2, -2, -1, -1},  {72.0, 72, 72, 72, 72},   {nan, 0, 0, 0, 0},
        {inf, 0, 0, 0, 0},        {-inf, 0, 0, 0, 0},       {1e300, most, most, most, most},
        {-1e300, least, least, least, least},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(roundedInt(c.value), c.rounded);
        EXPECT_EQ(flooredInt(c.value), c.floored);
        EXPECT_EQ(ceiledInt(c.value), c.ceiled);
        EXPECT_EQ(truncatedInt(c.value), c.truncated);
    }
}

TEST(DoubleRoundingTest, NarrowsToIntAtItsEnds) {
    struct Case {
        std::int64_t value;
        int narrowed;
    };
    // Out-of-range values stop at the int limits instead of wrapping: 2147483648, one above the
    // largest int, stays 2147483647 and does not turn negative.
    const Case cases[] = {{0, 0},
                          {-7, -7},
                          {2147483647, 2147483647},
                          {2147483648, 2147483647},
                          {-2147483649, std::numeric_limits<int>::min()},
                          {std::numeric_limits<std::int64_t>::max(), 2147483647},
                          {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<int>::min()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(narrowedInt(c.value), c.narrowed);
    }
}

TEST_F(AppHelpersTest, DayTextsAndStartOfDayFollowTheCurrentCalendar) {
    // The zone must be set before the calendar is taken and the date built, so that 23:59 means
    // Berlin time.
    Foundation::TimeZone::setCurrent(*Foundation::TimeZone::make("Europe/Berlin"));
    Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
    const auto calendar = Foundation::Calendar::current();
    const auto fifth = *calendar.date(Foundation::DateComponents{2024, 3, 5, 23, 59});
    EXPECT_EQ(monthDayString(fifth), "Mar 5");
    EXPECT_EQ(dayMonthString(fifth), "5 Mar");
    EXPECT_EQ(calendar.startOfDay(fifth), *calendar.date(Foundation::DateComponents{2024, 3, 5}));

    const auto today = todayComponents();
    const auto now = Foundation::Date::now();
    using C = Foundation::Calendar::Component;
    EXPECT_EQ(today, (TodayComponents{calendar.component(C::year, now),
                                      calendar.component(C::month, now),
                                      calendar.component(C::day, now)}));
}

TEST(MillisecondDateTest, CutsToWholeMillisecondsOnceAndForAll) {
    struct Case {
        double since1970;
        double expected;
    };
    // The cut goes towards the earlier time, not towards zero: -0.0004 becomes -0.001, and .9999
    // becomes .999 without carrying into the next second.
    const Case cases[] = {{1718000000.1239, 1718000000.123},
                          {1718000000.123, 1718000000.123},
                          {1718000000.9999, 1718000000.999},
                          {-0.0004, -0.001},
                          {1e300, 1e300},
                          {-1e300, -1e300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.since1970);
        const auto cut = millisecondDate(Foundation::Date::fromTimeIntervalSince1970(c.since1970));
        // Doubles near 1.7e9 lie about 2.4e-7 apart, so the decimal fractions are not exact and
        // need a tolerance.
        EXPECT_NEAR(cut.timeIntervalSince1970(), c.expected, 1e-6);
        // Compared exactly: .123 may be held as slightly less than .123, and a plain floor would
        // then step down to .122 on the second cut.
        EXPECT_EQ(millisecondDate(cut), cut);
    }
}

TEST_F(AppHelpersTest, RegularExpressionsMatchAtTheStartOrTheWholeText) {
    const auto found = match("abc123def", "[a-z]+[0-9]");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->text, "abc1");
    EXPECT_EQ(found->range, (UTF16Range{0, 4}));
    EXPECT_FALSE(match("abc123", "[0-9]+")) << "anchored at the start";
    EXPECT_FALSE(match("abc", "(")) << "a pattern that does not compile";
    // The emoji takes four UTF-8 bytes but two UTF-16 units; with one unit each for the h and the
    // accented e, the seven bytes make a range of 0 to 4.
    EXPECT_EQ(match("\xF0\x9F\x98\x80h\xC3\xA9!", "\xF0\x9F\x98\x80h\xC3\xA9"),
              (RegexMatch{"\xF0\x9F\x98\x80h\xC3\xA9", {0, 4}}))
        << "ranges count UTF-16 units";

    EXPECT_TRUE(isMatch("a@b.io", "[^@]+@[^@]+"));
    // The pattern does occur inside this text, but the x before it and the space and y after it
    // are left over, so the whole text does not match.
    EXPECT_FALSE(isMatch("xa@b.io y", "a@b\\.io"));
    EXPECT_FALSE(isMatch("a", "["));

    // The text is 11 units long, so the range 4 to 40 runs past its end and is dropped, not
    // clipped.
    EXPECT_EQ(substrings("h\xC3\xA9llo world", {{0, 5}, {6, 11}, {4, 40}}),
              (std::vector<std::string>{"h\xC3\xA9llo", "world"}));
}

TEST_F(AppHelpersTest, AllMatchesAreFoundAnywhereInOrder) {
    EXPECT_EQ(matches("Tap <Allow> then <Done>.", "<[^<>]*>"),
              (std::vector<RegexMatch>{{"<Allow>", {4, 11}}, {"<Done>", {17, 23}}}));
    EXPECT_EQ(matches("\xC3\xA9 <x>", "<[^<>]*>"), (std::vector<RegexMatch>{{"<x>", {2, 5}}}))
        << "ranges count UTF-16 units";
    EXPECT_TRUE(matches("no brackets", "<[^<>]*>").empty());
    EXPECT_EQ(matches("<<a>>", "<[^<>]*>"), (std::vector<RegexMatch>{{"<a>", {1, 4}}}))
        << "the innermost pair only";
    EXPECT_THROW((void)matches("abc", "("), RegexError);
}

TEST_F(AppHelpersTest, BackgroundWorkRunsLaterOnTheSerialQueueInOrder) {
    std::vector<int> order;
    std::vector<std::string> queues;
    // The index is captured by value, so each closure keeps its own number after the loop has
    // moved on.
    for (int i = 0; i < 3; ++i)
        Async::runInBackground([&order, &queues, i] {
            order.push_back(i);
            queues.push_back(Foundation::DispatchQueue::current().label());
        });
    EXPECT_TRUE(order.empty()) << "never inside the call";
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(queues, std::vector<std::string>(3, "backgroundGlobalQueue"));
    EXPECT_TRUE(Async::backgroundQueue().isSerial());

    // From another queue the work goes by way of the main queue.
    bool ranInBackground = false;
    Foundation::DispatchQueue("elsewhere").async([&] {
        Async::runInBackground(
            [&] { ranInBackground = Async::backgroundQueue().isCurrent(); });
    });
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(ranInBackground);
}

} // namespace AppHelpersTesting
