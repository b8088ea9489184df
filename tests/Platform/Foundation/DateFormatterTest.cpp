#include "Foundation/DateFormatter.hpp"

#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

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

} // namespace
