/*
 * Checks how a number formatter turns doubles into text for a given locale, fraction-digit limits,
 * suffixes, grouping and the floats switch. The fixture launches a process before each test and
 * ends it afterwards, so a current locale set in one test belongs to a process that is gone by the
 * next.
 */
#include "Foundation/NumberFormatter.hpp"

#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <cmath>

using Foundation::Locale;
using Foundation::NumberFormatter;
using Foundation::Process;

namespace {

class NumberFormatterTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }
};

TEST_F(NumberFormatterTest, FormatsInTheLocaleWithSuffixesAndOneFractionDigit) {
    struct Case {
        const char* name;
        const char* locale;
        double value;
        const char* expected;
    };
    // 1.25 is exact in binary, so it is a true tie at one fraction digit and goes to the even 2.
    const Case cases[] = {
        {"whole number", "en_US", 999, "999"},
        {"no grouping", "en_US", 1234567, "1234567"},
        {"half to even rounds down", "en_US", 1.25, "1.2K"},
        {"half to even rounds up", "en_US", 1.35, "1.4K"},
        {"trailing zero dropped", "en_US", 1.0, "1K"},
        {"negative keeps the minus and the suffix", "en_US", -1.5, "-1.5K"},
        {"decimal comma", "de_DE", 1.5, "1,5K"},
        {"decimal comma in French", "fr_FR", 2.5, "2,5K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NumberFormatter formatter;
        formatter.setLocale(Locale(c.locale));
        formatter.setMaximumFractionDigits(1);
        // Values below 100 in magnitude get the K, so 999 and 1234567 run with empty suffixes.
        const bool scaled = std::fabs(c.value) < 100;
        formatter.setPositiveSuffix(scaled ? "K" : "");
        formatter.setNegativeSuffix(scaled ? "K" : "");
        EXPECT_EQ(formatter.string(c.value), c.expected);
    }
}

TEST_F(NumberFormatterTest, FollowsTheCurrentLocaleAtCreation) {
    // This must come before the formatter is constructed, since no locale is set on it later.
    Locale::setCurrent(Locale("de_DE"));
    NumberFormatter formatter;
    formatter.setMaximumFractionDigits(1);
    EXPECT_EQ(formatter.string(0.5), "0,5");
}

TEST_F(NumberFormatterTest, WholeNumbersOnlyUnlessFloatsAreAllowed) {
    NumberFormatter formatter;
    formatter.setLocale(Locale("en_US"));
    formatter.setMaximumFractionDigits(2);
    formatter.setAllowsFloats(false);
    // With floats off the result has no fraction, although two fraction digits are allowed above.
    EXPECT_EQ(formatter.string(2.5), "2");
    formatter.setAllowsFloats(true);
    formatter.setMinimumFractionDigits(2);
    EXPECT_EQ(formatter.string(2.5), "2.50");
    formatter.setUsesGroupingSeparator(true);
    EXPECT_EQ(formatter.string(12345), "12,345.00");
    // NaN gives an empty string, with no digits or symbol.
    EXPECT_EQ(formatter.string(NAN), "");
}

} // namespace
