#include "Foundation/DateFormatter.hpp"

#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <vector>

using Foundation::Date;
using Foundation::DateFormatter;
using Foundation::ISO8601DateFormatter;
using Foundation::Locale;
using Foundation::Process;
using Foundation::TimeZone;

namespace {

const Date newYear2025{757382400.0}; // 2025-01-01 00:00:00 UTC

class DateFormatterTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }
};

TEST_F(DateFormatterTest, FormatsByPatternLocaleAndZone) {
    struct Case {
        const char* pattern;
        const char* locale;
        const char* zone;
        double date;
        const char* expected;
    };
    const Case cases[] = {
        {"MMM d, yyyy", "en_US", "UTC", 757382400.0, "Jan 1, 2025"},
        {"MMM d, yyyy", "en_US", "America/New_York", 757382400.0, "Dec 31, 2024"},
        {"MMM d, yyyy", "en_US", "UTC", 757382400.0 + 9 * 86400.0 + 200 * 86400.0, "Jul 29, 2025"},
        {"HH", "ru_RU", "Europe/Moscow", 757382400.0, "03"},
        {"EEEE", "ru_RU", "UTC", 757382400.0, "среда"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.locale + " " + c.zone);
        DateFormatter formatter;
        formatter.setDateFormat(c.pattern);
        formatter.setLocale(Locale(c.locale));
        formatter.setTimeZone(*TimeZone::make(c.zone));
        EXPECT_EQ(formatter.string(Date{c.date}), c.expected);
    }
}

TEST_F(DateFormatterTest, UsesTheCurrentLocaleAndZoneAndParsesStrictly) {
    Locale::setCurrent(Locale("en_US"));
    TimeZone::setCurrent(*TimeZone::make("Europe/Berlin"));
    DateFormatter formatter;
    formatter.setDateFormat("MMM d, yyyy");
    EXPECT_EQ(formatter.timeZone().identifier(), "Europe/Berlin");
    EXPECT_EQ(formatter.date("Jan 1, 2025"), Date{757382400.0 - 3600});
    EXPECT_EQ(formatter.date(formatter.string(Date{757382400.0})), Date{757382400.0 - 3600});
    for (const auto* bad : {"", "Jan 32, 2025", "Jan 1, 2025 extra", "2025-01-01", "Foo 1, 2025"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(formatter.date(bad), std::nullopt);
    }
}

TEST_F(DateFormatterTest, ShortTimeStyleFollowsTheLocaleUntilAPatternIsSet) {
    struct Case {
        const char* locale;
        double offset; // seconds after midnight UTC
        const char* expected;
    };
    // The 12-hour forms put a plain space before the day period.
    const Case cases[] = {
        {"en_US", 9 * 3600 + 5 * 60, "9:05 AM"},
        {"en_US", 21 * 3600 + 41 * 60, "9:41 PM"},
        {"en_GB", 21 * 3600 + 41 * 60, "21:41"},
        {"fr_FR", 9 * 3600 + 5 * 60, "09:05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        DateFormatter formatter;
        formatter.setLocale(Locale(c.locale));
        formatter.setTimeZone(TimeZone::utc());
        formatter.setTimeStyle(DateFormatter::Style::shortStyle);
        formatter.setDateStyle(DateFormatter::Style::none);
        EXPECT_EQ(formatter.string(Date{newYear2025.timeIntervalSinceReferenceDate + c.offset}),
                  c.expected);
    }
    DateFormatter formatter;
    formatter.setLocale(Locale("en_US"));
    formatter.setTimeZone(TimeZone::utc());
    formatter.setTimeStyle(DateFormatter::Style::shortStyle);
    formatter.setDateFormat("HH");
    EXPECT_EQ(formatter.string(Date{newYear2025.timeIntervalSinceReferenceDate + 9 * 3600}), "09");
}

TEST_F(DateFormatterTest, NeitherDateNorTimeStyleWritesNothing) {
    DateFormatter formatter;
    formatter.setLocale(Locale("en_US"));
    formatter.setTimeStyle(DateFormatter::Style::shortStyle);
    formatter.setTimeStyle(DateFormatter::Style::none);
    formatter.setDateStyle(DateFormatter::Style::none);
    EXPECT_EQ(formatter.dateFormat(), "");
    EXPECT_EQ(formatter.string(newYear2025), "");
}

TEST_F(DateFormatterTest, ISO8601RoundTripsAndReadsOffsets) {
    ISO8601DateFormatter formatter;
    EXPECT_EQ(formatter.string(newYear2025), "2025-01-01T00:00:00Z");
    EXPECT_EQ(formatter.date("2025-01-01T00:00:00Z"), newYear2025);
    EXPECT_EQ(formatter.date("2025-01-01T02:00:00+02:00"), newYear2025);
    EXPECT_EQ(formatter.date("2025-01-01T00:00:00.250Z"), std::nullopt);
    EXPECT_EQ(formatter.date("2025-01-01"), std::nullopt);

    formatter.setIncludesFractionalSeconds(true);
    EXPECT_EQ(formatter.string(newYear2025.addingTimeInterval(0.25)), "2025-01-01T00:00:00.250Z");
    EXPECT_EQ(formatter.date("2025-01-01T00:00:00.250Z"), newYear2025.addingTimeInterval(0.25));

    formatter.setIncludesFractionalSeconds(false);
    formatter.setTimeZone(*TimeZone::make("Asia/Kolkata"));
    EXPECT_EQ(formatter.string(newYear2025), "2025-01-01T05:30:00+05:30");
}

TEST_F(DateFormatterTest, ISO8601InUTCWritesEachFieldAndAgreesWithThePattern) {
    struct Case {
        double date;
        const char* text;
        const char* fractional;
    };
    const Case cases[] = {
        {0.0, "2001-01-01T00:00:00Z", "2001-01-01T00:00:00.000Z"},
        {-0.001, "2000-12-31T23:59:59Z", "2000-12-31T23:59:59.999Z"},
        {-0.0004, "2000-12-31T23:59:59Z", "2000-12-31T23:59:59.999Z"},
        {730902896.75, "2024-02-29T12:34:56Z", "2024-02-29T12:34:56.750Z"},
        {820156733.0, "2026-12-28T13:18:53Z", "2026-12-28T13:18:53.000Z"},
        {-978307201.0, "1969-12-31T23:59:59Z", "1969-12-31T23:59:59.000Z"},
        {-13190860800.0, "1583-01-01T00:00:00Z", "1583-01-01T00:00:00.000Z"},
        {252423993599.5, "9999-12-31T23:59:59Z", "9999-12-31T23:59:59.500Z"},
    };
    ISO8601DateFormatter plain;
    ISO8601DateFormatter fractional;
    fractional.setIncludesFractionalSeconds(true);
    for (const auto& c : cases) {
        EXPECT_EQ(plain.string(Date{c.date}), c.text) << c.date;
        EXPECT_EQ(fractional.string(Date{c.date}), c.fractional) << c.date;
    }

    // Beyond the cases, every instant of a spread over the years reads as the ICU pattern writes
    // it, and so do the years that the pattern alone writes (the Julian calendar's, five digits).
    DateFormatter pattern;
    pattern.setLocale(Locale("en_US_POSIX"));
    pattern.setTimeZone(TimeZone::utc());
    DateFormatter fractionalPattern;
    fractionalPattern.setLocale(Locale("en_US_POSIX"));
    fractionalPattern.setTimeZone(TimeZone::utc());
    pattern.setDateFormat("yyyy-MM-dd'T'HH:mm:ssXXX");
    fractionalPattern.setDateFormat("yyyy-MM-dd'T'HH:mm:ss.SSSXXX");
    std::vector<double> dates{-13190860800.001, -20000000000.0, 252423993600.0, 252423993599.9999};
    for (double date = -13190860800.0; date < 252423993600.0; date += 987654321.123)
        dates.push_back(date);
    for (double date = -86400.0 * 3; date < 86400.0 * 3; date += 3599.9997)
        dates.push_back(date);
    for (const double date : dates) {
        EXPECT_EQ(plain.string(Date{date}), pattern.string(Date{date})) << date;
        EXPECT_EQ(fractional.string(Date{date}), fractionalPattern.string(Date{date})) << date;
    }
}

} // namespace
